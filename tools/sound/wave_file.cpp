/*
 * Builds the whole file in memory, a 44-byte header and then the interleaved samples, and writes
 * it in one go. The channels must be at least one and equally long, since the first sets the frame
 * count.
 */
#include "wave_file.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace sound {

void WriteWave(const std::filesystem::path& file, const Channels& channels) {
    constexpr size_t kSampleBytes = 2;
    constexpr size_t kFormatBytes = 16;
    constexpr size_t kHeaderBytesAfterSize = 36;
    constexpr size_t kPcm = 1;
    constexpr float kFullScale = 32767;
    size_t frames = channels[0].size();
    size_t frameBytes = channels.size() * kSampleBytes;

    std::string bytes = "RIFF";
    // Appends the lowest byte first, as the format wants: 44100 in 4 bytes is 44 AC 00 00 in
    // hexadecimal.
    auto put = [&](size_t value, size_t width) {
        for (size_t i = 0; i < width; ++i) {
            bytes += static_cast<char>(value >> (8 * i));
        }
    };
    put(kHeaderBytesAfterSize + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(channels.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(kSampleBytes * 8, 2);
    bytes += "data";
    put(frames * frameBytes, 4);
    for (size_t i = 0; i < frames; ++i) {
        for (const Samples& channel : channels) {
            // Keeps the low 16 bits, which is two's complement for negative values: -1 becomes
            // -32767, stored as 01 80. Samples must lie within full scale.
            put(static_cast<size_t>(std::lrint(channel[i] * kFullScale)), kSampleBytes);
        }
    }

    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing first brings a failed write to light here.
    if (!(stream << bytes << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace sound
