/*
 * Plays the braiding level from the style chooser to the closing banner and reads its progress off
 * clip frames. The fixture enters "level2" and waits until the chooser can be used; a test then
 * confirms a style, draws strokes through the guide's three zones and compares frames of `arrowMc`
 * (the guide) and `hairMc.hair2` (the braid) with the rows from `braidStyle`. Those rows are
 * checked against literal values by a plain test that needs no stand. Steps between strokes come
 * by time, so the tests wait for them before going on.
 */
#include "braiding_library.h"

#include "one_child_salon/braiding.h"

#include <gmock/gmock.h>

#include <numeric>

namespace one_child_salon::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

class Braiding : public LaterLevels {
protected:
    /// The chooser is in and its pictures flashed in.
    Braiding() { enter("level2", 800 + 1300 + 900); }

    // The banner comes to rest at x 645, so a test that needs its buttons waits until this falls
    // below 646.
    double bannerX() { return stand.part("wellpan").x(); }
    // Frame 1 is the hair before any stroke, and the first complete stroke brings frame 2.
    int braid() { return frameOf("hairMc.hair2"); }
    /// Braids every stroke of the style chosen, noting the guide frame of each and whether a bubble popped up.
    void braidAll(std::vector<int>& guides, std::vector<int>& bubbles) {
        // Frame 1 of `arrowMc` means no guide. After the last stroke the cursor goes back to 1 and
        // no guide comes, so the wait runs out and ends the loop without knowing the style's
        // stroke count.
        for (int stroke = 1; waitFor([&] { return cursor() == braidingCursor && frameOf("arrowMc") > 1; }, 1000);
             ++stroke) {
            guides.push_back(frameOf("arrowMc"));
            // Read before the stroke, so a bubble still open from an earlier stroke is not noted a
            // second time.
            const bool bubbleBefore = shown("dreamMc");
            strokeOnce();
            if (!bubbleBefore && shown("dreamMc"))
                bubbles.push_back(stroke);
            // The next guide has this wait and then the loop's own limit to come in; a longer
            // pause in the level would end the loop early.
            stand.wait(2600);
        }
    }
};

class EachStyle : public Braiding, public ::testing::WithParamInterface<int> {};

TEST_P(EachStyle, ShowsItsGuidesInTurnAndEndsOnItsFinalBraidWithItsBubbles) {
    const int style = GetParam();
    const BraidStyle& row = braidStyle(style);
    chooseStyle(style);
    EXPECT_EQ(frameOf("hairMc.hair1"), style);
    std::vector<int> guides;
    std::vector<int> bubbles;
    braidAll(guides, bubbles);
    std::vector<int> expected(static_cast<std::size_t>(row.strokes));
    // An offset of 1 with three strokes would give guides 2, 3 and 4. The offset has to be at
    // least 1, because `braidAll` takes frame 1 for no guide.
    std::iota(expected.begin(), expected.end(), row.guideOffset + 1);
    EXPECT_THAT(guides, ElementsAreArray(expected));
    EXPECT_EQ(bubbles, row.bubbles);
    EXPECT_EQ(braid(), row.finalFrame());
    EXPECT_EQ(cursor(), 1);
    EXPECT_TRUE(stand.player().pointerShown());
    EXPECT_NEAR(bannerX(), 645, 0.5);
    EXPECT_EQ(state().hairNum, style);
}

// The end of the range is left out, so this runs styles 1 to 6.
INSTANTIATE_TEST_SUITE_P(Braiding, EachStyle, ::testing::Range(1, 7));

TEST(BraidStyles, EndOnTheBraidPicturesThatTheLaterScreensShow) {
    // Indexed by style less one: style 5, for example, has to end on frame 10.
    const std::vector<int> finals{12, 18, 20, 14, 10, 16};
    for (int style = 1; style <= 6; ++style) {
        EXPECT_EQ(braidStyle(style).finalFrame(), finals.at(static_cast<std::size_t>(style - 1))) << style;
        // No style may list its last stroke among its bubbles.
        EXPECT_THAT(braidStyle(style).bubbles, Not(Contains(braidStyle(style).strokes))) << style;
    }
    // The guides of one style follow those of the one before, one frame between them.
    for (int style = 2; style <= 6; ++style)
        EXPECT_EQ(braidStyle(style).guideOffset, braidStyle(style - 1).guideOffset + braidStyle(style - 1).strokes + 1);
}

/// A gesture, and the stroke's state after it.
struct Gesture {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string what;
    // Either "press", "release" or the name of a zone inside `arrowMc`.
    std::vector<std::string> moves;
    // 0 when no press is held, 1 after a press with no zone counted yet, 4 once the third zone is
    // crossed.
    int state;
};

class StrokeZones : public Braiding, public ::testing::WithParamInterface<Gesture> {};

TEST_P(StrokeZones, AreCrossedInOrderInOnePress) {
    chooseStyle(1);
    for (const std::string& move : GetParam().moves) {
        if (move == "press")
            press();
        else if (move == "release")
            release();
        else
            moveTo("arrowMc." + move);
    }
    EXPECT_EQ(state().starthit1, GetParam().state);
    // Only a completed stroke moves the braid on; a broken one leaves it at frame 1.
    EXPECT_EQ(braid(), GetParam().state == 4 ? 2 : 1);
}

// In backAndOn the early hit3 is passed over and the return to hit1 takes nothing back, so the
// last hit3 still completes the stroke. In pressedAgain the second press starts from 1 again, so
// hit3 alone counts for nothing.
INSTANTIATE_TEST_SUITE_P(Braiding, StrokeZones,
                         ::testing::Values(Gesture{"noPress", {"hit1", "hit2", "hit3"}, 0},
                                           Gesture{"inOrder", {"press", "hit1", "hit2", "hit3"}, 4},
                                           Gesture{"outOfOrder", {"press", "hit2", "hit3"}, 1},
                                           Gesture{"backAndOn", {"press", "hit1", "hit3", "hit2", "hit1", "hit3"}, 4},
                                           Gesture{"releasedHalfWay", {"press", "hit1", "hit2", "release", "hit3"}, 0},
                                           Gesture{"pressedAgain", {"press", "hit1", "hit2", "press", "hit3"}, 1}),
                         [](const auto& info) { return info.param.what; });

TEST_F(Braiding, APressHeldFromTheStrokeBeforeDoesNotCountAndTheWaitBetweenTakesNothing) {
    chooseStyle(1);
    // Kept as points, so the move made between two strokes does not have to look up a zone at that
    // moment.
    const std::vector<Point> zones{middle("arrowMc.hit1"), middle("arrowMc.hit2"), middle("arrowMc.hit3")};
    press();
    for (const Point zone : zones)
        moveTo(zone);
    EXPECT_EQ(braid(), 2);
    // Empties the list, so the check below hears only what follows the first stroke.
    heard();
    release();
    press();
    moveTo(zones[0]);
    EXPECT_THAT(heard(), Not(Contains("btns"))) << "between strokes a press plays nothing";
    // Frame 3 is style 1's second guide. The press now held was made before it came, so crossing
    // the remaining zones must leave the braid at 2.
    ASSERT_TRUE(waitFor([&] { return frameOf("arrowMc") == 3; }));
    moveTo(zones[1]);
    moveTo(zones[2]);
    release();
    EXPECT_EQ(braid(), 2);
}

TEST_F(Braiding, APageChangeHidesTheTickButOkTakesThePickedStyleAndThenNothingMore) {
    tap("selectMc.hair2");
    EXPECT_TRUE(shown("selectMc.hair2.tick"));
    EXPECT_FALSE(shown("selectMc.hair1.tick"));
    EXPECT_TRUE(shown("okBtn"));
    tap("a3_1");
    EXPECT_EQ(frameOf("selectMc"), 2);
    EXPECT_FALSE(shown("selectMc.hair5.tick"));
    EXPECT_FALSE(stand.part("a3_1").pointerEnabled());
    EXPECT_TRUE(stand.part("a3_2").pointerEnabled());
    heard();
    // Of these four taps only the first may sound. Style 5 is on the page now showing, so a
    // chooser still listening would change the pick from 2 to 5.
    tap("okBtn");
    tap("okBtn");
    tap("selectMc.hair5");
    tap("a3_2");
    EXPECT_THAT(heard(), Contains("btns").Times(1)) << "OK answers once, and the chooser takes no more presses";
    EXPECT_EQ(state().hairNum, 2);
    EXPECT_EQ(frameOf("selectMc"), 2);
    ASSERT_TRUE(waitFor([&] { return seen("next001"); }));
    EXPECT_EQ(frameOf("hairMc.hair1"), 2);
    stand.wait(800);
    tap("next001");
    tap("next001");
    EXPECT_THAT(heard(), Contains("btns").Times(1)) << "the instruction's button answers once";
}

TEST_F(Braiding, BraidingAgainOpensTheChooserAnewWithTheBraidUndone) {
    chooseStyle(5);
    std::vector<int> guides;
    std::vector<int> bubbles;
    braidAll(guides, bubbles);
    ASSERT_TRUE(waitFor([&] { return bannerX() < 646; }));
    tap("tryBtn");
    EXPECT_EQ(stand.shell().label(), "level2");
    stand.wait(3000);
    EXPECT_TRUE(shown("selectMc"));
    EXPECT_EQ(frameOf("selectMc"), 1);
    EXPECT_FALSE(shown("okBtn"));
    EXPECT_EQ(braid(), 1);
    // The earlier choice stays in the state until another style is confirmed.
    EXPECT_EQ(state().hairNum, 5);
    EXPECT_TRUE(stand.part("a3_1").pointerEnabled());
    chooseStyle(3);
    strokeOnce();
    // One stroke gives frame 2 again, so the new braid does not build on the finished one.
    EXPECT_EQ(braid(), 2);
}

TEST_F(Braiding, LeavingByTheMenuBetweenStrokesLeavesNoToolAndNoStep) {
    chooseStyle(2);
    strokeOnce();
    tap("menuBtn");
    EXPECT_EQ(stand.shell().label(), "selectionpage");
    EXPECT_TRUE(stand.player().pointerShown());
    // Back at once: the stroke still pending from the visit before does not come.
    enter("level2", 1000);
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(frameOf("arrowMc"), 1);
}

} // namespace
} // namespace one_child_salon::testing
