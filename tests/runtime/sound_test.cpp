/*
 * Plays generated sounds through a player whose audio device just records what it is told, and
 * checks channels and streams against a clock that the tests move by hand. A test starts a sound
 * through the movie, advances the player, then reads both ends: the channel for position, peaks
 * and completion, the speaker for the voices it was handed. No real time passes, so positions can
 * be compared exactly.
 */
#include "stand.h"

using namespace runtime;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

/// One second of mono sound: silent for its first half, then at half strength.
SoundPtr halfLoud(std::string name) {
    // The decoder ignores its bytes and makes the samples itself. 16384 out of a 16-bit full scale
    // of 32768 is 0.5, the level the peak checks build on.
    return std::make_shared<Sound>(std::move(name), sampleRate, Bytes{}, [](const Bytes&) {
        Samples samples;
        samples.values.assign(sampleRate, 0);
        std::fill(samples.values.begin() + sampleRate / 2, samples.values.end(), std::int16_t{16384});
        return samples;
    });
}

class Sounds : public ::testing::Test {
protected:
    Player& player() { return stand.player(); }
    Movie& movie() { return stand.movie(); }

    Stand stand{{{.className = "Main"}}, {}, {halfLoud("tune"), halfLoud("click")}};
};

TEST_F(Sounds, AChannelsPositionFollowsTheClockThroughItsRepeats) {
    const auto channel = movie().play("tune", {.from = Duration(250), .repeats = 1, .mix = {.volume = 0.5}});
    // The first voice of a new player has id 1. Looking it up with at() throws if nothing was
    // started.
    const auto& voice = stand.speaker->started.at(1);
    EXPECT_EQ(voice.sound->name(), "tune");
    EXPECT_EQ(voice.firstFrame, sampleRate / 4);
    EXPECT_EQ(voice.passes, 2);
    EXPECT_EQ(voice.mix.volume, 0.5);

    std::vector<double> positions;
    // A repeat starts again at `from`, not at 0. After 250 and 750, the 300 step reaches 1050,
    // which is 50 past the end, so the second pass stands at 250 + 50 = 300. Then 650 more gives
    // 950, and the last 100 overruns the final pass, which holds at the end, 1000.
    for (const double step : {0, 500, 300, 650, 100}) {
        player().advance(Duration(step));
        positions.push_back(channel->position().count());
    }
    EXPECT_THAT(positions, ElementsAre(250, 750, 300, 950, 1000));
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(player().stats().channels, 0);
}

TEST_F(Sounds, AsManyRepeatsAsAWholeNumberHoldsPlaysOnForAsLongAsItWill) {
    // Passes are repeats plus one, which would overflow here, so the count has to stay at the
    // largest int.
    const auto channel = movie().play("tune", {.repeats = std::numeric_limits<int>::max()});
    EXPECT_EQ(stand.speaker->started.at(1).passes, std::numeric_limits<int>::max());
    player().advance(Duration(3'600'000));
    EXPECT_TRUE(channel->playing());
}

TEST_F(Sounds, PeaksShowTheLoudnessAtThePositionTimesTheGain) {
    // Half right pan leaves the right side at full gain and halves the left: 0.5 * 1 and 0.5 *
    // 0.5. The first reading, at 300 ms, falls in the silent half, the second, at 700 ms, in the
    // loud one.
    const auto channel = movie().play("tune", {.mix = {.volume = 1, .pan = 0.5}});
    player().advance(Duration(300));
    EXPECT_EQ(channel->leftPeak(), 0);
    player().advance(Duration(400));
    EXPECT_DOUBLE_EQ(channel->rightPeak(), 0.5);
    EXPECT_DOUBLE_EQ(channel->leftPeak(), 0.25) << "panned right, the far side is turned down";
    channel->stop();
    EXPECT_EQ(channel->leftPeak(), 0);
}

TEST_F(Sounds, AStoppedChannelStaysWhereItWasAndItsVoiceEnds) {
    const auto channel = movie().play("tune");
    bool completed = false;
    channel->onComplete = [&] { completed = true; };
    player().advance(Duration(400));
    channel->stop();
    player().advance(Duration(2000));
    EXPECT_EQ(channel->position().count(), 400);
    EXPECT_THAT(stand.speaker->stopped, ElementsAre(1));
    EXPECT_FALSE(completed);
}

TEST_F(Sounds, ACompleteChannelSaysSoOnce) {
    int completions = 0;
    // The returned channel is not kept, yet its callback is still expected to run. 999 ms leaves
    // the sound 1 ms short of its end, and the next step lands exactly on it.
    movie().play("click")->onComplete = [&] { ++completions; };
    player().advance(Duration(999));
    EXPECT_EQ(completions, 0);
    player().advance(Duration(1));
    player().advance(Duration(1000));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(stand.speaker->stopped, ElementsAre()) << "a voice that ended by itself needs no stop";
}

TEST_F(Sounds, StoppingAllSoundsStopsEveryChannel) {
    const auto tune = movie().play("tune", {.repeats = 100});
    const auto click = movie().play("click");
    EXPECT_EQ(player().stats().channels, 2);
    player().stopAllSounds();
    EXPECT_FALSE(tune->playing());
    EXPECT_FALSE(click->playing());
    EXPECT_EQ(stand.speaker->stopped.size(), 2);
    EXPECT_THROW(movie().play("nothing"), std::runtime_error);
}

TEST_F(Sounds, AStreamIsAskedForBlocksAheadOfTheClockUntilItStops) {
    int requests = 0;
    const auto stream = movie().generate([&](std::span<StereoFrame> block) {
        ++requests;
        // Odd requests carry 0.125 on the right and even ones -0.25, so a block can be told by its
        // samples.
        std::ranges::fill(block, StereoFrame{.left = 0.5F, .right = requests % 2 == 0 ? -0.25F : 0.125F});
    });
    const auto blocksFor = [](double ms) {
        // Blocks are asked for whole, so a part of one rounds up.
        return static_cast<int>(std::ceil(ms * sampleRate / 1000 / Stream::blockFrames));
    };
    EXPECT_EQ(requests, blocksFor(300)) << "the device has enough to start with";
    player().advance(Duration(1000));
    EXPECT_EQ(requests, blocksFor(1300));
    EXPECT_EQ(stand.speaker->streamed.at(1).size(), static_cast<std::size_t>(requests * Stream::blockFrames));
    // This is the first frame of the second block, made by request 2, hence the even value.
    EXPECT_EQ(stand.speaker->streamed.at(1)[Stream::blockFrames].right, -0.25F);
    EXPECT_EQ(stream->position().count(), 1000);
    EXPECT_EQ(stream->leftPeak(), 0.5);
    EXPECT_EQ(stream->rightPeak(), 0.25);
    EXPECT_EQ(player().stats().channels, 1);

    player().stopAllSounds();
    const int made = requests;
    player().advance(Duration(1000));
    EXPECT_EQ(requests, made);
    EXPECT_EQ(stream->position().count(), 1000);
    EXPECT_THAT(stand.speaker->stopped, ElementsAre(1));
    EXPECT_EQ(player().stats().channels, 0);
}

} // namespace
