/*
 * Checks the two ways of closing a loop on tracks made from a formula: folding the tail onto the
 * start, and crossfading. Samples are interleaved in two channels, so frame n sits at 2n and 2n +
 * 1.
 */
#include "sound_bake/track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

// Both channels get the same value, so a check may look at one of them.
bake::Track generated(std::int64_t frames, auto sample) {
    bake::Track track;
    track.resize(frames);
    for (std::int64_t frame = 0; frame < frames; ++frame)
        track.samples[frame * 2] = track.samples[frame * 2 + 1] = sample(frame);
    return track;
}

// Measures the first channel alone.
double rms(const bake::Track& track, std::int64_t first, std::int64_t frames) {
    double sum = 0;
    for (std::int64_t frame = first; frame < first + frames; ++frame)
        sum += track.samples[frame * 2] * track.samples[frame * 2];
    return std::sqrt(sum / frames);
}

TEST(Loops, FoldingAddsWhatRingsOnPastTheEndOntoTheStart) {
    auto track = generated(10, [](std::int64_t frame) { return float(frame); });
    // Frame n lands on n % 4, so frames 0, 4 and 8 add up in the first, and the track shrinks to 4
    // frames.
    bake::foldLoop(track, 4);
    EXPECT_EQ(track.samples,
              (std::vector<float>{8 + 4 + 0, 8 + 4 + 0, 9 + 5 + 1, 9 + 5 + 1, 6 + 2, 6 + 2, 7 + 3, 7 + 3}));
}

TEST(Loops, CrossfadeLeavesASteadyToneAsItWas) {
    // 882 Hz fits the loop of 0.5 s exactly, so the joined loop is the tone itself.
    const auto tone = [](std::int64_t frame) {
        return 0.5F * float(std::sin(2 * std::numbers::pi * 882 * frame / 44100));
    };
    // The 7950 frames past the loop's end cover the crossfade of 4410.
    auto track = generated(30000, tone);
    bake::crossfadeLoop(track, 22050, 4410);
    ASSERT_EQ(track.frames(), 22050);
    for (std::int64_t frame = 0; frame < 22050; frame += 7)
        ASSERT_NEAR(track.samples[frame * 2], tone(frame), 1e-4) << frame;
}

TEST(Loops, CrossfadeKeepsTheLoudnessOfNoise) {
    // The fixed seed repeats the same noise on each run.
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 0.2F);
    auto track = generated(60000, [&](std::int64_t) { return noise(random); });
    const double before = rms(track, 0, 44100);
    bake::crossfadeLoop(track, 44100, 8820);
    // Over the middle of the crossfade, where a plain linear fade would dip by 3 dB.
    EXPECT_NEAR(20 * std::log10(rms(track, 2205, 4410) / before), 0, 0.5);
}

} // namespace
