/*
 * Renders host::Mixer straight into memory, without a sound device, and compares the output sample
 * by sample with the sound that went in. A voice is started under an id, then changed or stopped
 * by that id, and each call of rendered() carries on where the one before it ended. Exact
 * comparisons hold where a voice plays at full volume and no fade is under way; elsewhere the
 * tests check bounds, signs or the size of each step.
 */
#include "host/audio/mixer.h"

#include "known_sound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using runtime::AudioOut;

// The output is interleaved stereo: the left sample of a frame is at frame * 2 and the right one
// follows it.
std::vector<std::int16_t> rendered(host::Mixer& mixer, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    mixer.render(out.data(), frames);
    return out;
}

TEST(Mixer, PlaysEveryPassFromTheFirstFrameWithoutAGapAndThenEnds) {
    const auto sound = test::knownSound(100);
    host::Mixer mixer;
    mixer.start(1, {.sound = sound, .firstFrame = 40, .passes = 3});
    const auto out = rendered(mixer, 200);
    for (int frame = 0; frame < 200; ++frame) {
        // Starting at frame 40 of 100 leaves 60 frames a pass, so three passes fill 180 frames and
        // the last 20 are silent. Output frame 60, for instance, is frame 40 of the sound again.
        const runtime::StereoFrame expected =
            frame < 180 ? sound->samples().frame(40 + frame % 60) : runtime::StereoFrame{};
        ASSERT_EQ(out[frame * 2], std::lround(expected.left * 32768)) << frame;
        ASSERT_EQ(out[frame * 2 + 1], std::lround(expected.right * 32768)) << frame;
    }
    EXPECT_EQ(mixer.voiceCount(), 0U);
}

TEST(Mixer, AVoiceThatJoinsLateFadesInWhereItWouldHaveBeen) {
    const auto sound = test::knownSound(2000);
    host::Mixer mixer;
    // The last argument is how many frames late the voice joins: output frame 0 stands for frame
    // 500 of the sound, not for its beginning.
    mixer.start(1, {.sound = sound}, 500);
    const auto out = rendered(mixer, 1000);
    EXPECT_EQ(out[0], 0);
    EXPECT_LT(std::abs(out[20]), std::abs(sound->samples().values[1040]));
    // By frame 300 the fade in must be over, and the samples match exactly again.
    for (int frame = 300; frame < 1000; ++frame)
        ASSERT_EQ(out[frame * 2], sound->samples().values[(500 + frame) * 2]) << frame;
}

TEST(Mixer, PansByTurningTheFarSideDown) {
    const auto sound = test::knownSound(50);
    host::Mixer mixer;
    mixer.start(1, {.sound = sound, .mix = {.volume = 0.5, .pan = 1}});
    const auto out = rendered(mixer, 50);
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_EQ(out[frame * 2], 0);
        EXPECT_NEAR(out[frame * 2 + 1], sound->samples().values[frame * 2 + 1] * 0.5, 1);
    }
}

TEST(Mixer, ChangesOfMixAndStopsGlideInsteadOfClicking) {
    // A constant level, so that any step in the output comes from a change of volume and not from
    // the sound itself.
    runtime::Samples loud{.channels = 1, .values = std::vector<std::int16_t>(20000, 16000)};
    const auto sound =
        std::make_shared<runtime::Sound>("dc", 20000, runtime::Bytes{}, [loud](const runtime::Bytes&) { return loud; });
    host::Mixer mixer;
    mixer.start(1, {.sound = sound});
    rendered(mixer, 100);
    mixer.setMix(1, {.volume = 0.2});
    auto out = rendered(mixer, 1000);
    mixer.stop(1);
    const auto stopped = rendered(mixer, 1000);
    out.insert(out.end(), stopped.begin(), stopped.end());
    // Compares each sample with the one before it on the same channel, two places back. At no more
    // than 100 a frame, the fall from 16000 to 3200 has to be spread over at least 128 frames.
    for (std::size_t i = 2; i < out.size(); ++i)
        ASSERT_LE(std::abs(out[i] - out[i - 2]), 100) << i / 2;
    EXPECT_EQ(out[999 * 2], std::lround(16000 * 0.2));
    EXPECT_EQ(out.back(), 0);
    EXPECT_EQ(mixer.voiceCount(), 0U);
}

TEST(Mixer, LimitsLoudMixesSoftlyAndNeverWrapsAround) {
    // Below the knee nothing changes; above it the curve keeps rising towards full scale and never passes it.
    for (float sample : {0.0F, 0.3F, -0.7F, host::limiterKnee})
        EXPECT_EQ(host::softLimit(sample), sample);
    float previous = host::limiterKnee;
    EXPECT_GT(host::softLimit(0.9F), 0.85F);
    for (float sample = 0.76F; sample < 4; sample += 0.01F) {
        ASSERT_GE(host::softLimit(sample), previous) << sample;
        ASSERT_LE(host::softLimit(sample), 1.0F) << sample;
        ASSERT_EQ(host::softLimit(-sample), -host::softLimit(sample)) << sample;
        previous = host::softLimit(sample);
    }

    host::Mixer mixer;
    // Four voices of up to 30000 each add up to as much as 120000, far beyond 16 bits. If the sum
    // wrapped around, the sign would flip, so the loop checks that left stays positive and right
    // negative.
    for (AudioOut::VoiceId id = 1; id <= 4; ++id)
        mixer.start(id, {.sound = test::knownSound(1000, 30000)});
    const auto out = rendered(mixer, 1000);
    for (int frame = 0; frame < 1000; ++frame) {
        // Comes to 0 at frame 0, where the samples are tiny, and both checks then pass whatever
        // the sign.
        const int expectedSign = frame * 37 % 30000 > 0 ? 1 : 0;
        ASSERT_GE(out[frame * 2] * expectedSign, 0) << frame;
        ASSERT_LE(out[frame * 2 + 1] * expectedSign, 0) << frame;
    }
}

} // namespace
