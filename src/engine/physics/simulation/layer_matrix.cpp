/*
 * Builds a symmetric table of which layers meet, starting from all and taking away what the
 * settings leave out.
 */
#include "engine/physics/simulation/layer_matrix.h"

#include "engine/reflection/asset.h"

namespace engine {
namespace {

struct PhysicsSettings {
    std::map<std::string, LayerMask> meetsOnly;

    static void Describe(Type<PhysicsSettings>& type) { REFLECT(type, meetsOnly); }
};

}  // namespace

LayerMatrix::LayerMatrix() {
    _met.fill(LayerMask::All());
    const Asset<PhysicsSettings> settings("config/physics");
    for (const auto& [name, allowed] : settings->meetsOnly) {
        const Layer layer(name);
        for (int other = 0; other < std::ssize(_met); ++other) {
            if (!allowed.Contains(Layer(other))) {
                // Both rows lose the pair, so one layer's list is enough to part two layers, even
                // if the other's list allows it.
                _met[other] = _met[other].Without(layer);
                _met[layer.Number()] = _met[layer.Number()].Without(Layer(other));
            }
        }
    }
}

}  // namespace engine
