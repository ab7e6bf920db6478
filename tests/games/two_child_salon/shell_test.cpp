/*
 * Checks the pages around the salons: the start page with its sound toggles, the chooser with its
 * two cards, and the final page. Presses go through the parts a player would use, while jumps and
 * direct calls replace the playing of whole salons. The doneness of girl and boy is kept by the
 * timeline across pages until replay clears it, and the cards are read against it.
 */
#include "salon_library.h"

#include <gmock/gmock.h>

namespace two_child_salon::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Shell : public Salon {
protected:
    // Needs the start page to have just opened: the play button takes no press until the title has
    // come, and the chooser then gets its own time to settle.
    void toChooser() {
        stand.wait(1800);
        tap("playbut");
        stand.wait(1000);
    }
};

TEST_F(Shell, EveryStartPageIsSilentWithBothTogglesOffWhateverTheyShowedBefore) {
    EXPECT_EQ(salon().label(), "startPage");
    // Both toggles start off, so these taps turn them on and the music begins; without them the
    // silence after replay would prove nothing.
    tap("snd_mc.snd1_mc");
    tap("snd_mc1.snd1_mc1");
    EXPECT_THAT(stand.recorder->playing(), ElementsAre("bg1"));
    stand.shell().go("finalPage");
    stand.wait(1000);
    tap("replayBut");
    EXPECT_EQ(salon().label(), "startPage");
    EXPECT_EQ(frameOf("snd_mc"), 2);
    EXPECT_EQ(frameOf("snd_mc1"), 2);
    EXPECT_THAT(stand.recorder->playing(), IsEmpty());
    stand.wait(1800);
    tap("playbut");
    EXPECT_THAT(stand.recorder->playing(), IsEmpty()) << "the click is silent with effects off";
}

TEST_F(Shell, ThePlayButtonTakesNoTapUntilTheTitleHasCome) {
    stand.wait(650);
    EXPECT_FALSE(shown("playbut"));
    tap("playbut");
    EXPECT_EQ(salon().label(), "startPage");
    // Makes 1850 ms in all, just over the 1800 that the other tests allow for the title.
    stand.wait(1200);
    tap("playbut");
    EXPECT_EQ(salon().label(), "selectPage");
}

TEST_F(Shell, TheBoyOpensOnlyOnceTheGirlsBraidsAreDoneAndReplayLocksHimAgain) {
    toChooser();
    EXPECT_TRUE(shown("iconMc1"));
    EXPECT_FALSE(shown("iconMc2"));
    tap("arrowClip1");
    stand.wait(1000);
    EXPECT_TRUE(shown("iconMc2"));
    // Frame 2 is the locked card and frame 1 the open one.
    EXPECT_EQ(frameOf("iconMc2"), 2);
    tap("iconMc2");
    EXPECT_EQ(salon().label(), "selectPage") << "a locked card takes no press";

    // Her braids' banner leads back here.
    stand.shell().go("level3");
    // Brings up the banner directly in place of playing the braids; its button is what leads back
    // to the chooser.
    stand.shell().call("funC20");
    stand.wait(1000);
    tap("nextbutM3");
    ASSERT_EQ(salon().label(), "selectPage");
    stand.wait(1000);
    EXPECT_TRUE(salon().girlDone());
    EXPECT_TRUE(shown("iconMc2"));
    EXPECT_EQ(frameOf("iconMc2"), 1);
    EXPECT_FALSE(shown("arrowClip1"));
    tap("arrowClip2");
    stand.wait(1000);
    EXPECT_EQ(frameOf("iconMc1"), 3) << "the girl shows she is done, and can be played again";
    EXPECT_TRUE(shown("iconMc1"));
    tap("arrowClip1");
    stand.wait(1000);
    tap("iconMc2");
    EXPECT_EQ(salon().label(), "level2");

    // The boy's banner leads on to the final page.
    stand.shell().call("funO101");
    stand.wait(1000);
    tap("nextbutM1");
    ASSERT_EQ(salon().label(), "finalPage");
    EXPECT_TRUE(salon().boyDone());
    stand.wait(1000);
    tap("replayBut");
    EXPECT_FALSE(salon().girlDone());
    toChooser();
    // Locked again, so replay has reached the card and not only the flag.
    EXPECT_EQ(frameOf("iconMc2"), 2);
    EXPECT_FALSE(shown("iconMc2"));
}

TEST_F(Shell, TheFinalPageShowsTheBoysFinishedSceneAndSavesItUnderTheGamesTitle) {
    // Reached by a jump, with no salon played, so the finished look cannot come from earlier
    // turns.
    stand.shell().go("finalPage");
    EXPECT_TRUE(shown("bgMc.mq1"));
    EXPECT_TRUE(shown("bgMc.toolMc18"));
    EXPECT_FALSE(shown("bgMc.toolMc7"));
    stand.wait(1000);
    tap("saveBut");
    tap("saveBut");
    EXPECT_THAT(stand.recorder->saved, ElementsAre("Cobbleway.jpg", "Cobbleway.jpg"));
    // Each press draws the scene anew.
    ASSERT_EQ(stand.recorder->drawn.size(), 2U);
    EXPECT_EQ(stand.recorder->drawn[0].first, (Size{800, 480}));
}

} // namespace
} // namespace two_child_salon::testing
