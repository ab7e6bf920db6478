/*
 * Checks one sound wrapper and the registry that holds wrappers by name. The resampled playback
 * runs on made-up ramps, where a frame's value gives away its source, and is read from the block
 * that sampleData fills. Ordinary playback runs on the game's own sounds and is read from the
 * recorder, which keeps each started voice with its first frame and volume. The registry comes
 * with the chime of the loading screen already in it, so tests that list names or reuse that name
 * have to reckon with it.
 */
#include "mall_library.h"

#include "mall_dress_up/music_button.h"
#include "mall_dress_up/sounds.h"

#include <gmock/gmock.h>

namespace mall_dress_up::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A stereo sound whose frame i is (i, -i) in steps of 1/32768, so that every frame tells where it came from.
SoundPtr ramp(std::int64_t frames) {
    // The encoded bytes stay empty because the decoder ignores them and makes the samples from the
    // frame count it captured.
    return std::make_shared<Sound>("ramp", frames, Bytes{}, [frames](const Bytes&) {
        Samples samples{.channels = 2};
        for (std::int64_t each = 0; each < frames; ++each) {
            // The wrap at 30000 keeps both values within 16 bits. Frames can be told apart only
            // below that, which the longest ramp here, 20000 frames, respects.
            samples.values.push_back(static_cast<std::int16_t>(each % 30000));
            samples.values.push_back(static_cast<std::int16_t>(-(each % 30000)));
        }
        return samples;
    });
}

// The left value expected for a source frame once scaled to floating point: frame 3072 gives 3072
// / 32768 = 0.09375. The right value is its negative.
float rampAt(std::int64_t frame) {
    return static_cast<float>(frame % 30000) / 32768.0F;
}

class Sounds : public MallGame {
protected:
    Movie& movie() { return *stand.player().movie(); }
    Soundss& registry() { return Soundss::singleton(movie()); }
    SoundPtr library(std::string_view name) { return movie().library().findSound(name); }
    /// The voices started so far, by sound and first frame.
    std::vector<std::pair<std::string, std::int64_t>> started() {
        std::vector<std::pair<std::string, std::int64_t>> voices;
        // Voices stay in the recorder after they stop, so this is a full history and not what is
        // playing now.
        for (const auto& [id, voice] : stand.recorder->voices)
            voices.emplace_back(voice.sound->name(), voice.firstFrame);
        return voices;
    }
    /// One request of the resampled playback, into a block with room behind it that must stay untouched.
    std::vector<StereoFrame> request(Sounds2& wrapper) {
        // The filler 9 lies outside what a 16-bit sample can scale to, so a stray write into the
        // 64 frames behind the block shows.
        std::vector<StereoFrame> room(Sounds2::BLOCK_SIZE + 64, StereoFrame{9, 9});
        wrapper.sampleData(std::span(room).first(Sounds2::BLOCK_SIZE));
        for (std::size_t behind = Sounds2::BLOCK_SIZE; behind < room.size(); ++behind)
            EXPECT_EQ(room[behind].left, 9) << "written past the block at " << behind;
        // Dropping the room behind the block lets callers loop over the whole result.
        room.resize(Sounds2::BLOCK_SIZE);
        return room;
    }
};

TEST_F(Sounds, PitchPlaybackAtRateOneGivesTheSourceFramesAtAHalfEachFrameTwiceAndAtZeroTheFrameItStandsOn) {
    Sounds2 wrapper(movie(), ramp(20000), false);
    wrapper.pitchPlay();
    wrapper.setPitchRate(1);
    std::vector<StereoFrame> block = request(wrapper);
    for (std::int64_t out = 0; out < Sounds2::BLOCK_SIZE; ++out) {
        ASSERT_FLOAT_EQ(block[static_cast<std::size_t>(out)].left, rampAt(out)) << out;
        ASSERT_FLOAT_EQ(block[static_cast<std::size_t>(out)].right, -rampAt(out)) << out;
    }
    // The position counts source frames, so a block at rate one moves it by the block's own
    // length.
    EXPECT_DOUBLE_EQ(wrapper.pitchPosition(), 3072);

    wrapper.setPitchRate(0.5);
    block = request(wrapper);
    for (std::int64_t out = 0; out < Sounds2::BLOCK_SIZE; ++out) {
        // Two output frames share a source frame. The even one is that frame exactly, the odd one
        // lies halfway to the next: output 1 is expected at 3072.5 / 32768.
        const std::int64_t source = 3072 + out / 2;
        const float expected =
            out % 2 == 0 ? rampAt(source) : rampAt(source) + 0.5F * (rampAt(source + 1) - rampAt(source));
        ASSERT_FLOAT_EQ(block[static_cast<std::size_t>(out)].left, expected) << out;
    }
    // At half the rate 3072 output frames use up 1536 source frames, which leaves the position at
    // 4608.
    EXPECT_DOUBLE_EQ(wrapper.pitchPosition(), 3072 + 1536);

    wrapper.setPitchRate(0);
    // The second request shows that a rate of zero does not creep: both blocks hold frame 4608
    // throughout.
    for (int twice = 0; twice < 2; ++twice) {
        block = request(wrapper);
        for (const StereoFrame& frame : block)
            ASSERT_FLOAT_EQ(frame.left, rampAt(3072 + 1536));
    }
    EXPECT_DOUBLE_EQ(wrapper.pitchPosition(), 3072 + 1536);
}

TEST_F(Sounds, PitchPlaybackStartsOnTheFirstFrameAndARateBelowZeroIsZero) {
    Sounds2 wrapper(movie(), ramp(100), false);
    wrapper.pitchPlay();
    EXPECT_TRUE(wrapper.isPlaying);
    for (const StereoFrame& frame : request(wrapper))
        ASSERT_FLOAT_EQ(frame.left, rampAt(0));
    wrapper.setPitchRate(-2);
    EXPECT_EQ(wrapper.pitchRate(), 0);
}

// Where the source runs out, what is left of it is stretched over the block at the rate, then silence; however slow
// the rate, the block is no longer than any other.
TEST_F(Sounds, TheBlockWhereTheSourceRunsOutStaysABlock) {
    // With two source frames left, the rates give 4, 200 and 20000 output frames. The last is more
    // than a block holds and is cut to it.
    for (const double rate : {0.5, 0.01, 0.0001}) {
        SCOPED_TRACE(rate);
        // The first request at rate one takes 3072 frames and leaves exactly two for the block
        // under test.
        Sounds2 wrapper(movie(), ramp(3072 + 2), false);
        wrapper.pitchPlay();
        wrapper.setPitchRate(1);
        request(wrapper);
        wrapper.setPitchRate(rate);
        const std::vector<StereoFrame> block = request(wrapper);
        EXPECT_FLOAT_EQ(block.front().left, rampAt(3072));
        const auto heard = std::min<double>(Sounds2::BLOCK_SIZE, std::floor(2.0 / rate));
        // When the stretched rest fills the block there is no silent frame to look at, and the
        // index would lie past its end.
        if (heard < Sounds2::BLOCK_SIZE) {
            EXPECT_EQ(block[static_cast<std::size_t>(heard)].left, 0);
        }
    }
}

TEST_F(Sounds, OnceNothingIsLeftEveryBlockIsSilent) {
    Sounds2 wrapper(movie(), ramp(10), false);
    wrapper.pitchPlay();
    wrapper.setPitchRate(1);
    // Uses up all ten frames, so that the next request starts with nothing left.
    request(wrapper);
    for (const StereoFrame& frame : request(wrapper))
        ASSERT_EQ(frame.left, 0);
}

TEST_F(Sounds, TheLoadingScreenRegistersItsChimeAsAnEffect) {
    Sounds2& bing = registry().getSound("Bing");
    EXPECT_EQ(bing.sound()->name(), "Bing");
    // A type of false marks an effect and true marks music, which decides whether the music or the
    // effects switch governs the wrapper.
    EXPECT_FALSE(bing.type());
    EXPECT_DOUBLE_EQ(bing.volume(), 0.4);
}

TEST_F(Sounds, ARegisteredNameKeepsItsFirstSoundAndKindAndTakesTheNewVolume) {
    Sounds2& bing = registry().addSound(library("BuySound"), "Chime", false, 0.4);
    // The name is taken, so this returns the first wrapper. The sound and the kind passed here are
    // dropped, and only the volume of 0.7 is kept.
    Sounds2& again = registry().addSound(library("Music"), "Chime", true, 0.7);
    EXPECT_EQ(&bing, &again);
    EXPECT_EQ(bing.sound()->name(), "BuySound");
    EXPECT_FALSE(bing.type());
    EXPECT_DOUBLE_EQ(bing.volume(), 0.7);
    EXPECT_THAT(registry().names(), ElementsAre("Bing", "Chime"));
    EXPECT_EQ(&registry().getSound("Chime"), &bing);
}

TEST_F(Sounds, AnEffectPlaysAtItsVolumeTimesTheEffectsFactorAndAtOneWhateverTheFactor) {
    registry().soundVolume = 0.5;
    // The loading screen holds this name already, so its own chime plays. Its volume is 0.4 times
    // the factor 0.5, which is 0.2, while the full volume below stays 1 and does not become 0.5.
    registry().addSound(library("BuySound"), "Bing", false, 0.4).play();
    registry().addSound(library("Music"), "Full", false, 1).play();
    ASSERT_EQ(stand.recorder->voices.size(), 2U);
    EXPECT_DOUBLE_EQ(stand.recorder->voices.begin()->second.mix.volume, 0.2);
    EXPECT_DOUBLE_EQ(stand.recorder->voices.rbegin()->second.mix.volume, 1);
}

TEST_F(Sounds, AnUnknownNameGivesAnEmptyWrapperWhoseStartsAreRefused) {
    // Looking up a missing name still gives a usable reference, but does not register the name.
    Sounds2& none = registry().getSound("Over");
    none.loop();
    none.pitchPlay();
    registry().mouseOver();
    EXPECT_FALSE(none.isPlaying);
    EXPECT_FALSE(none.isLoop);
    EXPECT_THAT(stand.recorder->voices, IsEmpty());
    EXPECT_THAT(registry().names(), ElementsAre("Bing")) << "only the loading screen's";
}

TEST_F(Sounds, PauseKeepsThePlaceThatPlayWithResumeGoesOnFrom) {
    Sounds2& tune = registry().addSound(library("Music"), "Tune", true);
    tune.play();
    wait(250);
    tune.pause();
    EXPECT_FALSE(tune.isPlaying);
    // Resuming starts a new voice at the kept place: 250 ms at 44100 frames a second is frame
    // 11025. The plain play after it starts from frame 0 again.
    tune.play(true);
    tune.play();
    EXPECT_THAT(started(),
                ElementsAre(std::pair{"Music", 0}, std::pair{"Music", 250 * 441 / 10}, std::pair{"Music", 0}));
}

TEST_F(Sounds, StoppedMusicResumesWhereItPausedAndThenLoopsFromTheStart) {
    Sounds2& tune = registry().addSound(library("Music"), "Tune", true);
    Sounds2& quiet = registry().addSound(library("BuySound"), "Quiet", true);
    tune.play();
    wait(500);
    registry().stopMusic();
    EXPECT_FALSE(registry().isMusicPlaying);
    // The refused start must not disturb the kept place, since the music later goes on from 500
    // ms, frame 22050.
    tune.play();
    EXPECT_FALSE(tune.isPlaying) << "refused while the music is off";
    registry().playMusic();
    EXPECT_TRUE(tune.isLoop);
    EXPECT_TRUE(quiet.isPlaying) << "a music wrapper that never played starts too";
    // Together with the first 500 ms this runs past the end of the tune, so the loop shows as a
    // third start at frame 0.
    wait(600);
    EXPECT_THAT(started(), ElementsAre(std::pair{"Music", 0}, std::pair{"Music", 500 * 441 / 10},
                                       std::pair{"BuySound", 0}, std::pair{"Music", 0}));
}

TEST_F(Sounds, StoppedEffectsStopAtOnceAndAreNotRestarted) {
    Sounds2& bing = registry().addSound(library("BuySound"), "Bing", false, 0.4);
    bing.play();
    registry().stopSounds();
    EXPECT_FALSE(bing.isPlaying);
    EXPECT_EQ(stand.recorder->stopped.size(), 1U);
    // Unlike playMusic, turning the effects back on starts nothing, so the count of voices stays
    // at one.
    registry().playSounds();
    EXPECT_EQ(stand.recorder->voices.size(), 1U);
}

TEST_F(Sounds, AGlobalToggleOnFrameOneTurnsBothOffAndWithoutOneEachSwitchFlips) {
    game().gotoAndStop("END");
    auto& toggle = clipAt("char_mc.hat_holder"); // any clip of two frames or more
    toggle.gotoAndStop(1);
    // With the effects off beforehand, a flip would turn them on. Finding them off afterwards
    // shows that the toggle sets both switches.
    registry().isSoundPlaying = false;
    registry().handleGlobalChange(&toggle);
    EXPECT_EQ(toggle.frame(), 2);
    EXPECT_FALSE(registry().isMusicPlaying);
    EXPECT_FALSE(registry().isSoundPlaying);
    // The two switches now differ, so flipping each one gives a different result from setting both
    // alike.
    registry().isSoundPlaying = true;
    registry().handleGlobalChange();
    EXPECT_TRUE(registry().isMusicPlaying);
    EXPECT_FALSE(registry().isSoundPlaying);
}

TEST_F(Sounds, EachEndOfPlaybackReachesTheCallbackAndALoopStartsAgainAtItsPoint) {
    Sounds2& tune = registry().addSound(library("Music"), "Tune", true);
    int ends = 0;
    tune.setOnComplete([&ends](Sounds2&) { ++ends; });
    // The argument is in milliseconds and serves as both the first start and the point of return,
    // frame 8820.
    tune.loop(200);
    wait(900);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(tune.isPlaying);
    tune.stop();
    // A plain play clears the loop and begins at frame 0, so the second end is final. The stop
    // before it does not count as an end.
    tune.play();
    wait(1100);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(tune.isPlaying);
    EXPECT_THAT(started(), ElementsAre(std::pair{"Music", 200 * 441 / 10}, std::pair{"Music", 200 * 441 / 10},
                                       std::pair{"Music", 0}));
}

} // namespace
} // namespace mall_dress_up::testing
