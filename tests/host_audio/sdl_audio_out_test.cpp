#include "host/audio/sdl_audio_out.h"

#include "known_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::vector<std::int16_t> readSamples(const std::filesystem::path& file) {
    std::vector<std::int16_t> samples(std::filesystem::file_size(file) / sizeof(std::int16_t));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

TEST(SdlAudioOut, TheDiskDriverRecordsExactlyWhatWasPlayed) {
    const auto recording =
        std::filesystem::temp_directory_path() / ("sdl_audio_out_test-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto sound = test::knownSound(5000);
    {
        host::SdlAudioOut out;
        ASSERT_TRUE(out.waitForDevice(10s));
        out.start(7, {.sound = sound, .firstFrame = 1000, .passes = 2});
        std::this_thread::sleep_for(500ms);
    }
    unsetenv("SDL_AUDIODRIVER");
    const auto recorded = readSamples(recording);
    std::filesystem::remove(recording);

    const auto first = std::find_if(recorded.begin(), recorded.end(), [](std::int16_t value) { return value != 0; });
    ASSERT_NE(first, recorded.end()) << "nothing was recorded";
    const auto start = first - recorded.begin();
    ASSERT_EQ(start % 2, 0);
    std::vector<std::int16_t> expected;
    for (int pass = 0; pass < 2; ++pass)
        expected.insert(expected.end(), sound->samples().values.begin() + 2000, sound->samples().values.end());
    ASSERT_GE(recorded.size() - start, expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first));
    EXPECT_TRUE(std::all_of(first + static_cast<std::ptrdiff_t>(expected.size()), recorded.end(),
                            [](std::int16_t value) { return value == 0; }));
}

TEST(SdlAudioOut, WithoutADevicePlaysOnInSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    host::SdlAudioOut out;
    EXPECT_FALSE(out.waitForDevice(10s));
    out.start(1, {.sound = test::knownSound(100), .passes = 1000});
    out.setMix(1, {.volume = 0.4});
    out.stop(1);
    out.stop(2);
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
