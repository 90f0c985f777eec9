#include "fuzz/mutation.h"

#include <array>

#include "engine/core/value.h"

namespace fuzz {

using namespace engine;

namespace {

constexpr std::array numbers{0.0,   1.0,    -1.0,    2.0, 3.0,          0.5,           1e-7, 1e-40, 90.0,
                             255.0, 9999.0, -9999.0, 1e9, 2147483647.0, -2147483648.0, 3e38, 1e300};
constexpr std::array words{"",
                           "../x",
                           "'",
                           "%00",
                           "%ff",
                           "&",
                           "=",
                           "-1",
                           "99999999999999999999",
                           "<b>",
                           "{0}",
                           "水",
                           "\r\n",
                           "9999-12-31 23:59:59"};

const auto& Pick(const auto& choices, RandomStream& random) {
    return choices[random.Index(choices.size())];
}

void Collect(Value& value, std::vector<Value*>& nodes) {
    nodes.push_back(&value);
    if (value.IsArray()) {
        for (Value& item : value.AsArray()) {
            Collect(item, nodes);
        }
    } else if (value.IsObject()) {
        for (auto& [key, member] : value.AsObject()) {
            Collect(member, nodes);
        }
    }
}

Value& AnyNode(Value& root, RandomStream& random) {
    std::vector<Value*> nodes;
    Collect(root, nodes);
    return *Pick(nodes, random);
}

void Change(Value& node, Value donor, RandomStream& random) {
    const bool heads = random.Index(2);
    if (random.Index(6) == 0) {
        node = AnyNode(donor, random);
    } else if (node.IsNumber()) {
        node = heads ? Pick(numbers, random) : node.AsNumber() + static_cast<int>(random.Index(9)) - 4;
    } else if (node.IsBool()) {
        node = !node.AsBool();
    } else if (node.IsArray() && !node.AsArray().empty()) {
        Value::Array& items = node.AsArray();
        const auto place = items.begin() + random.Index(items.size());
        heads ? items.erase(place) : items.insert(place, Value(Pick(items, random)));
    } else if (node.IsObject() && !node.AsObject().empty()) {
        node.Erase(std::string(Pick(node.AsObject(), random).first));
    } else {
        node = Pick(words, random);
    }
}

std::string MutatedBytes(std::string bytes, const std::string& donor, RandomStream& random) {
    const size_t place = random.Index(bytes.size() + 1);
    const size_t length = random.Index(2) ? random.Index(12) : 0;
    switch (random.Index(3)) {
        case 0:
            return bytes.replace(place, length, Pick(words, random));
        case 1:
            return bytes.replace(place, length, donor, random.Index(donor.size() + 1), random.Index(40));
        default:
            return bytes.replace(place, 1, 1, static_cast<char>(random.Bits()));
    }
}

}  // namespace

std::string Mutated(const std::string& input, const std::string& donor, RandomStream& random) {
    if (random.Index(10) > 0) {
        try {
            Value root = Value::Parse(input);
            const Value other = Value::Parse(donor);
            for (size_t changes = 1 + random.Index(4); changes > 0; --changes) {
                Change(AnyNode(root, random), other, random);
            }
            return root.Dump();
        } catch (const DataError&) {
            // One of them is no JSON.
        }
    }
    return MutatedBytes(input, donor, random);
}

}  // namespace fuzz
