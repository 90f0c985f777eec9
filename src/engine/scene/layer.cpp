/*
 * Turns layer names into bit positions and back, with the list in config/layers.json as the single
 * source: a name's index there is its number.
 */
#include "engine/scene/layer.h"

#include "engine/core/assets.h"
#include "engine/core/service.h"
#include "engine/reflection/codecs.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> names = FromValue<std::vector<std::string>>(Assets::Json("config/layers.json"));
};

}  // namespace

Layer::Layer(std::string_view name) {
    const auto& names = Service<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw Value(name).Unexpected("a layer of config/layers.json");
    }
    _number = static_cast<uint8_t>(found - names.begin());
}

std::string_view Layer::Name() const {
    const auto& names = Service<LayerNames>().names;
    // A layer made from a number may lie past the end of the list; its name is then empty.
    return _number < names.size() ? std::string_view(names[_number]) : std::string_view();
}

void Layer::Read(const Value& value, Reader&) {
    *this = Layer(value.AsString());
}

Value Layer::Write() const {
    return Name();
}

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) {
        *this = With(layer);
    }
}

void LayerMask::Read(const Value& value, Reader&) {
    if (value == "All") {
        *this = All();
        return;
    }
    *this = {};
    for (const Value& name : value.AsArray()) {
        *this = With(Layer(name.AsString()));
    }
}

Value LayerMask::Write() const {
    // Tested first because All also holds bits that have no name. With three names listed, bits
    // 0b111 are still written as a list, and 0b101 gives the first and third names.
    if (*this == All()) {
        return "All";
    }
    Value::Array names;
    for (const std::string& name : Service<LayerNames>().names) {
        if (Contains(Layer(name))) {
            names.emplace_back(name);
        }
    }
    return names;
}

}  // namespace engine
