/*
 * Plays through host::SdlAudioOut on SDL's disk driver and looks for the known sound in the file
 * it writes. The driver is chosen through environment variables, so these have to be set before an
 * SdlAudioOut is made, and each test waits for the device before it starts a sound. These tests
 * run in real time, hence the sleeps. The last one names a driver that does not exist and checks
 * that calls without a device do no harm.
 */
#include "host/audio/sdl_audio_out.h"

#include "known_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// Plays on the disk driver, which records the output exactly, and gives back what was recorded.
class Recording : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove(file);
    }

    /// From the first sound on.
    std::vector<std::int16_t> recorded() const {
        std::vector<std::int16_t> samples(std::filesystem::file_size(file) / sizeof(std::int16_t));
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t value) { return value != 0; });
        // Drops the silence before the sound, then steps back to an even index so that the result
        // begins with a left sample: if the first sound is at index 7, it begins at 6.
        return {first - (first - samples.begin()) % 2, samples.end()};
    }

    // The process id keeps test programs running at the same time from writing to one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("sdl_audio_out_test-" + std::to_string(getpid()) + ".raw");
};

TEST_F(Recording, HasExactlyWhatWasPlayed) {
    const auto sound = test::knownSound(5000);
    {
        // The block destroys the output before the file is read, so that the recording is
        // finished.
        host::SdlAudioOut out;
        ASSERT_TRUE(out.waitForDevice(10s));
        out.start(7, {.sound = sound, .firstFrame = 1000, .passes = 2});
        // Has to outlast the two passes of 4000 frames each.
        std::this_thread::sleep_for(500ms);
    }
    const auto played = recorded();
    std::vector<std::int16_t> expected;
    // Frame 1000 begins at value 2000, as each frame has two values.
    for (int pass = 0; pass < 2; ++pass)
        expected.insert(expected.end(), sound->samples().values.begin() + 2000, sound->samples().values.end());
    ASSERT_GE(played.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), played.begin()));
    EXPECT_TRUE(std::all_of(played.begin() + static_cast<std::ptrdiff_t>(expected.size()), played.end(),
                            [](std::int16_t value) { return value == 0; }));
}

TEST_F(Recording, ASoundSlowToDecodeJoinsWhereItWouldHaveBeen) {
    // Each value comes once in 24000 frames, so a stretch of the recording tells where in the sound it was.
    const auto sound = test::knownSound(44100, 24000, 300ms);
    host::SdlAudioOut out;
    ASSERT_TRUE(out.waitForDevice(10s));
    const auto before = std::chrono::steady_clock::now();
    out.start(1, {.sound = sound});
    // Decoding takes 300 ms, so returning within 50 ms shows that start() does not wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "the caller waited for the decoding";
    std::this_thread::sleep_for(1500ms);
    out.stop(1);

    const auto played = recorded();
    ASSERT_GT(played.size(), 1000U);
    const auto& values = sound->samples().values;
    // Past the fade in, the recording runs on exactly as the sound does from some frame.
    const auto from = std::search(values.begin(), values.end(), played.begin() + 600, played.begin() + 800);
    ASSERT_NE(from, values.end());
    // The match begins 600 values, or 300 frames, into the recording. Halving its index gives a
    // frame of the sound, and taking off 300 gives the frame at which the voice joined. Divided by
    // the rate this should be about the 0.3 s that decoding took.
    const double joinedAt = double((from - values.begin()) / 2 - 300) / runtime::sampleRate;
    EXPECT_NEAR(joinedAt, 0.3, 0.08);
}

TEST(SdlAudioOut, WithoutADevicePlaysOnInSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    host::SdlAudioOut out;
    EXPECT_FALSE(out.waitForDevice(10s));
    out.start(1, {.sound = test::knownSound(100), .passes = 1000});
    out.setMix(1, {.volume = 0.4});
    out.stop(1);
    // No voice was ever started under id 2, and stopping it must do no harm either.
    out.stop(2);
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
