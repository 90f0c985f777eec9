#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/reflection/describe.h"

namespace engine {

/// One of the up to 32 layers named in config/layers.json. Physics and cameras choose objects by layer.
class Layer {
public:
    constexpr Layer() = default;
    constexpr explicit Layer(int number) : _number(static_cast<uint8_t>(number & 31)) {}
    /// Throws DataError for a name that is not listed.
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    constexpr int Number() const { return _number; }
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    uint8_t _number = 0;
};

/// A set of layers. Data writes a list of names, or "All".
class LayerMask {
public:
    constexpr LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers);

    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr uint32_t Bits() const { return _bits; }
    constexpr bool Contains(Layer layer) const { return _bits >> layer.Number() & 1; }
    constexpr LayerMask With(Layer layer) const { return FromBits(_bits | 1u << layer.Number()); }
    constexpr LayerMask Without(Layer layer) const { return FromBits(_bits & ~(1u << layer.Number())); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    constexpr LayerMask operator~() const { return FromBits(~_bits); }
    bool operator==(const LayerMask&) const = default;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    uint32_t _bits = 0;
};

}  // namespace engine
