/*
 * Plays silent one-second sounds on a test player and advances its clock by ticks, so positions
 * and endings come without real waiting. SoundManager registers sounds and music by name and holds
 * the switches over them; an ExtSound wraps one sound with its volume, mute and loop. The tests
 * read the effect of these from the channel of the latest play.
 */
#include "game_engine/sound/sound_loader.h"
#include "game_engine/sound/sound_manager.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;

/// A silent library sound a second long.
runtime::SoundPtr second(const std::string& name) {
    // The decoder ignores the bytes it is given and returns zeros, so empty Bytes are enough.
    return std::make_shared<const runtime::Sound>(name, runtime::sampleRate, runtime::Bytes{}, [](const auto&) {
        return runtime::Samples{.channels = 1, .values = std::vector<std::int16_t>(runtime::sampleRate)};
    });
}

struct SoundStand : Stand {
    SoundManager& sounds = SoundManager::singleton(movie());
    // Cut down to whole ticks, so a play may stand slightly short of the time asked for.
    void seconds(double count) { ticks(static_cast<int>(count * runtime::ticksPerSecond)); }
    std::shared_ptr<ExtSound> effect(const std::string& name) {
        sounds.addSound(second(name));
        return sounds.getSound(name);
    }
    // The volume that reaches the mixer, with mute and a play's own volume applied, whereas
    // ExtSound's volume is the base setting. The sound must have been played before, since this
    // reads its channel.
    double heard(const ExtSound& sound) const { return sound.channel()->mix().volume; }
};

TEST(ExtSound, APlaysOwnVolumeEndsWithThePlay) {
    SoundStand stand;
    auto click = stand.effect("Click");
    stand.sounds.playSound("Click", 0.5);
    EXPECT_EQ(stand.heard(*click), 0.5);
    // Longer than the one-second sound, so the play ends by itself, without a stop.
    stand.seconds(1.5);
    EXPECT_FALSE(click->playing());
    EXPECT_EQ(click->volume(), 1) << "back after the play completed";
}

TEST(ExtSound, APlaysOwnVolumeNeverTakesTheBaseVolumeAway) {
    SoundStand stand;
    auto click = stand.effect("Click");
    click->volume(0.8);
    click->mute(true);
    click->play(PlayProperties{.volume = 0.5});
    EXPECT_EQ(stand.heard(*click), 0) << "muted, it stays silent";
    click->stop();
    click->mute(false);
    EXPECT_EQ(click->volume(), 0.8) << "while muted";

    click->play(PlayProperties{.volume = 0.5, .overlap = true});
    // This play starts while the first one's 0.5 is in force. If it took that for the base volume,
    // the stop would bring back 0.5 and not 0.8.
    click->play(PlayProperties{.volume = 0.3, .overlap = true});
    EXPECT_EQ(stand.heard(*click), 0.3);
    click->stop();
    EXPECT_EQ(click->volume(), 0.8) << "overlapping";
}

TEST(ExtSound, AMutedSoundGivenAVolumePlaysAtItOnceUnmuted) {
    SoundStand stand;
    auto click = stand.effect("Click");
    click->mute(true);
    click->volume(0.3);
    click->play();
    EXPECT_EQ(stand.heard(*click), 0);
    // Unmuting reaches the play already running, with the volume that was set while it was silent.
    click->mute(false);
    EXPECT_EQ(stand.heard(*click), 0.3);
}

TEST(ExtSound, PauseResumesAndStopStartsOver) {
    SoundStand stand;
    auto click = stand.effect("Click");
    click->play();
    stand.seconds(0.5);
    click->pause();
    EXPECT_TRUE(click->paused());
    // After a pause the same call goes on from 500 ms; after a stop it begins at 0.
    click->play();
    EXPECT_NEAR(click->channel()->position().count(), 500, 1);
    click->stop();
    click->play();
    EXPECT_EQ(click->channel()->position().count(), 0);
}

TEST(ExtSound, OverlappingPlaysLeaveTheOlderToItsEnd) {
    SoundStand stand;
    auto click = stand.effect("Click");
    click->play();
    // Taken before the overlapping play, because channel then gives the newer one.
    const runtime::Channel* older = click->channel();
    stand.seconds(0.25);
    stand.sounds.playSound("Click", -1, true);
    // Stops only the latest play. The older one is a quarter of a second in and keeps running.
    click->stop();
    EXPECT_TRUE(older->playing());
    EXPECT_FALSE(click->channel()->playing());
}

TEST(ExtSound, LoopingRestartsFromTheBeginningAndGoesOn) {
    SoundStand stand;
    auto click = stand.effect("Click");
    click->play();
    stand.seconds(0.5);
    stand.sounds.loopSound("Click");
    EXPECT_EQ(click->channel()->position().count(), 0);
    // Two and a quarter rounds of a one-second sound: two restarts, then about 250 ms into the
    // third round.
    stand.seconds(2.25);
    EXPECT_TRUE(click->playing());
    // Each restart comes at the first tick after the end.
    EXPECT_NEAR(click->channel()->position().count(), 250, 100);
    click->stop();
    EXPECT_FALSE(click->loop()) << "the loop was lent to that play";
}

TEST(SoundManager, TheSoundsSwitchHoldsOverTemporaryMutes) {
    SoundStand stand;
    auto click = stand.effect("Click");
    stand.sounds.sounds_on(false);
    // The sound starts even with the switch off, only muted, so turning the switch on makes this
    // same play audible.
    stand.sounds.playSound("Click");
    EXPECT_TRUE(click->mute());
    stand.sounds.muteSounds();
    // Lifts only the temporary mute; the switch is still off and keeps the sound muted.
    stand.sounds.unMuteSounds();
    EXPECT_TRUE(click->mute());
    stand.sounds.sounds_on(true);
    EXPECT_FALSE(click->mute());
    EXPECT_EQ(stand.heard(*click), 1);
}

TEST(SoundManager, MusicTracks) {
    SoundStand stand;
    stand.sounds.addMusic(second("Music"));
    stand.sounds.addSound(second("Click"));
    stand.sounds.music("Music");
    auto music = stand.sounds.getMusic("Music");
    stand.seconds(0.5);
    stand.sounds.music("Music");
    // An unknown track leaves the current one playing and, as the console check at the end shows,
    // writes no warning.
    stand.sounds.music("Nothing");
    EXPECT_NEAR(music->channel()->position().count(), 500, 50) << "the current track does not start again";
    stand.sounds.stopAllSounds();
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(music->volume(), 1);
    // By now 1.5 seconds have passed for a one-second track, so only a loop can keep it playing.
    stand.seconds(1);
    EXPECT_TRUE(music->playing()) << "it loops";
    // Music and sounds are registered apart, so a track's name is unknown to playSound.
    stand.sounds.playSound("Music");
    EXPECT_EQ(stand.console->lines,
              std::vector<std::string>{R"([SoundManager] Warning: Attempted to play an unregistered sound "Music")"});
}

TEST(SoundManager, RegisteringTheCurrentTrackAgainLeavesOneTrackThatTheSwitchesReach) {
    SoundStand stand;
    stand.sounds.addMusic(second("Music"));
    stand.sounds.music("Music");
    // Keeps the first track alive after its replacement, so that the test can see it was stopped.
    auto old = stand.sounds.getMusic("Music");
    stand.sounds.addMusic(second("Music"));
    auto replacement = stand.sounds.getMusic("Music");
    EXPECT_FALSE(old->playing());
    EXPECT_TRUE(replacement->playing());
    stand.sounds.music_on(false);
    EXPECT_EQ(stand.heard(*replacement), 0);
    EXPECT_FALSE(old->channel()->playing());
}

TEST(SoundManager, OneLevelOfWarningModeIsSaved) {
    SoundStand stand;
    stand.sounds.removeWarning();
    // The second call saves the mode that the first one set, which is off. Resuming therefore
    // restores off, and the unregistered sound below brings no warning.
    stand.sounds.removeWarning();
    stand.sounds.resumeWarning();
    stand.sounds.playSound("Nothing");
    EXPECT_TRUE(stand.console->lines.empty());
}

class GameSounds : public SoundLoader {
public:
    // An entry is a sound with an optional volume and carries no mark for music; MenuMusic and
    // Click end up in different registries all the same. The null entry must be passed over
    // without a fault.
    GameSounds() { list = {{second("Music")}, {second("MenuMusic"), 0.4}, {second("Click"), 0.6}, {nullptr}}; }
};

TEST(SoundLoader, RegistersItsListWhenCreated) {
    SoundStand stand;
    stand.placed<GameSounds>();
    // Placing the loader registers nothing yet; that happens with the next tick.
    EXPECT_FALSE(stand.sounds.isRegistered("Click"));
    stand.ticks(1);
    EXPECT_EQ(stand.sounds.getSound("Click")->volume(), 0.6);
    // Of the two tracks the first in the list becomes the current one and loops, while the other
    // is only registered.
    EXPECT_EQ(stand.sounds.music(), "Music");
    EXPECT_FALSE(stand.sounds.getMusic("MenuMusic")->playing());
    EXPECT_EQ(stand.sounds.getMusic("MenuMusic")->volume(), 0.4);
    EXPECT_TRUE(stand.sounds.getMusic("Music")->loop());
}

} // namespace
} // namespace game_engine
