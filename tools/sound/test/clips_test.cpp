/*
 * Checks the finished clips against their recipes, so the clips must be built before the test
 * runs. For each recipe in a subfolder it opens the wave file at the same relative path and tests
 * level, channel count and ends. A loop is tested across its seam, another clip for silence at
 * both ends.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

/// Each channel of a 16-bit wave file, with full scale at 1.
std::vector<std::vector<double>> ReadWave(const fs::path& file) {
    // These offsets fit the plain 44-byte header that WriteWave produces. Only the low byte of the
    // channel count is read.
    constexpr int kChannelCountOffset = 22;
    constexpr int kDataOffset = 44;
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::vector<double>> channels(stream.seekg(kChannelCountOffset).get());
    std::vector<int16_t> samples((fs::file_size(file) - kDataOffset) / 2);
    stream.seekg(kDataOffset).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        channels[i % channels.size()].push_back(samples[i] / 32768.0);
    }
    return channels;
}

/// A click is a bend in the wave much sharper than those around it.
void ExpectSmoothSeam(const std::vector<double>& samples) {
    constexpr int kNeighbours = 100;
    // Wraps around as playback of a loop does: -1 is the last sample, and the length itself is the
    // first.
    auto at = [&](int i) { return samples[(std::ssize(samples) + i) % std::ssize(samples)]; };
    // Zero on a straight line, and 1 for the samples 0, 0, 1.
    auto bend = [&](int i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
    double usual = 0;
    for (int i = 1; i <= kNeighbours; ++i) {
        // Starts at 1 and -2, leaving out the two bends that span the seam, which would otherwise
        // raise their own limit.
        usual = std::max({usual, bend(i), bend(-1 - i)});
    }
    EXPECT_LE(std::max(bend(-1), bend(0)), 2 * usual);
}

TEST(Sounds, EveryClipIsAudibleUnclippedAndFreeOfClicks) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(RECIPE_FOLDER)) {
        fs::path name = entry.path().lexically_relative(RECIPE_FOLDER);
        // Files directly in the folder, and those that are not JSON, have no clip to check.
        if (!name.has_parent_path() || name.extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(name);
        fs::path clip = CLIP_FOLDER / name.replace_extension(".wav");
        ASSERT_TRUE(fs::exists(clip));
        bool loop = nlohmann::json::parse(std::ifstream(entry.path())).value("loop", false);
        auto channels = ReadWave(clip);
        EXPECT_EQ(channels.size(), name.parent_path() == "music" ? 2u : 1u);
        for (const auto& samples : channels) {
            double peak = 0;
            double energy = 0;
            for (double sample : samples) {
                peak = std::max(peak, std::abs(sample));
                energy += sample * sample;
            }
            EXPECT_LT(peak, 0.95);
            // Mean power in decibels; -45 is an RMS of about 0.0056. A silent channel gives minus
            // infinity and fails.
            EXPECT_GT(10 * std::log10(energy / std::ssize(samples)), -45);
            if (loop) {
                ExpectSmoothSeam(samples);
            } else {
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001);
            }
        }
        ++checked;
    }
    // Without this, a folder with no recipes would pass.
    EXPECT_GT(checked, 0);
}

}  // namespace
