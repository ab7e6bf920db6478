/*
 * Decodes a baked Ogg sound with libsndfile so that tests can look at its samples. The bytes go
 * through a temporary file that is removed after reading, and `peak` then measures the result.
 */
#pragma once

// Baked sounds read back as the device will hear them.
#include "sound_bake/sound_bake.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sndfile.h>
#include <unistd.h>
#include <vector>

namespace sound_test {

/// The left channel, as floats.
inline std::vector<float> decoded(const bake::BakedSound& sound) {
    // The process id keeps test processes that run side by side from using the same file.
    const auto file = std::filesystem::temp_directory_path() / ("baked-sound-" + std::to_string(getpid()) + ".ogg");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is opened for reading.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(sound.ogg.data()), static_cast<std::streamsize>(sound.ogg.size()));
    SF_INFO info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    if (in) {
        sf_readf_float(in, frames.data(), info.frames);
        sf_close(in);
    }
    std::filesystem::remove(file);
    std::vector<float> left;
    // Samples are interleaved, so stepping by the channel count picks the left one: 0, 2, 4 in
    // stereo.
    for (std::size_t i = 0; i < frames.size(); i += static_cast<std::size_t>(info.channels))
        left.push_back(frames[i]);
    return left;
}

// Loudness counts in both directions: 0.2 and -0.7 give 0.7. An empty list gives 0.
inline float peak(const std::vector<float>& samples) {
    float highest = 0;
    for (float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

} // namespace sound_test
