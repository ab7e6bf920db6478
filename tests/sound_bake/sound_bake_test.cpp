/*
 * Bakes small scores and recipes in a scratch folder and checks the Ogg files that come out, the
 * reuse of the cache and the messages for faulty sources. Each test writes its sources first and
 * then bakes, with the cache beside the sources in the same scratch root. Bakes are compared byte
 * for byte, so the tests rely on equal sources giving equal Ogg data in the same order.
 */
#include "sound_bake/sound_bake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <sndfile.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

// Gives each test an empty sounds folder and no cache, and removes both afterwards.
class SoundFolder : public testing::Test {
protected:
    void SetUp() override {
        // Unique to the process too, so that two runs of the tests side by side keep out of each other's way.
        root = std::filesystem::temp_directory_path() / ("sound_bake_test-" + std::to_string(getpid()));
        // A run that broke off before TearDown may have left a folder under the same process id,
        // and its cache would spoil the tests.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sounds");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& name, const std::string& text) { std::ofstream(root / "sounds" / name) << text; }
    std::vector<bake::BakedSound> bake() { return bake::bakeSounds(root / "sounds", root / "cache"); }

    std::filesystem::path root;
};

/// Frames and channels of an Ogg file, read back with libsndfile.
SF_INFO oggInfo(const std::vector<std::uint8_t>& ogg, const std::filesystem::path& scratch) {
    // The unnamed stream closes at the end of this statement, so the bytes are on file before
    // libsndfile opens it.
    std::ofstream(scratch, std::ios::binary)
        .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
    // Stays all zero if the file cannot be opened, so the caller's expectations fail on the
    // values.
    SF_INFO info{};
    SNDFILE* file = sf_open(scratch.c_str(), SFM_READ, &info);
    if (file)
        sf_close(file);
    return info;
}

// Two bars of 4/4 at 120 beats a minute: four seconds, whatever rings on past them.
constexpr const char* twoBars = R"(X:1
T:Two bars
M:4/4
L:1/8
Q:1/4=120
K:G
V:1 program=0
GABc d2g2 | g8 |
V:2 program=32
G,8 | D,4 G,4 |
)";

// The second note starts at 0.1 s and lasts 0.2 s, which just fills the length of 0.3 s.
constexpr const char* chime = R"(# A rising chime over a soft blip.
length 0.3
layer synth 0.2 sine 300-900 fade q 0.002 0.2 0.1
note 0 glockenspiel C7 0.2 90
note 0.1 glockenspiel E7 0.2
)";

TEST_F(SoundFolder, BakesScoresAndRecipesToOggOfTheirLengthAndThenFromTheCache) {
    write("tune.abc", twoBars);
    write("chime.sfx", chime);
    // The layer sounds 0.5 s past the length, more than the 0.3 s that the crossfade asks for.
    write("hiss.sfx", "length 1\nlayer synth 1.5 pinknoise highpass 2000\nloop crossfade 0.3\n");

    const auto sounds = bake();
    ASSERT_EQ(sounds.size(), 3U);
    // Lengths in seconds times 44100: 0.3 gives 13230, 1 gives 44100 and the four seconds of the
    // tune 176400.
    const std::map<std::string, std::int64_t> expected{{"chime", 13230}, {"hiss", 44100}, {"tune", 176400}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        ASSERT_TRUE(expected.contains(sound.name));
        EXPECT_EQ(sound.frameCount, expected.at(sound.name));
        const SF_INFO info = oggInfo(sound.ogg, root / "check.ogg");
        EXPECT_EQ(info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        EXPECT_EQ(info.samplerate, 44100);
        EXPECT_EQ(info.channels, 2);
        EXPECT_EQ(info.frames, sound.frameCount);
    }

    const auto started = std::chrono::steady_clock::now();
    const auto again = bake();
    // The short limit is what tells a read from the cache from a second bake, since both give the
    // same bytes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
    ASSERT_EQ(again.size(), sounds.size());
    for (std::size_t i = 0; i < sounds.size(); ++i)
        EXPECT_EQ(again[i].ogg, sounds[i].ogg) << sounds[i].name;
}

TEST_F(SoundFolder, RebakesAChangedSoundTheSameWayEachTime) {
    write("chime.sfx", chime);
    const auto first = bake();
    // With the cache left in place the next bake could simply hand back the stored bytes and prove
    // nothing about repeating them.
    std::filesystem::remove_all(root / "cache");
    EXPECT_EQ(bake()[0].ogg, first[0].ogg);

    // The added note ends at 0.3 s, within the length, so the sound changes in content and not in
    // duration.
    write("chime.sfx", std::string(chime) + "note 0.2 glockenspiel G7 0.1\n");
    EXPECT_NE(bake()[0].ogg, first[0].ogg);
}

TEST_F(SoundFolder, BakesThatShareTheCacheAndMakeTheSameSoundsAtOnceBothSucceed) {
    write("tune.abc", twoBars);
    write("chime.sfx", chime);
    // Launched on a thread of its own, so that it runs while the bake below does; get() waits for
    // it and passes on an exception it threw.
    auto other = std::async(std::launch::async, [this] { return bake(); });
    const auto sounds = bake();
    const auto others = other.get();
    ASSERT_EQ(sounds.size(), 2U);
    ASSERT_EQ(others.size(), 2U);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        EXPECT_EQ(others[i].ogg, sounds[i].ogg) << sounds[i].name;
    EXPECT_EQ(bake()[0].ogg, sounds[0].ogg) << "and the cache holds them whole";
}

// A source that must not bake, and a part of the message it must fail with.
struct BadSource {
    const char* file;
    const char* text;
    const char* message;
};

class BadSources : public SoundFolder, public testing::WithParamInterface<BadSource> {};

TEST_P(BadSources, FailWithTheFileLineAndMistake) {
    write(GetParam().file, GetParam().text);
    try {
        bake();
        // Reached only when nothing was thrown. An exception of another type passes the handler by
        // and fails the test too.
        FAIL() << "baked";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

// The number after the file name is the line at fault, counted from 1: the stray brackets stand in
// the sixth line of broken.abc. In short.sfx the layer ends together with the effect, at 1 s, so
// nothing is left over for the crossfade.
INSTANTIATE_TEST_SUITE_P(
    Sounds, BadSources,
    testing::Values(BadSource{"broken.abc", "X:1\nT:t\nM:4/4\nL:1/8\nK:C\nc2 e2 ]] g2 c'2 |\n", "broken.abc:6:"},
                    BadSource{"empty.abc", "X:1\nT:t\nM:4/4\nL:1/8\nK:C\n", "empty.abc: the score has no notes"},
                    BadSource{"kazoo.sfx", "length 1\nnote 0 kazoo C4 1\n",
                              "kazoo.sfx:2: no instrument is called 'kazoo'"},
                    BadSource{"pitch.sfx", "length 1\nnote 0 flute X4 1\n", "pitch.sfx:2: 'X4' is not a pitch"},
                    BadSource{"nolength.sfx", "layer synth 1 sine 440\n", "nolength.sfx:1: an effect needs a length"},
                    BadSource{"words.sfx", "length 1\nlayer sine 440\n", "words.sfx:2: a layer begins with synth"},
                    BadSource{"sox.sfx", "length 1\nlayer synth 1 sine 440 flange-no-such\n", "flange-no-such"},
                    BadSource{"short.sfx", "length 1\nlayer synth 1 sine 440\nloop crossfade 0.2\n",
                              "must sound on past its end"}));

} // namespace
