/*
 * Runs the channels through eight feedback delay lines and adds the result to them in place. For
 * each sample, the first inner loop filters what leaves every line; the second mixes these values,
 * writes them back with the dry input and adds them to the output. The loops stay apart because
 * the mix needs the sum over all lines.
 */
#include "reverb.h"

#include <array>

namespace sound {
namespace {

constexpr std::array<size_t, 8> kDelays = {1049, 1327, 1621, 1949, 2273, 2663, 3067, 3541};  // Primes.
constexpr float kBrightness = 0.55f;  // Coefficient of the low-pass filter in each delay line.

struct DelayLine {
    Samples ring;
    float feedback = 0;
    float filtered = 0;
    size_t position = 0;
};

}  // namespace

void AddReverb(Channels& channels, double level, double seconds) {
    std::vector<DelayLine> lines;
    for (size_t delay : kDelays) {
        // A longer line loses more on each pass, so that all fade at one rate: for 1 second, 3541
        // samples lose about 4.8 dB.
        lines.push_back(
            {Samples(delay), Amplitude(-60.0 * static_cast<double>(delay) / kSampleRate / seconds)});
    }
    size_t count = channels[0].size() + SampleCount(seconds);
    for (Samples& channel : channels) {
        channel.resize(count);
    }

    // Each channel hears 8 lines in mono but 4 in stereo, hence the factor.
    auto wet = static_cast<float>(level * static_cast<double>(channels.size()) / kDelays.size());
    for (size_t i = 0; i < count; ++i) {
        // Must be read before the wet sound is added to this sample below.
        float dry = (channels.front()[i] + channels.back()[i]) / 2;
        float sum = 0;
        for (DelayLine& line : lines) {
            line.filtered += kBrightness * (line.ring[line.position] * line.feedback - line.filtered);
            sum += line.filtered;
        }
        // A Householder reflection feeds every line into every other and loses no energy.
        float reflected = sum * 2 / kDelays.size();
        for (size_t n = 0; n < kDelays.size(); ++n) {
            DelayLine& line = lines[n];
            line.ring[line.position] = line.filtered - reflected + (n % 4 < 2 ? dry : -dry);
            line.position = line.position + 1 < kDelays[n] ? line.position + 1 : 0;
            (n % 2 ? channels.back() : channels.front())[i] += wet * line.filtered;
        }
    }
}

}  // namespace sound
