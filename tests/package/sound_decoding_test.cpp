/*
 * Encodes sines as Vorbis with libsndfile, decodes them with decodeOgg and compares the result
 * with the sine worked out afresh from the same formula. Vorbis is lossy, so values are held to a
 * tolerance, while the channels and the frame count of an undamaged sound must be exact. Bad input
 * is made by cutting or changing encoded bytes, or is no Vorbis at all.
 */
#include "package/sound_decoding.h"

#include "files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sndfile.h>
#include <unistd.h>

namespace {

/// A sine of the given peak encoded as Vorbis, on every channel.
runtime::Bytes encodedSine(double peak, int channels, std::int64_t frames) {
    // Test programs run side by side, so each writes a file of its own.
    static int made = 0;
    const auto file = std::filesystem::temp_directory_path() /
                      ("sound_decoding_test-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".ogg");
    SF_INFO info{.samplerate = runtime::sampleRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    std::vector<float> samples;
    for (std::int64_t frame = 0; frame < frames; ++frame)
        samples.insert(samples.end(), channels, float(peak * std::sin(2 * std::numbers::pi * 500 * frame / 44100)));
    // Counts frames, not values: with two channels, 30000 frames take 60000 floats, those of a
    // frame side by side.
    sf_writef_float(out, samples.data(), frames);
    // Closing writes out what the encoder still holds, so the file must not be read before it.
    sf_close(out);
    runtime::Bytes bytes = bake::readBytes(file);
    std::filesystem::remove(file);
    return bytes;
}

TEST(DecodeOgg, GivesBackTheSoundAtItsLengthAndChannels) {
    for (int channels : {1, 2}) {
        const auto samples = package::decodeOgg(encodedSine(0.5, channels, 30000));
        ASSERT_EQ(samples.channels, channels);
        ASSERT_EQ(samples.frameCount(), 30000);
        double error = 0;
        for (std::int64_t frame = 1000; frame < 29000; ++frame) {
            const double expected = 0.5 * std::sin(2 * std::numbers::pi * 500 * frame / 44100);
            // With one channel too, the right side has to carry the sound.
            error = std::max(error, std::abs(samples.frame(frame).right - expected));
        }
        EXPECT_LT(error, 0.01) << channels << " channels";
    }
}

TEST(DecodeOgg, ClampsAnOvershootInsteadOfWrappingAround) {
    const auto samples = package::decodeOgg(encodedSine(1.5, 1, 10000));
    ASSERT_EQ(samples.frameCount(), 10000);
    int clamped = 0;
    for (std::int64_t frame = 100; frame < 9900; ++frame) {
        const double expected = 1.5 * std::sin(2 * std::numbers::pi * 500 * frame / 44100);
        const std::int16_t value = samples.values[frame];
        // The margin above 1 leaves room for the codec's error. Wrapped instead of clamped, 1.5
        // would come out near 49150 - 65536 = -16386, far from 32767.
        if (std::abs(expected) > 1.1) {
            ASSERT_EQ(std::abs(value), expected > 0 ? 32767 : 32768) << frame;
            ++clamped;
        }
    }
    // Nearly half of the frames pass the 1.1 mark, so a low count would mean that the check above
    // hardly ran.
    EXPECT_GT(clamped, 1000);
}

TEST(DecodeOgg, GivesNothingForBytesThatAreNoVorbis) {
    const runtime::Bytes sound = encodedSine(0.5, 1, 5000);
    // The 40 bytes end inside the first Vorbis header: its 30 bytes come after an Ogg page header
    // of 28.
    const std::vector<runtime::Bytes> bad{{},
                                          runtime::Bytes(4000, 0x5A),
                                          runtime::Bytes(sound.begin(), sound.begin() + 40),
                                          {'R', 'I', 'F', 'F', 0x24, 0, 0, 0, 'W', 'A', 'V', 'E'}};
    for (const auto& bytes : bad)
        EXPECT_EQ(package::decodeOgg(bytes).values.size(), 0U) << bytes.size() << " bytes";
}

// The length that the header gives comes from the last page: unknown when that page is damaged.
TEST(DecodeOgg, ReadsASoundOfUnknownLengthToItsEnd) {
    for (int channels : {1, 2}) {
        runtime::Bytes sound = encodedSine(0.5, channels, 200000);
        // Changes a byte of the last page, whose checksum then no longer fits. The sound is long
        // enough that more than half is left without that page.
        sound[sound.size() - 10] ^= 0x40;
        const auto samples = package::decodeOgg(sound);
        EXPECT_GT(samples.frameCount(), 100000) << channels << " channels";
        EXPECT_LE(samples.frameCount(), 200000) << channels << " channels";
    }
}

} // namespace
