#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/service.h"

namespace engine {

/// A stream of random numbers that is the same on every platform for one seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

    uint64_t Bits() {
        uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }
    /// In [0, 1).
    float Unit() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
    float Range(float from, float to) { return from + (to - from) * Unit(); }
    /// One of 0..count-1; the count must not be 0.
    size_t Index(size_t count) { return Bits() % count; }

private:
    uint64_t _state;
};

/// The run's stream for the game's rules. Decoration keeps streams of its own, so that it never changes play.
inline RandomStream& Random() {
    return Service<RandomStream>();
}

}  // namespace engine
