#include "instrument.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace sound {
namespace {

using std::numbers::pi;

constexpr size_t kBlock = 32;  // Pitch and envelope are worked out once for this many samples.
constexpr double kHighestFrequency = 12000;
constexpr double kAudibleDecays = 9;

double Ease(double progress) {
    double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double Level(const Partial& partial, double time, double end) {
    double decayed = partial.decay > 0 ? std::exp(-time / partial.decay) : 1;
    return partial.gain * decayed * Ease(time / partial.attack) * Ease((end - time) / partial.release);
}

double Frequency(const Partial& partial, double pitch, double time) {
    pitch += partial.slide * std::exp(-time / partial.slideTime);
    pitch += partial.vibrato * std::sin(2 * pi * partial.vibratoRate * time);
    return std::min(440 * partial.ratio * std::exp2((pitch - 69) / 12), kHighestFrequency);
}

void AddPartial(Samples& out, const Partial& partial, double pitch, double seconds, std::mt19937& random) {
    double end = seconds + partial.release;
    if (partial.decay > 0) {
        end = std::min(end, partial.attack + kAudibleDecays * partial.decay);
    }
    size_t count = (SampleCount(end) / kBlock + 1) * kBlock;
    out.resize(std::max(out.size(), count));

    // A turning phasor is a sine wave; damped and fed with noise, it is a band-pass filter.
    std::complex<double> phasor = partial.noise > 0 ? 0 : 1;
    for (size_t first = 0; first < count; first += kBlock) {
        double time = static_cast<double>(first) / kSampleRate;
        double level = Level(partial, time, end);
        double slope = (Level(partial, time + double{kBlock} / kSampleRate, end) - level) / kBlock;
        double angle = 2 * pi * Frequency(partial, pitch, time) / kSampleRate;
        double damping = std::exp(-angle * partial.noise / 2);
        double feed = std::sqrt(1 - damping * damping);
        std::complex<double> turn = std::polar(damping, angle);
        for (size_t i = 0; i < kBlock; ++i, level += slope) {
            if (feed > 0) {
                phasor += feed * (2 * Uniform(random) - 1);
            }
            out[first + i] += static_cast<float>(level * phasor.imag());
            phasor *= turn;
        }
    }
}

}  // namespace

Samples PlayNote(const Instrument& instrument, double pitch, double seconds, std::mt19937& random) {
    Samples out;
    for (const Partial& partial : instrument) {
        AddPartial(out, partial, pitch, seconds, random);
    }
    return out;
}

}  // namespace sound
