/*
 * Tests the shortest frame time for a target rate, a monitor rate and a sync flag, and the
 * smoothing of measured frame times.
 */
#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, PacesToTheTargetInWholeRefreshes) {
    EXPECT_DOUBLE_EQ(FramePacer::ShortestFrame({90, 60, false}), 1.0 / 90);
    EXPECT_DOUBLE_EQ(FramePacer::ShortestFrame({0, 0, false}), 1.0 / 60);
    // 144 / 60 is 2.4 refreshes; rounded down to 2 whole ones that gives 72 frames.
    EXPECT_DOUBLE_EQ(FramePacer::ShortestFrame({60, 144, true}), 1.0 / 72);
    for (const int target : {0, 60, 240}) {
        EXPECT_LT(FramePacer::ShortestFrame({target, 60, true}), 1.0 / 60) << "it must not miss a refresh";
        EXPECT_GT(FramePacer::ShortestFrame({target, 60, true}), 1.0 / 70);
    }
}

TEST(FramePacer, TakesOutJitterAndKeepsTimeOnAMonitorThatMisstatesItsRate) {
    constexpr double real = 1 / 59.5;
    constexpr int frames = 6000;
    FramePacer pacer;
    double total = 0;
    for (int i = 0; i < frames; ++i) {
        const double smoothed = pacer.Smooth(real + (i % 2 ? 0.003 : -0.003), {60, 60, true});
        ASSERT_NEAR(smoothed, real, 0.0004);
        total += smoothed;
    }
    // Answering a plain 1/60 would pass the check in the loop but drift by 0.84 seconds over 6000
    // frames.
    EXPECT_NEAR(total, frames * real, 0.01);
    // This is one and a half refreshes, no mere jitter, and must come through unchanged.
    EXPECT_NEAR(pacer.Smooth(0.025, {60, 60, true}), 0.025, 1e-9);
}

}  // namespace
}  // namespace engine
