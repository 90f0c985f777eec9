#pragma once

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace sound {

constexpr int kSampleRate = 44100;

/// One channel of audio; full scale is 1.
using Samples = std::vector<float>;
using Channels = std::vector<Samples>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

/// A number from 0 to 1 that, unlike the standard distributions, is the same with every library.
inline double Uniform(std::mt19937& random) {
    return static_cast<double>(random()) / std::mt19937::max();
}

}  // namespace sound
