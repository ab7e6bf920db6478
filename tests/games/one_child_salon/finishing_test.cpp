/*
 * Plays the finishing level with its six tools, entered directly with a braid style already set.
 * Tools 1 to 4 are rubbed over a portrait layer of their own, one frame for each move until frame
 * 200, while tools 5 and 6 act with one click on the portrait. A finished tool lights the next, so
 * the tests wait for frame 2 of a tool before taking it. The remaining tests cover the progress
 * bar, the switch between tool and system pointer, and the cursor clip shared with the braiding
 * level.
 */
#include "braiding_library.h"

#include <gmock/gmock.h>

namespace one_child_salon::testing {
namespace {

using ::testing::ElementsAre;

class Finishing : public LaterLevels {
protected:
    /// The first four tools are in, and the first is lit.
    Finishing() {
        // Takes the place of a braiding level played before: the portrait's `hairMc` is then
        // expected on frame 4.
        state().hairNum = 4;
        enter("level4", 600 + 1200 + 100);
    }

    std::string tool(int number) { return "tool" + std::to_string(number); }
    std::string layer(int number) { return "modMc.mm" + std::to_string(number); }
    /// The tools that take a click now.
    std::vector<int> enabled() {
        // Looks at all six tools, so a test can show that no other tool takes a click besides the
        // one expected.
        std::vector<int> numbers;
        for (int number = 1; number <= 6; ++number)
            if (stand.part(tool(number)).pointerEnabled())
                numbers.push_back(number);
        return numbers;
    }
    /// Moves to and fro over the part, `moves` times, once there.
    void rubOver(std::string_view part, int moves) {
        // A move onto the part can itself count as a rub. Staying put when the pointer is already
        // inside keeps the number of counted moves equal to `moves`.
        if (!stand.shell().findPart(part)->bounds().contains(pointer))
            moveTo(part);
        // `pointer` is not updated here, so the positions alternate between one to the right and
        // one to the left of it, and the next call starts from the same place.
        for (int move = 0; move < moves; ++move)
            stand.player().pointerMove(pointer + Point{move % 2 == 0 ? 1.0 : -1.0, 0});
    }
    bool bannerIn() { return std::abs(stand.part("wellpan").x() - 645) < 0.5; }
};

TEST_F(Finishing, PlaysItsSixToolsInTheirOrderToTheFinalPage) {
    EXPECT_EQ(frameOf("modMc.hairMc"), 4);
    EXPECT_FALSE(shown(layer(5)));
    for (int number = 1; number <= 4; ++number) {
        ASSERT_TRUE(waitFor([&] { return frameOf(tool(number)) == 2; })) << number;
        EXPECT_THAT(enabled(), ElementsAre(number));
        tap(tool(number));
        // Tools 1 to 4 show as cursor frames 100 to 103, and tool 5 as 104.
        EXPECT_EQ(cursor(), 99 + number);
        EXPECT_THAT(enabled(), ElementsAre());
        stand.wait(800);
        EXPECT_NEAR(stand.part("modMc").scaleX(), 1.3, 1e-6) << "the portrait is zoomed in on for a rub";
        EXPECT_NEAR(stand.part("barMc2").x(), 45, 0.5);
        moveTo(layer(number));
        // Worked out from the frame already reached, since moving onto the layer may have counted:
        // at frame 2, 197 more moves lead to 199.
        rubOver(layer(number), 199 - frameOf(layer(number)));
        EXPECT_EQ(frameOf(layer(number)), 199);
        EXPECT_EQ(cursor(), 99 + number) << "one move short of the finished look";
        rubOver(layer(number), 1);
        EXPECT_EQ(cursor(), 1);
        EXPECT_EQ(frameOf(layer(number)), 200);
        EXPECT_EQ(frameOf("barMc2"), 200);
        EXPECT_EQ(frameOf(tool(number)), 4);
        EXPECT_TRUE(shown("dreamMc")) << "a bubble after each rub";
        stand.wait(800);
        EXPECT_NEAR(stand.part("modMc").scaleX(), 1, 1e-6);
    }
    ASSERT_TRUE(waitFor([&] { return frameOf("tool5") == 2; }));
    // The first tools have slid out to the left by the time tool 5 is lit.
    EXPECT_NEAR(stand.part("tool1").x(), -100, 0.5);
    stand.wait(800);
    tap("tool5");
    moveTo(Point{600, 500});
    press();
    release();
    EXPECT_EQ(cursor(), 104) << "a click off the portrait keeps the tool in hand";
    tap("modMc.hitmc");
    EXPECT_TRUE(shown(layer(5)));
    EXPECT_EQ(cursor(), 1);
    EXPECT_FALSE(seen("dreamMc")) << "tool 5 brings no bubble";
    stand.wait(600);
    EXPECT_THAT(enabled(), ElementsAre(6));
    tap("tool6");
    tap("modMc.hitmc");
    EXPECT_TRUE(shown(layer(6)));
    stand.wait(3500 + 1200 + 700);
    EXPECT_TRUE(bannerIn());
    tap("nxt002");
    EXPECT_EQ(stand.shell().label(), "finalPage");
    EXPECT_TRUE(shown(layer(6))) << "the portrait stays as the level left it";
}

TEST_F(Finishing, ARubToolActsOnItsOwnLayerAloneAndTheBarStartsOverWithEach) {
    tap(tool(1));
    rubOver(layer(2), 20);
    EXPECT_EQ(frameOf(layer(2)), 1);
    EXPECT_EQ(frameOf("barMc2"), 1);
    // More moves than the layer has frames, to show that it stops at 200.
    rubOver(layer(1), 300);
    EXPECT_EQ(frameOf(layer(1)), 200);
    ASSERT_TRUE(waitFor([&] { return frameOf(tool(2)) == 2; }));
    tap(tool(2));
    EXPECT_EQ(frameOf("barMc2"), 1);
}

TEST_F(Finishing, TheSystemPointerShowsInPlaceOfTheToolOverTheButtons) {
    tap(tool(1));
    for (const char* button : {"snd_mc", "snd_mc1", "menuBtn1"}) {
        moveTo(button);
        EXPECT_FALSE(shown("dragMc")) << button;
        EXPECT_TRUE(stand.player().pointerShown()) << button;
        // Layer 3 is not tool 1's own, so it serves only as a place away from the buttons.
        moveTo(layer(3));
        EXPECT_TRUE(shown("dragMc")) << button;
        EXPECT_FALSE(stand.player().pointerShown()) << button;
    }
}

TEST_F(Finishing, AToolTakenAfterTheLevelWasLeftWithItHiddenIsSeen) {
    tap(tool(1));
    moveTo("menuBtn1");
    ASSERT_FALSE(shown("dragMc"));
    // Straight to the braiding, whose cursor is the same clip.
    enter("level2", 800 + 1300 + 900);
    chooseStyle(1);
    EXPECT_TRUE(shown("dragMc"));
}

} // namespace
} // namespace one_child_salon::testing
