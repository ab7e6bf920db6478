// The two-child salon's own sounds, as baked: all there, and none that clicks, clips or stumbles at its loop.
#include "decoded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace sound_test;

/// The jump from one sample to the next that only one in a thousand exceeds.
float usualLargeStep(const std::vector<float>& samples) {
    // There is one step fewer than samples, so the sound needs at least two samples for the index
    // below to exist.
    std::vector<float> steps;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // A partial sort is enough, as only the value at this place counts. One second has 44099
    // steps, so the index is 44054 and 44 steps lie beyond it.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000),
                     steps.end());
    return steps[steps.size() * 999 / 1000];
}

const std::set<std::string> tunes{"bg1", "bg2"};
const std::set<std::string> loops{"bg1", "bg2", "timer1", "mixer", "dryer", "shower", "beep"};
/// The music plays at this volume under the effects.
constexpr float musicVolume = 0.4F;

TEST(SalonSounds, AreAllThereAndPlayCleanly) {
    const auto sounds = bake::bakeSounds(CONTENT_FOLDER "/two_child_salon/sounds", SOUND_CACHE);
    std::set<std::string> names;
    // The loudest tune has to be known before the second loop can hold the effects against it,
    // hence two passes over the sounds.
    float musicPeak = 0;
    for (const auto& sound : sounds) {
        names.insert(sound.name);
        if (tunes.contains(sound.name))
            musicPeak = std::max(musicPeak, peak(decoded(sound)));
    }
    // Comparing whole sets fails on a sound too many as well as on a missing one.
    EXPECT_EQ(names, (std::set<std::string>{"bg1", "bg2", "btns", "btn", "introsud", "panel2", "dreeupsud1", "panel",
                                            "correct", "levelup", "drop", "spray1", "mix", "gift", "timer1", "mixer",
                                            "dryer", "shower", "beep"}));

    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const auto samples = decoded(sound);
        // One sample stands for one frame, so 441 samples further down are 10 ms.
        ASSERT_EQ(static_cast<std::int64_t>(samples.size()), sound.frameCount);
        const auto firstHeard =
            std::find_if(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 0.01F; });
        EXPECT_LT(firstHeard - samples.begin(), 441) << "starts later than 10 ms";
        if (tunes.contains(sound.name)) {
            EXPECT_GT(sound.frameCount, 30 * 44100) << "a tune of at least 16 bars";
        } else {
            // The worst case is both peaks falling together: music peaking at 0.9 takes 0.36,
            // which leaves the effect less than 0.64.
            EXPECT_LT(peak(samples) + musicVolume * musicPeak, 1.0F) << "clips over the music";
        }
        // A loop goes from its last sample straight to its first, so that jump may be no larger
        // than the sound's own large steps. A sound that just stops has to end near zero instead.
        if (loops.contains(sound.name))
            EXPECT_LE(std::abs(samples.front() - samples.back()), usualLargeStep(samples)) << "clicks at its loop";
        else
            EXPECT_LT(std::abs(samples.back()), 0.001F) << "is cut off with a click";
    }
}

} // namespace
