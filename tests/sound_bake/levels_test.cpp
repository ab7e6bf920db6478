// Every game's sounds side by side: none silent, none clipped, and no effect startling or faint beside the others.
#include "decoded.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>

namespace {

using namespace sound_test;

constexpr int sampleRate = 44100;
/// Loudness as the ear takes it in: the mean power over the loudest window of this length.
constexpr int window = sampleRate / 10;

double decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

/// The root mean square of the loudest window, in decibels below full scale.
double loudness(const std::vector<float>& samples) {
    double power = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        power += static_cast<double>(samples[i]) * samples[i];
        if (i >= window)
            power -= static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, power);
    }
    const double span = static_cast<double>(std::min<std::size_t>(samples.size(), window));
    return decibels(std::sqrt(std::max(loudest, 0.0) / span));
}

struct Level {
    std::string sound;
    bool tune;
    double peak;
    double loudness;
};

TEST(SoundLevels, NoneIsSilentClippedOrStartlingBesideTheOthers) {
    std::vector<Level> levels;
    for (const char* game : {"two_child_salon", "one_child_salon", "story_dress_up", "mall_dress_up"}) {
        for (const auto& sound : bake::bakeSounds(std::string(CONTENT_FOLDER) + "/" + game + "/sounds", SOUND_CACHE)) {
            const auto samples = decoded(sound);
            // Scores are the music; recipes the effects.
            const bool tune = sound.frameCount > 20 * sampleRate;
            levels.push_back({std::string(game) + "/" + sound.name, tune, decibels(peak(samples)), loudness(samples)});
        }
    }
    std::vector<double> effects;
    for (const Level& level : levels)
        if (!level.tune)
            effects.push_back(level.loudness);
    ASSERT_GT(effects.size(), 20u);
    std::nth_element(effects.begin(), effects.begin() + static_cast<std::ptrdiff_t>(effects.size() / 2), effects.end());
    const double median = effects[effects.size() / 2];

    std::cout << "sound                               peak dBFS   loudness dBFS\n"
              << std::fixed << std::setprecision(1);
    for (const Level& level : levels) {
        std::cout << std::left << std::setw(36) << level.sound << std::right << std::setw(9) << level.peak
                  << std::setw(16) << level.loudness << (level.tune ? "   music" : "") << "\n";
        SCOPED_TRACE(level.sound);
        EXPECT_LT(level.peak, -0.1) << "clips";
        EXPECT_GT(level.loudness, -36) << "all but silent";
        if (!level.tune) {
            EXPECT_LT(level.loudness, median + 9) << "startling beside the other effects, whose median is " << median;
            EXPECT_GT(level.loudness, median - 12) << "faint beside the other effects, whose median is " << median;
        }
    }
    std::cout << "median effect loudness " << median << " dBFS\n";
}

} // namespace
