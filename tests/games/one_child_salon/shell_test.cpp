/*
 * Drives the salon's start page, chooser and final page by tapping named parts, then checks screen
 * labels, part frames and what the recorder wrote down. Tests reach the chooser through toChooser,
 * or jump with go when only the target screen matters. Progress and style live in salon().state(),
 * so tests write them before entering the screen that shows them. Music starts switched off, so a
 * test about tunes taps the music toggle first.
 */
#include "salon_library.h"

#include <gmock/gmock.h>

namespace one_child_salon::testing {
namespace {

class Shell : public Salon {
protected:
    // The 1300 ms give the start page time to bring in playBut, which takes no press before it
    // shows. A failed ASSERT leaves only this helper, so the calling test would run on.
    void toChooser() {
        stand.wait(1300);
        tap("playBut");
        ASSERT_EQ(salon().label(), "selectionpage");
    }
};

TEST_F(Shell, TheTitleComesSilentlyWithEffectsOnAndPlayWaitsForIt) {
    EXPECT_EQ(salon().label(), "startPage");
    EXPECT_FALSE(shown("playBut"));
    EXPECT_FALSE(shown("title"));
    tap("playBut");
    EXPECT_EQ(salon().label(), "startPage");
    stand.wait(250);
    EXPECT_TRUE(shown("playBut"));
    EXPECT_TRUE(shown("modelMc"));
    // Frame 2 is a toggle's off state and frame 1 its on state: music starts off here, effects on.
    EXPECT_EQ(frameOf("snd_mc"), 2);
    EXPECT_EQ(frameOf("snd_mc1"), 1);
    EXPECT_EQ(stand.part("snd_mc").y(), 100);
    EXPECT_TRUE(stand.recorder->playing().empty());
}

/// What the chooser offers at each progress: the buttons' frames while they slide in and once they are in.
struct Progress {
    int levelNum;
    std::pair<int, int> sliding;
    std::pair<int, int> in;
    bool braidingOpen;
};

class Chooser : public Shell, public ::testing::WithParamInterface<Progress> {};

TEST_P(Chooser, ShowsTheLockStatesAndTakesNoClickUntilTheButtonsAreIn) {
    const Progress progress = GetParam();
    toChooser();
    // The chooser was already entered with the old progress, so LevelNum is set first and the
    // screen is then entered again by way of level1.
    salon().state().LevelNum = progress.levelNum;
    stand.shell().go("level1");
    tap("menuBtn");
    ASSERT_EQ(salon().label(), "selectionpage");
    EXPECT_EQ(std::pair(frameOf("level1Mc"), frameOf("level2Mc")), progress.sliding);
    stand.wait(1500);
    tap("level1Mc");
    tap("level2Mc");
    EXPECT_EQ(salon().label(), "selectionpage") << "nothing takes a click while they slide in";
    stand.wait(200);
    EXPECT_EQ(std::pair(frameOf("level1Mc"), frameOf("level2Mc")), progress.in);
    const auto& braiding = stand.part("level2Mc");
    EXPECT_EQ(braiding.pointerEnabled() && braiding.buttonMode(), progress.braidingOpen);
    if (!progress.braidingOpen) {
        tap("level2Mc");
        EXPECT_EQ(salon().label(), "selectionpage");
    }
    tap("level1Mc");
    EXPECT_EQ(salon().label(), "level1") << "the care level can always be played, again once done";
}

// With LevelNum 1 the care button stays on frame 3 throughout, while the braiding button slides in
// on frame 1 and changes to frame 2 once it can be clicked.
INSTANTIATE_TEST_SUITE_P(Shell, Chooser,
                         ::testing::Values(Progress{0, {1, 1}, {2, 1}, false}, Progress{1, {3, 1}, {3, 2}, true},
                                           Progress{2, {3, 3}, {3, 3}, true}));

TEST_F(Shell, TheLevelChoiceStartsTheLevelMusicAndTheCareLevelsMenuButtonTheMenuMusic) {
    toChooser();
    tap("snd_mc.snd1_mc");
    EXPECT_TRUE(playing("bg1"));
    stand.wait(1700);
    tap("level1Mc");
    ASSERT_EQ(salon().label(), "level1");
    EXPECT_TRUE(playing("bg2"));
    EXPECT_FALSE(playing("bg1"));
    tap("menuBtn");
    EXPECT_EQ(salon().label(), "selectionpage");
    EXPECT_TRUE(playing("bg1"));
    EXPECT_FALSE(playing("bg2"));
}

TEST_F(Shell, TheFinalPagesMenuButtonLeadsToTheChooserWithTheMenuMusicPlayingOn) {
    tap("snd_mc.snd1_mc");
    stand.shell().go("level4");
    stand.shell().go("finalPage");
    ASSERT_TRUE(playing("bg1"));
    // A tune stopped and started again would look the same by name, so the number of stopped
    // voices must stay equal too.
    const std::size_t stops = stand.recorder->stopped.size();
    tap("menuBtn1");
    EXPECT_EQ(salon().label(), "selectionpage");
    EXPECT_TRUE(playing("bg1"));
    EXPECT_EQ(stand.recorder->stopped.size(), stops) << "the menu music is not started again";
}

TEST_F(Shell, TheFinalPageShowsTheStoredStyleAndAccessoriesAndSavesAndPrintsThePortrait) {
    salon().state().hairNum = 3;
    salon().state().chNum = {2, 7, 7, 5, 7, 1};
    stand.shell().go("finalPage");
    EXPECT_EQ(salon().state().LevelNum, 2);
    EXPECT_EQ(frameOf("hairMc.hair1"), 3);
    EXPECT_EQ(frameOf("hairMc.hair2"), 20);
    EXPECT_EQ(frameOf("opt1"), 2);
    EXPECT_EQ(frameOf("opt2"), 7);
    EXPECT_EQ(frameOf("opt6"), 1);
    EXPECT_EQ(stand.part("modMc").x(), 280);
    EXPECT_EQ(stand.part("hairMc").mask(), stand.shell().findPart("mas"));
    // Cleared so that the count below covers the save alone.
    stand.recorder->drawn.clear();
    tap("saveBut");
    EXPECT_THAT(stand.recorder->saved, ::testing::ElementsAre("Tinselmoor.jpg"));
    ASSERT_EQ(stand.recorder->drawn.size(), 1U);
    EXPECT_EQ(stand.recorder->drawn.front().first, (Size{800, 480}));
    tap("printBut");
    EXPECT_EQ(stand.recorder->pagesSent, 0) << "a declined print dialog prints nothing";
    // While page is unset, Recorder::start returns null. With a page it hands out a job, and
    // pagesSent rises once per job sent, however many pages were added.
    stand.recorder->page = Size{595, 842};
    tap("printBut");
    EXPECT_EQ(stand.recorder->pagesSent, 1);
    tap("replayBut");
    EXPECT_EQ(salon().label(), "startPage");
    EXPECT_EQ(salon().state().LevelNum, 0);
    EXPECT_EQ(salon().state().hairNum, 0);
    EXPECT_EQ(salon().state().chNum.at(0), 7);
}

} // namespace
} // namespace one_child_salon::testing
