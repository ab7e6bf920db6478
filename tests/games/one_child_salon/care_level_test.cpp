#include "salon_library.h"

#include <gmock/gmock.h>

namespace one_child_salon::testing {
namespace {

/// One use of a tool: where it comes from, the tool in hand, and what the player does with it.
struct Turn {
    enum Act { drop, rub, pressZone, trace, press };
    /// The icon to pick on its ready frame; none for a tool handed over or a zone pressed.
    std::string_view icon;
    int ready = 2;
    int inHand = 1;
    Act act = drop;
    std::string_view target;
};

// The whole care level, in the order it lights.
const std::vector<Turn> careSteps{
    {"toolM2", 2, 3, Turn::drop, "hitMc1"},    // towel
    {"toolM1", 2, 2, Turn::drop, "circleMc"},  // spray, three spots
    {"", 0, 2, Turn::drop, "circleMc"},        //
    {"", 0, 2, Turn::drop, "circleMc"},        //
    {"toolM3", 2, 4, Turn::rub, "HairM1"},     // hair rub
    {"toolM4", 2, 5, Turn::trace, "dragarr2"}, // first cut
    {"", 0, 5, Turn::trace, "dragarr2"},       // second cut
    {"toolM5", 2, 6, Turn::rub, "oilMc"},      // oil, then a wait
    {"toolM6", 2, 1, Turn::press, ""},         // the mixing panel
    {"Ic1", 2, 7, Turn::drop, "hitMc2"},       // four ingredients
    {"Ic2", 2, 8, Turn::drop, "hitMc2"},       //
    {"Ic3", 2, 9, Turn::drop, "hitMc2"},       //
    {"Ic4", 2, 10, Turn::drop, "hitMc2"},      //
    {"", 0, 1, Turn::pressZone, "hitMc3"},     // the mixer, twice, and the panel closed
    {"", 0, 1, Turn::pressZone, "hitMc4"},     //
    {"", 0, 1, Turn::pressZone, "hitMc5"},     //
    {"iconMc", 2, 11, Turn::drop, "hitMc6"},   // the applicator dipped
    {"", 0, 12, Turn::rub, "cream"},           // the mix put on
    {"", 0, 14, Turn::trace, "dragarr2"},      // combed
    {"iconMc", 5, 13, Turn::drop, "hitMc7"},   // the cover, then a wait
    {"", 0, 1, Turn::pressZone, "hitMc8"},     // the cover off
    {"", 0, 14, Turn::trace, "dragarr2"},      // combed again
    {"toolM7", 2, 15, Turn::rub, "water"},     // shower
    {"toolM8", 2, 16, Turn::drop, "hitMc9"},   // shampoo
    {"", 0, 17, Turn::rub, "bubbleMc"},        // lather, then a wait
    {"", 0, 1, Turn::pressZone, "hitMc10"},    // the rinse
    {"", 0, 18, Turn::rub, "bubbleMc"},        //
    {"toolM9", 2, 19, Turn::rub, "water"},     // drying rub
    {"toolM10", 2, 20, Turn::rub, "dryerMc"},  // dryer
    {"", 0, 1, Turn::pressZone, "hitMc11"},    // the last rub
    {"", 0, 21, Turn::rub, "dryerMc"},         //
};

class CareLevel : public Salon {
protected:
    CareLevel() { stand.shell().go("level1"); }

    bool armed(std::string_view zone) {
        const auto* found = stand.shell().findPart(zone);
        return found != nullptr && found->buttonMode();
    }
    void play(const Turn& turn) {
        if (!turn.icon.empty()) {
            ASSERT_TRUE(waitFor([&] {
                return showsFrame(turn.icon, turn.ready) && stand.shell().part<DisplayObject>(turn.icon).buttonMode();
            })) << turn.icon;
            pick(turn.icon);
        }
        if (turn.act == Turn::pressZone) {
            ASSERT_TRUE(waitFor([&] { return armed(turn.target) && shown(turn.target); })) << turn.target;
            tap(turn.target);
            return;
        }
        ASSERT_TRUE(waitFor([&] { return cursor() == turn.inHand; })) << turn.target << " " << cursor();
        switch (turn.act) {
        case Turn::drop:
            dropOn(turn.target);
            break;
        case Turn::rub:
            rubOver(turn.target);
            break;
        case Turn::trace:
            ASSERT_TRUE(waitFor([&] { return stand.shell().findPart("dragarr2.arrowhit1") != nullptr; }));
            trace(turn.target);
            break;
        case Turn::press:
        case Turn::pressZone:
            stand.player().pointerUp(pointer);
            break;
        }
    }
    /// Plays on from where the last call stopped, up to the turn.
    void playUpTo(std::size_t turn) {
        for (; played_ < turn && !HasFatalFailure(); ++played_)
            play(careSteps.at(played_));
    }

private:
    std::size_t played_ = 0;
};

TEST_F(CareLevel, PlaysThroughItsThirteenStepsToTheBannerAndOpensTheBraidingLevel) {
    playUpTo(careSteps.size());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(frameOf("towel"), 2);
    EXPECT_EQ(frameOf("toolM2"), 3) << "the towel stays in use to the end";
    EXPECT_EQ(frameOf("water"), 800);
    EXPECT_EQ(frameOf("dryerMc"), 3);
    for (const char* done : {"Ic1", "Ic2", "Ic3", "Ic4"})
        EXPECT_EQ(frameOf(done), 4) << done;
    EXPECT_FALSE(shown("combhair"));
    EXPECT_TRUE(shown("HairMc"));
    EXPECT_FALSE(shown("HairMc.cream"));
    ASSERT_TRUE(waitFor([&] { return salon().state().LevelNum == 1; }));
    stand.wait(1100);
    EXPECT_EQ(stand.part("finalMc1").x(), 674);
    tap("nextBut");
    EXPECT_EQ(salon().label(), "selectionpage");
    stand.wait(1700);
    EXPECT_EQ(frameOf("level1Mc"), 3);
    EXPECT_EQ(frameOf("level2Mc"), 2);
}

TEST_F(CareLevel, CountsEachMoveOverTheTargetOnceAndNoneOffItOrPastTheLimit) {
    playUpTo(4);
    ASSERT_TRUE(waitFor([&] { return frameOf("toolM3") == 2; }));
    pick("toolM3");
    stand.player().pointerUp(pointer);
    stand.wait(1100);
    EXPECT_EQ(stand.part("hintMc").y(), 112) << "the hint drops in, on the hair rub's frame";
    EXPECT_EQ(stand.part("loadMc").y(), 26);
    EXPECT_EQ(frameOf("hintMc"), 1);
    EXPECT_EQ(frameOf("loadMc"), 2);
    moveTo("HairM1");
    const int before = frameOf("HairM1");
    EXPECT_EQ(frameOf("dragMc.kk"), 2);
    moveTo(middle("HairM1") + Point{200, 0}, 1);
    EXPECT_EQ(frameOf("dragMc.kk"), 1) << "the tool rests off the hair";
    moveTo(middle("HairM1") + Point{2, 0}, 1);
    EXPECT_EQ(frameOf("HairM1"), before + 1) << "one frame, however far the move";
    for (int move = 0; move < 196; ++move)
        moveTo(pointer + Point{move % 2 == 0 ? 1.0 : -1.0, 0}, 1);
    EXPECT_EQ(frameOf("HairM1"), 199);
    EXPECT_EQ(cursor(), 4);
    moveTo(pointer + Point{1, 0}, 1);
    EXPECT_EQ(frameOf("HairM1"), 200);
    EXPECT_EQ(cursor(), 1) << "the limit puts the tool down";
    moveTo(pointer + Point{1, 0}, 1);
    EXPECT_EQ(frameOf("HairM1"), 200);
    stand.wait(1100);
    EXPECT_EQ(stand.part("hintMc").y(), -500) << "the rub's panels go back up";
    EXPECT_EQ(stand.part("loadMc").y(), -500);
}

TEST_F(CareLevel, TheSprayerCountsOnlyOnTheSpotShownAndComesBackAfterEachSpray) {
    playUpTo(1);
    ASSERT_TRUE(waitFor([&] { return frameOf("toolM1") == 2; }));
    pick("toolM1");
    dropOn("toolM5");
    EXPECT_EQ(cursor(), 2) << "away from the spot the sprayer stays in hand";
    EXPECT_FALSE(stand.player().pointerShown());
    dropOn("circleMc");
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(frameOf("sprayMc"), 2);
    stand.wait(500);
    EXPECT_EQ(cursor(), 1) << "parked while the spray plays";
    ASSERT_TRUE(waitFor([&] { return cursor() == 2; }, 1000)) << "handed back at the spray's end";
    EXPECT_EQ(frameOf("circleMc"), 3);
}

TEST_F(CareLevel, TheScissorsNeedAPressAfterThePickAndCutOnlyFromStartToEnd) {
    playUpTo(5);
    ASSERT_TRUE(waitFor([&] { return frameOf("toolM4") == 2; }));
    pick("toolM4");
    // Drawn straight on from the pick, without a press of its own, the stroke counts nothing.
    moveTo("dragarr2.arrowhit1");
    moveTo("dragarr2.arrowhit4");
    moveTo(pointer + Point{1, 0}, 1);
    EXPECT_EQ(frameOf("hrr1"), 1);
    stand.player().pointerUp(pointer);
    // From the end marker to the start marker counts nothing either.
    stand.player().pointerDown(pointer);
    moveTo("dragarr2.arrowhit1");
    moveTo(pointer + Point{1, 0}, 1);
    EXPECT_EQ(frameOf("hrr1"), 1);
    stand.player().pointerUp(pointer);
    trace("dragarr2");
    EXPECT_GT(frameOf("hrr1"), 1);
    EXPECT_EQ(cursor(), 5) << "the scissors stay in hand for the second cut";
    EXPECT_EQ(stand.shell().findPart("dragarr2.arrowhit1"), nullptr) << "no guide while the first cut plays";
    ASSERT_TRUE(waitFor([&] { return frameOf("dragarr2") == 3; }, 1000));
    trace("dragarr2");
    EXPECT_GT(frameOf("hrr2"), 1);
    ASSERT_TRUE(waitFor([&] { return cursor() == 1; }, 1000));
}

TEST_F(CareLevel, TheSecondIngredientSoundsLikeTheShowerUntilItIsDropped) {
    playUpTo(10);
    ASSERT_TRUE(waitFor([&] { return frameOf("Ic2") == 2; }));
    pick("Ic2");
    EXPECT_TRUE(playing("shower1"));
    dropOn("hitMc2");
    EXPECT_FALSE(playing("shower1"));
}

/// Where the player leaves by the menu button, and the loop that must not follow.
struct LeftAt {
    std::size_t turnsPlayed;
    /// Picks the turn's tool before leaving.
    bool toolInHand;
    std::string_view loop;
};

class LeavingMidStep : public CareLevel, public ::testing::WithParamInterface<LeftAt> {};

TEST_P(LeavingMidStep, LeavesNoToolLoopOrHandlerAndTheNextVisitStartsOver) {
    const LeftAt left = GetParam();
    playUpTo(left.turnsPlayed);
    const Turn& next = careSteps.at(left.turnsPlayed);
    if (left.toolInHand) {
        ASSERT_TRUE(waitFor([&] { return showsFrame(next.icon, next.ready); }));
        pick(next.icon);
        stand.player().pointerUp(pointer);
        ASSERT_EQ(cursor(), next.inHand);
    } else {
        ASSERT_TRUE(waitFor([&] { return playing(left.loop); }));
    }
    tap("snd_mc.snd1_mc");
    EXPECT_TRUE(playing("bg2"));
    tap("menuBtn");
    ASSERT_EQ(salon().label(), "selectionpage");
    EXPECT_EQ(stand.shell().findPart("dragMc"), nullptr);
    EXPECT_TRUE(stand.player().pointerShown());
    for (const char* loop : {"timer1", "dryer", "shower1", "bg2"})
        EXPECT_FALSE(playing(loop)) << loop;
    EXPECT_TRUE(playing("bg1"));
    EXPECT_EQ(salon().state().LevelNum, 0);
    // A handler of the level left behind would throw on a screen without its parts; the stand's fault list stays
    // empty.
    moveTo({400, 300});
    stand.wait(1700);
    tap("level1Mc");
    ASSERT_EQ(salon().label(), "level1");
    EXPECT_EQ(frameOf("toolM2"), 1);
    ASSERT_TRUE(waitFor([&] { return frameOf("toolM2") == 2; }, 600));
    for (const char* first : {"toolM1", "toolM3", "toolM5", "toolM7", "toolM10", "clockMc", "arrMc"})
        EXPECT_EQ(frameOf(first), 1) << first;
}

INSTANTIATE_TEST_SUITE_P(CareLevel, LeavingMidStep,
                         ::testing::Values(LeftAt{0, true, ""}, LeftAt{4, true, ""}, LeftAt{8, false, "timer1"},
                                           LeftAt{22, true, "shower1"}, LeftAt{28, true, "dryer"}));

TEST_F(CareLevel, ABubbleOfAnEarlierVisitLightsNothingOnTheNextOne) {
    playUpTo(4);
    ASSERT_TRUE(waitFor([&] { return frameOf("dreamMc") == 1; }));
    tap("menuBtn");
    stand.wait(1700);
    tap("level1Mc");
    ASSERT_EQ(salon().label(), "level1");
    // The first visit's bubble would have lit the hair rub tool 2700 ms after it opened.
    stand.wait(3000);
    EXPECT_EQ(frameOf("toolM3"), 1);
    EXPECT_EQ(frameOf("toolM2"), 2) << "the new visit lights its own first tool";
}

TEST_F(CareLevel, TheToolInHandIsShownWhenTakenEvenIfItWasLeftHidden) {
    stand.part("dragMc").hide();
    playUpTo(0);
    ASSERT_TRUE(waitFor([&] { return frameOf("toolM2") == 2; }));
    pick("toolM2");
    EXPECT_TRUE(shown("dragMc"));
}

} // namespace
} // namespace one_child_salon::testing
