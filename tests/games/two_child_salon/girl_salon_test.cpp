#include "salon_library.h"

#include <gmock/gmock.h>

namespace two_child_salon::testing {
namespace {

/// One use of a tool: where it comes from, the tool in hand, and what the player does with it.
struct Turn {
    enum Act { drop, rub, pressZone, trace };
    /// The icon to pick on its ready frame; none for a tool handed over or a marker pressed.
    std::string_view icon;
    int ready = 2;
    int inHand = 1;
    Act act = drop;
    std::string_view target;
};

// The girl's whole salon, in the order it lights.
const std::vector<Turn> girlsSalon{
    {"iconW", 2, 27, Turn::drop, "arrMc.hitEc1"}, // towel
    {"toolSc1", 2, 28, Turn::drop, "oilKc"},      // oil
    {"", 0, 29, Turn::rub, "oilKc1"},             // massage, handed over by the oil
    {"iconW", 5, 30, Turn::drop, "arrMc.hitEc2"}, // cover, after a wait
    {"", 0, 1, Turn::pressZone, "arrMc.hitEc3"},  // cover off
    {"toolSc7", 2, 31, Turn::rub, "waterWc"},     // shower
    {"toolSc5", 2, 32, Turn::drop, "shamSc"},     // shampoo
    {"toolSc2", 2, 33, Turn::rub, "waterWc"},     // lather
    {"toolSc7", 4, 34, Turn::rub, "waterWc"},     // shower again, after a wait
    {"toolSc4", 2, 35, Turn::rub, "waterWc"},     // rinse
    {"toolSc6", 2, 36, Turn::rub, "dryy"},        // dryer
    {"toolSc3", 2, 37, Turn::rub, "extrakk"},     // comb
    {"", 0, 39, Turn::trace, "dragarr2"},         // four strands
    {"", 0, 39, Turn::trace, "dragarr2"},
    {"", 0, 39, Turn::trace, "dragarr2"},
    {"", 0, 39, Turn::trace, "dragarr2"},
    {"", 0, 1, Turn::pressZone, "arrMc.hitEc4"}, // towel away
    {"iu1", 2, 40, Turn::drop, "arrMc.hitEc5"},  // dress
    {"iu2", 2, 41, Turn::drop, "arrMc.hitEc6"},  // earrings
    {"iu3", 2, 42, Turn::drop, "arrMc.hitEc7"},  // chain
    {"iu4", 2, 43, Turn::drop, "yew3"},          // accessories
    {"iu5", 2, 44, Turn::drop, "yew1"},
    {"iu6", 2, 45, Turn::drop, "yew2"},
    {"iu7", 2, 46, Turn::drop, "yew6"},
};

class GirlSalon : public Salon {
protected:
    GirlSalon() { stand.shell().go("level1"); }

    bool armed(std::string_view zone) {
        const auto* found = stand.shell().findPart(zone);
        return found != nullptr && found->buttonMode();
    }
    void play(const Turn& turn) {
        if (!turn.icon.empty()) {
            ASSERT_TRUE(waitFor([&] { return showsFrame(turn.icon, turn.ready); })) << turn.icon;
            pick(turn.icon);
        }
        ASSERT_TRUE(waitFor([&] { return cursor() == turn.inHand; })) << turn.target;
        switch (turn.act) {
        case Turn::drop:
            dropOn(turn.target);
            EXPECT_EQ(cursor(), 1) << turn.target;
            break;
        case Turn::rub:
            rubOver(turn.target);
            EXPECT_EQ(cursor(), 1) << turn.target;
            break;
        case Turn::pressZone:
            ASSERT_TRUE(waitFor([&] { return armed(turn.target); })) << turn.target;
            tap(turn.target);
            break;
        case Turn::trace:
            trace(turn.target);
            EXPECT_EQ(cursor(), 1) << turn.target;
            break;
        }
    }
    /// Plays on from where the last call stopped, up to the turn.
    void playUpTo(std::size_t turn) {
        for (; played_ < turn && !HasFatalFailure(); ++played_)
            play(girlsSalon.at(played_));
    }
    /// Her salon once more, from its first turn.
    void playAgain() { played_ = 0; }

private:
    std::size_t played_ = 0;
};

TEST_F(GirlSalon, PlaysThroughInOrderOneToolAtATimeToHerBanner) {
    playUpTo(girlsSalon.size());
    ASSERT_FALSE(HasFatalFailure());
    for (const char* on : {"hgg1", "hgg2", "hgg3", "hgg4", "dressM", "earringMc", "chainMc", "yew1", "yew2", "yew3",
                           "yew4", "yew5", "yew6"})
        EXPECT_TRUE(shown(on)) << on;
    EXPECT_FALSE(shown("pinkdress"));
    EXPECT_FALSE(shown("towelWc"));
    EXPECT_EQ(frameOf("coverSc"), 2);
    ASSERT_TRUE(waitFor([&] { return shown("finaltext1"); }));
    stand.wait(1000);
    tap("finaltext1.nextbutM2");
    EXPECT_EQ(stand.shell().label(), "level3");
}

// Her icon stays open on the chooser: a second visit finds her as she came in, and the salon works again.
TEST_F(GirlSalon, PlayedAgainSheComesInAsAtFirstAndEveryToolWorksAgain) {
    playUpTo(girlsSalon.size());
    ASSERT_TRUE(waitFor([&] { return shown("finaltext1"); }));
    stand.wait(1000);
    tap("finaltext1.nextbutM2");
    stand.shell().go("selectPage");
    stand.shell().go("level1");
    ASSERT_EQ(stand.shell().label(), "level1");
    EXPECT_TRUE(shown("pinkdress"));
    for (const char* off : {"dressM", "towelWc", "coverSc", "hgg1", "chainMc", "yew6", "finaltext1", "toolSc1"})
        EXPECT_FALSE(shown(off)) << off;
    EXPECT_EQ(stand.part("iconW").x(), -500);
    playAgain();
    playUpTo(girlsSalon.size());
    EXPECT_TRUE(waitFor([&] { return shown("finaltext1"); }));
}

TEST_F(GirlSalon, TheCoverComesOffOnlyAfterItsWait) {
    playUpTo(4);
    stand.wait(2000);
    EXPECT_FALSE(armed("arrMc.hitEc3"));
    EXPECT_EQ(frameOf("oilKc1"), 180);
    stand.wait(1500);
    EXPECT_GT(frameOf("oilKc1"), 181) << "the oil soaks in half way through the wait";
    stand.wait(1400);
    EXPECT_FALSE(armed("arrMc.hitEc3")) << "the marker comes 400 ms after the clock";
    ASSERT_TRUE(waitFor([&] { return armed("arrMc.hitEc3"); }, 400));
}

TEST_F(GirlSalon, TheLatherEndsWithItsBubblesAndLeavesTheWaterForTheSecondShower) {
    playUpTo(8);
    EXPECT_EQ(frameOf("bubbleWc"), 180);
    EXPECT_EQ(frameOf("waterWc"), 359);
    EXPECT_EQ(frameOf("toolSc7"), 1);
    playUpTo(9);
}

TEST_F(GirlSalon, AToolLeftAwayFromItsTargetStaysInHandAndUnlitToolsTakeNoPress) {
    playUpTo(1);
    ASSERT_TRUE(waitFor([&] { return frameOf("toolSc1") == 2; }));
    pick("toolSc2");
    EXPECT_EQ(cursor(), 1);
    pick("toolSc1");
    dropOn("toolSc4");
    EXPECT_EQ(cursor(), 28);
    EXPECT_FALSE(stand.player().pointerShown());
    dropOn("oilKc");
    EXPECT_EQ(cursor(), 1);
    EXPECT_TRUE(stand.player().pointerShown());
}

} // namespace
} // namespace two_child_salon::testing
