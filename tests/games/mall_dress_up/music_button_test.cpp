/*
 * Checks the music button through its own state and through the voices that the recorder collects.
 * Each start or resumption of the tune adds a voice with the frame it began at, so the list of
 * first frames tells a fresh start from a continuation.
 */
#include "mall_library.h"

#include "mall_dress_up/music_button.h"

#include <gmock/gmock.h>

namespace mall_dress_up::testing {
namespace {

using ::testing::ElementsAre;

class MusicButton : public MallGame {
protected:
    MusicButton() : MallGame(true) {}

    playPauseButton_139& button() { return dynamic_cast<playPauseButton_139&>(at("soundButton")); }
    /// The tune's voices so far, by their first frame.
    std::vector<std::int64_t> tunes() {
        // Voices that have stopped are still listed, so the result is a history of starts and not
        // what sounds now.
        std::vector<std::int64_t> starts;
        for (const auto& [id, voice] : stand.recorder->voices)
            starts.push_back(voice.firstFrame);
        return starts;
    }
    // The pause sign shows while the tune plays, and the play sign while it is paused.
    bool pauseShown() { return at("soundButton.pauseit").visible(); }
};

TEST_F(MusicButton, TheTunePlaysFaintlyFromTheTitleOnAndOnlyOnce) {
    EXPECT_DOUBLE_EQ(button().alpha(), 0.1);
    EXPECT_DOUBLE_EQ(button().y(), 100);
    EXPECT_TRUE(button().buttonMode());
    ASSERT_THAT(tunes(), ElementsAre(0));
    EXPECT_DOUBLE_EQ(stand.recorder->voices.begin()->second.mix.volume, 0.1);
    EXPECT_TRUE(button().playing());
    EXPECT_TRUE(pauseShown());
    EXPECT_FALSE(at("soundButton.playit").visible());
    shopWith(1);
    enterMall(2);
    EXPECT_THAT(tunes(), ElementsAre(0)) << "the same button, playing on, on every screen";
}

// Sound runs at 44.1 frames a millisecond, so a pause at 400 ms resumes at frame 17640. The 300 ms
// of silence do not count. The last 0 is the tune beginning again within the next 700 ms.
TEST_F(MusicButton, APressPausesAndTheNextGoesOnWhereItPausedAndTheEndStartsItAgainFromTheTop) {
    wait(400);
    tap("soundButton");
    EXPECT_FALSE(button().playing());
    EXPECT_FALSE(pauseShown());
    wait(300);
    tap("soundButton");
    EXPECT_TRUE(button().playing());
    wait(700);
    EXPECT_THAT(tunes(), ElementsAre(0, 400 * 441 / 10, 0));
}

TEST_F(MusicButton, NeutralizedItTakesNoPressAndStopsNothing) {
    button().neutralize();
    tap("soundButton");
    EXPECT_TRUE(button().playing());
    button().initialize();
    button().initialize();
    EXPECT_THAT(tunes(), ElementsAre(0, 0)) << "each later initialize starts the tune again";
}

} // namespace
} // namespace mall_dress_up::testing
