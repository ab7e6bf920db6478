/*
 * Plays the boy's salon as a player would, from a script of turns, and checks the rules of single
 * tools on the way. `boysSalon` lists the turns of a haircut, `play` carries out one of them, and
 * `playUpTo` plays all those before a named turn, so that a test can do that turn by hand. The
 * fixture enters the salon in its constructor, so each test starts at the towel. A turn depends on
 * the ones before it: tools without an icon are handed over by the previous step, so the order of
 * the list matters.
 */
#include "boy_library.h"

#include <gmock/gmock.h>

namespace two_child_salon::testing {
namespace {

using ::testing::Contains;

/// One thing the player does: wait for the icon to light and pick it (or tap it), then do the act with the tool.
struct Turn {
    // `drop` lets go over the target, `rub` moves to and fro on it, `trace` follows it, and `cut`
    // taps each piece of hair in turn. `tap` needs no tool and skips the checks of the hand.
    enum Act { drop, rub, tap, trace, cut };
    std::string_view what;
    /// The icon to pick on its ready frame; none for a tool handed over.
    std::string icon;
    // The frame tells apart the uses of one icon: `toolMc18` is picked at frame 2 for the first
    // shower and at 4 for the second, and `iconSc` is picked at 2, 5, 7, 11 and 9 in the course of
    // the salon.
    int ready = 2;
    // The cursor's frame while the tool is held; 1 is the empty hand.
    int inHand = 1;
    Act act = drop;
    // For `cut` this is a prefix that ends in a dot, such as `hrr1.`, to which the names of the
    // pieces are added.
    std::string target;
    /// The tool stays in hand for the next turn.
    bool keeps = false;
};

/// The boy's whole salon for one haircut, in the order it lights.
std::vector<Turn> boysSalon(int haircut) {
    const std::string hair = "hrr" + std::to_string(haircut) + ".";
    std::vector<Turn> turns{
        {"towel", "toolMc6", 2, 2, Turn::drop, "arrSc.hitRc1"},
        {"cream", "toolMc1", 2, 3, Turn::drop, "creams"},
        {"drops", "toolMc2", 2, 4, Turn::drop, "dropsMc"},
        {"close-up", "", 0, 1, Turn::tap, "toolMc5"},
        {"cotton bud", "", 0, 1, Turn::tap, "arrSc.hitRc2"},
        {"dab", "", 0, 5, Turn::drop, "arrSc.hitRc3"},
        {"wipe", "", 0, 6, Turn::trace, "dragarr2"},
        {"ointment", "", 0, 1, Turn::tap, "arrSc.hitRc4"},
        {"first spot", "", 0, 7, Turn::drop, "dts1"},
        {"second spot", "", 0, 7, Turn::drop, "dts2"},
        {"oil", "toolMc8", 2, 8, Turn::drop, "oil1"},
        {"second oil", "", 0, 8, Turn::drop, "oil2"},
        {"third oil", "", 0, 8, Turn::drop, "oil3"},
        {"massage", "", 0, 9, Turn::rub, "oilSc"},
        {"cover", "iconSc", 2, 10, Turn::drop, "arrSc.hitRc5"},
        {"cover off", "", 0, 1, Turn::tap, "arrSc.hitRc6"},
        {"haircut", "", 0, 1, Turn::tap, "hairMs" + std::to_string(haircut)},
        {"ok", "", 0, 1, Turn::tap, "okbtn"},
        {"comb", "toolMc3", 2, 11, Turn::rub, hair + "exx"},
        {"scissors", "toolMc4", 2, 12, Turn::cut, hair},
    };
    // Only the second haircut has trims. Both sides are done with one tool, so the first turn
    // keeps it and the second names no icon.
    if (haircut == 2) {
        turns.push_back({"trimmer", "iconSc", 5, 13, Turn::rub, "hrr2.trim1", true});
        turns.push_back({"other side", "", 0, 13, Turn::rub, "hrr2.trim2"});
    }
    // The same for every haircut, and appended after the optional trimmer, so `done` is the last
    // turn in each list.
    const std::vector<Turn> rest{
        {"dye", "", 0, 1, Turn::tap, "ZoomPanel.nextbutM"},
        {"first dye", "toolMc12", 2, 14, Turn::drop, "arrSc.hitRc7"},
        {"hair dye", "toolMc10", 2, 15, Turn::drop, "arrSc.hitRc8"},
        {"second dye", "toolMc9", 2, 16, Turn::drop, "arrSc.hitRc8"},
        {"third dye", "iconSc", 7, 17, Turn::drop, "arrSc.hitRc8"},
        {"dye on", "", 0, 18, Turn::rub, "pinkcream.a1"},
        {"shower", "toolMc18", 2, 19, Turn::rub, "waterSc"},
        {"shampoo", "toolMc7", 2, 20, Turn::drop, "shampooMc"},
        {"lather", "toolMc17", 2, 21, Turn::rub, "waterSc"},
        {"second shower", "toolMc18", 4, 22, Turn::rub, "waterSc"},
        {"rinse", "toolMc15", 2, 23, Turn::rub, "waterSc"},
        {"dryer", "toolMc13", 2, 24, Turn::rub, hair + "exx"},
        {"second comb", "toolMc14", 2, 25, Turn::rub, hair + "exx"},
        {"styling", "toolMc16", 2, 26, Turn::rub, hair + "colws1"},
        {"towel off", "", 0, 1, Turn::tap, "arrSc.hitRc9"},
        {"clothes", "iconSc", 11, 51, Turn::drop, "arrSc.hitRc9"},
        {"sunglasses", "iconSc", 9, 38, Turn::drop, "arrSc.hitRc10"},
        {"done", "", 0, 1, Turn::tap, "nextbutM1"},
    };
    turns.insert(turns.end(), rest.begin(), rest.end());
    return turns;
}

// In this namespace the name means the fixture, not the salon class that the test shell owns.
class BoySalon : public BoyStand {
protected:
    BoySalon() { enterSalon(); }

    bool pressable(std::string_view path) {
        // A part that cannot be found counts as not pressable, so this can be polled before the
        // part has come on.
        const auto* found = stand.shell().findPart(path);
        return found != nullptr && found->buttonMode() && found->shown() && found->pointerEnabled();
    }
    /// The rub goes on until the tool leaves the hand or the target stops advancing.
    void rubUntilDone(const std::string& target) {
        // The finger is lifted first, so the rub consists of moves with nothing pressed.
        stand.player().pointerUp(pointer);
        moveTo(target);
        const int tool = cursor();
        // Moves swing one unit to either side of the middle. The loop ends when the tool changes,
        // when three moves in a row leave the target's frame as it was, or after 800 moves; a
        // single move without progress is forgiven, as the next advance sets `still` back to 0.
        for (int move = 0, still = 0; move < 800 && cursor() == tool && still < 3; ++move) {
            const int before = frameOf(target);
            stand.player().pointerMove(pointer + Point{move % 2 == 0 ? 1.0 : -1.0, 0});
            still = frameOf(target) == before ? still + 1 : 0;
        }
    }
    // An `ASSERT` that fails leaves only this method, so callers must ask `HasFatalFailure`
    // themselves. After the act the hand must change within 250, except for a turn that keeps its
    // tool: there the wait has to run out without a change.
    void play(const Turn& turn) {
        SCOPED_TRACE(turn.what);
        if (!turn.icon.empty()) {
            // Both conditions are needed: the frame says that it is this turn's icon, and the
            // other that a press would reach it.
            ASSERT_TRUE(waitFor([&] { return showsFrame(turn.icon, turn.ready) && pressable(turn.icon); }));
            pick(turn.icon);
        }
        if (turn.act == Turn::tap) {
            ASSERT_TRUE(waitFor([&] { return pressable(turn.target); }));
            stand.wait(1000); // what comes in is still on its way
            tapOn(turn.target);
            return;
        }
        // A tool handed over may arrive some time after the previous turn, so even a turn without
        // an icon waits for it here.
        ASSERT_TRUE(waitFor([&] { return cursor() == turn.inHand; }));
        switch (turn.act) {
        case Turn::drop:
            dropOn(turn.target);
            break;
        case Turn::rub:
            rubUntilDone(turn.target);
            break;
        case Turn::trace:
            trace(turn.target);
            break;
        case Turn::cut:
            // Ends at the first piece that is not on frame 2 or does not exist: with the first
            // haircut at `hc7`, with the others at `hc9`.
            for (int piece = 1; showsFrame(turn.target + "hc" + std::to_string(piece), 2); ++piece)
                tapOn(turn.target + "hc" + std::to_string(piece));
            break;
        // Taps have already returned above; the case is here so that the switch names every act.
        case Turn::tap:
            break;
        }
        // The scissors count their last cut a moment after it.
        EXPECT_EQ(waitFor([&] { return cursor() != turn.inHand; }, 250), !turn.keeps) << "the tool in hand";
    }
    bool showsFrame(std::string_view path, int frame) {
        // Casting a null pointer gives null, so a missing part and a part that is not a clip both
        // answer false.
        const auto* found = dynamic_cast<const Clip*>(stand.shell().findPart(path));
        return found != nullptr && found->frame() == frame;
    }
    /// Plays the haircut's turns up to the one named, which is left to the test.
    void playUpTo(int haircut, std::string_view what) {
        // Stops early after a fatal failure, so one broken turn does not set off a row of others.
        // A name that is not in the list plays everything: `trimmer` exists for haircut 2 only.
        for (const Turn& turn : boysSalon(haircut)) {
            if (turn.what == what || ::testing::Test::HasFatalFailure())
                return;
            play(turn);
        }
    }
};

// The parameter is the number of the haircut, from 1 to 3.
class EachHaircut : public BoySalon, public ::testing::WithParamInterface<int> {};

TEST_P(EachHaircut, PlaysFromTheTowelToTheFinalPage) {
    const int haircut = GetParam();
    playUpTo(haircut, "done");
    // The failure may have happened inside `playUpTo`, which returns normally, so the test has to
    // stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    for (int each = 1; each <= 3; ++each)
        EXPECT_EQ(shown("hrr" + std::to_string(each)), each == haircut) << each;
    EXPECT_FALSE(shown("extrahairs"));
    // 180 is the last frame of the trim, and 1 shows that it was never begun.
    EXPECT_EQ(frameOf("hrr2.trim1"), haircut == 2 ? 180 : 1) << "only the second haircut is trimmed";
    EXPECT_EQ(frameOf("pinkcream"), haircut);
    EXPECT_EQ(frameOf("waterSc"), 720);
    EXPECT_EQ(frameOf("bodytowel"), 2);
    EXPECT_TRUE(shown("dre2") && shown("sunglass"));
    EXPECT_FALSE(shown("dre1"));

    // The list is a temporary that lives to the end of this statement, so the reference to its
    // last turn holds while `play` runs.
    play(boysSalon(haircut).back());
    EXPECT_EQ(stand.shell().label(), "finalPage");
    EXPECT_EQ(done(), 1);
}

// Covers both `EachHaircut` tests, also the one further down, as GoogleTest joins tests and values
// when the program starts.
INSTANTIATE_TEST_SUITE_P(BoySalon, EachHaircut, ::testing::Values(1, 2, 3));

/// Brings the part onto another, as a finger over both of them.
void overlap(SalonStand& stand, std::string_view part, std::string_view onto) {
    // The position is passed on as it is read, without conversion, which works because each pair
    // moved in these tests has the same parent.
    stand.part(part).moveTo({stand.part(onto).x(), stand.part(onto).y()});
}

/// A tool with several targets on him.
struct SeveralTargets {
    // Must be the exact name of a turn in `boysSalon`, as `playUpTo` stops there.
    std::string_view turn;
    int inHand;
    std::vector<std::string_view> targets;
    // The icon that goes back to frame 1 once all the targets are done.
    std::string_view icon;
    /// In hand once every target is done: nothing after the ointment, the massage after the oil.
    int next;
};

class EachSeveralTargetTool : public BoySalon, public ::testing::WithParamInterface<SeveralTargets> {};

TEST_P(EachSeveralTargetTool, TreatsOneTargetAReleaseAndComesBackForTheNext) {
    const SeveralTargets& tool = GetParam();
    playUpTo(1, tool.turn);
    // The oil has to be picked up by its icon, while the tool for the spots is handed over.
    if (tool.turn == "oil") {
        ASSERT_TRUE(waitFor([&] { return pressable("toolMc8"); }));
        pick("toolMc8");
    }
    // With all the targets on one place, a single release touches every one of them, and the
    // checks below show that only one is treated.
    for (const std::string_view other : tool.targets)
        overlap(stand, other, tool.targets.front());
    for (std::size_t target = 0; target < tool.targets.size(); ++target) {
        ASSERT_TRUE(waitFor([&] { return cursor() == tool.inHand; })) << "the tool comes back";
        dropOn(tool.targets[target]);
        // At least 3, not exactly 3, as a treated target may already have run on. With the oil,
        // after the first drop `oil1` is past 2, `oil2` and `oil3` still wait on 2, and the hand
        // is empty until the tool comes back.
        EXPECT_GE(frameOf(tool.targets[target]), 3);
        EXPECT_EQ(cursor(), 1);
        for (std::size_t later = target + 1; later < tool.targets.size(); ++later)
            EXPECT_EQ(frameOf(tool.targets[later]), 2) << tool.targets[later] << " waits its turn";
    }
    ASSERT_TRUE(waitFor([&] { return frameOf(tool.icon) == 1; }));
    // Gives a next tool time to arrive, so that an empty hand after the spots is a real result and
    // not an early look.
    stand.wait(300);
    EXPECT_EQ(cursor(), tool.next);
}

INSTANTIATE_TEST_SUITE_P(BoySalon, EachSeveralTargetTool,
                         ::testing::Values(SeveralTargets{"first spot", 7, {"dts1", "dts2"}, "toolMc5", 1},
                                           SeveralTargets{"oil", 8, {"oil1", "oil2", "oil3"}, "toolMc8", 9}));

TEST_P(EachHaircut, TheScissorsStayInHandUntilItsLastPieceIsCut) {
    const int haircut = GetParam();
    // Must match the number of `hc` pieces that the library makes for each haircut.
    const int pieces = haircut == 1 ? 6 : 8;
    playUpTo(haircut, "scissors");
    ASSERT_TRUE(waitFor([&] { return pressable("toolMc4"); }));
    pick("toolMc4");
    const std::string hair = "hrr" + std::to_string(haircut) + ".hc";
    tapOn("toolMc1");
    EXPECT_EQ(frameOf(hair + "1"), 2) << "a release away from the pieces cuts nothing";
    // Puts the second piece on the first, so the next tap touches both.
    overlap(stand, hair + "2", hair + "1");
    tapOn(hair + "1");
    EXPECT_EQ(frameOf(hair + "1"), 3);
    EXPECT_EQ(frameOf(hair + "2"), 2) << "one piece a release, the first of those touched";
    EXPECT_GE(frameOf("dragMc.scis"), 2) << "the scissors snip";
    // Cuts quicker than the count are all counted.
    for (int piece = 2; piece < pieces; ++piece)
        tapOn(hair + std::to_string(piece));
    stand.wait(400);
    EXPECT_EQ(cursor(), 12);
    tapOn(hair + std::to_string(pieces));
    // The count follows the cut, so the scissors are still there right after the last tap and gone
    // 200 later.
    EXPECT_EQ(cursor(), 12);
    stand.wait(200);
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(frameOf("toolMc4"), 1);
}

TEST_F(BoySalon, TheChoiceOfHaircutIsMadeAtOkAndThePicturesTakeNoMorePresses) {
    playUpTo(1, "haircut");
    ASSERT_TRUE(waitFor([&] { return pressable("hairMs1"); }));
    stand.wait(1000);
    EXPECT_FALSE(shown("okbtn")) << "OK comes with the first choice";
    // The second tap moves the mark: the first picture falls back to frame 1 and the second shows
    // 2. Nothing is final before OK.
    tapOn("hairMs1");
    tapOn("hairMs2");
    EXPECT_EQ(frameOf("hairMs1"), 1);
    EXPECT_EQ(frameOf("hairMs2"), 2);
    stand.wait(1000);
    tapOn("okbtn");
    // Tapped straight after OK, with no wait, to meet the chooser while it is still leaving. A
    // press that counted would put `hrr3` on him.
    tapOn("hairMs3");
    EXPECT_EQ(frameOf("hairMs3"), 1) << "the chooser on its way out";
    stand.wait(1000);
    EXPECT_TRUE(shown("hrr2"));
    EXPECT_FALSE(shown("hrr3"));
    ASSERT_TRUE(waitFor([&] { return pressable("toolMc3"); }));
    pick("toolMc3");
    EXPECT_EQ(frameOf("hintMc"), 3) << "the comb goes through the second haircut";
}

TEST_F(BoySalon, TheTowelComesOffByAnEmptyHandAndTheClothesGoOnWithATap) {
    playUpTo(1, "towel off");
    ASSERT_TRUE(waitFor([&] { return pressable("arrSc.hitRc9"); }));
    tapOn("arrSc.hitRc9");
    // The towel is off at frame 2, and no tool was needed for it.
    EXPECT_EQ(frameOf("bodytowel"), 2);
    ASSERT_TRUE(waitFor([&] { return showsFrame("iconSc", 11) && pressable("iconSc"); }));
    stand.wait(1000);
    pick("iconSc");
    // The release happens away from the marker, and the clothes must stay in hand, so that the tap
    // below can put them on.
    stand.player().pointerUp(pointer);
    ASSERT_EQ(cursor(), 51);
    // A marker once armed stays armed, whether or not its frame was left in between.
    stand.shell().part<DisplayObject>("arrSc.hitRc9").setButtonMode(true);
    tapOn("arrSc.hitRc9");
    EXPECT_EQ(cursor(), 1);
    EXPECT_TRUE(shown("dre2"));
    EXPECT_FALSE(shown("dre1"));
    EXPECT_TRUE(waitFor([&] { return showsFrame("iconSc", 9); })) << "the sunglasses come next";
}

TEST_F(BoySalon, TheTrimmerWorksOnOneSideAtATimeAndTurnsWithTheSideOfTheScreen) {
    playUpTo(2, "trimmer");
    ASSERT_TRUE(waitFor([&] { return showsFrame("iconSc", 5) && pressable("iconSc"); }));
    stand.wait(1000);
    pick("iconSc");
    ASSERT_EQ(cursor(), 13);
    // The turn lies between x 369 and 370: frame 2 to the left of it and frame 1 from 370 on.
    moveTo(Point{369, 590}, 1);
    EXPECT_EQ(frameOf("dragMc.trims"), 2);
    moveTo(Point{370, 590}, 1);
    EXPECT_EQ(frameOf("dragMc.trims"), 1);

    // Both sides now lie under the same finger, so only the salon's own order can keep the second
    // one waiting.
    overlap(stand, "hrr2.trim2", "hrr2.trim1");
    moveTo("hrr2.trim1");
    for (int move = 0; frameOf("hrr2.trim1") < 180; ++move)
        moveTo(pointer + Point{move % 2 == 0 ? 1.0 : -1.0, 0}, 1);
    EXPECT_EQ(frameOf("hrr2.trim2"), 2) << "the second side waits for the first";
    // The first side is full at 180, so this one further move is the first to count for the second
    // side, which goes from 2 to 3.
    moveTo(pointer + Point{1, 0}, 1);
    EXPECT_EQ(frameOf("hrr2.trim2"), 3);
    EXPECT_EQ(cursor(), 13) << "one side done is not the end";
    for (int move = 0; frameOf("hrr2.trim2") < 180; ++move)
        moveTo(pointer + Point{move % 2 == 0 ? 1.0 : -1.0, 0}, 1);
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(frameOf("hrr2.trim1"), 180);
}

TEST_F(BoySalon, TheBowlMixesEachThingBeforeTheNextIsLit) {
    playUpTo(1, "hair dye");
    ASSERT_TRUE(waitFor([&] { return pressable("toolMc10"); }));
    pick("toolMc10");
    dropOn("arrSc.hitRc8");
    // Asks for at least 80, as a wait may step over a single frame. The bowl is then close to the
    // end of its first mix at 86, and the next icon must still be unlit.
    ASSERT_TRUE(waitFor([&] { return frameOf("toolMc11") >= 80; }));
    EXPECT_EQ(frameOf("toolMc9"), 1);
    ASSERT_TRUE(waitFor([&] { return frameOf("toolMc9") == 2; }));
    EXPECT_EQ(frameOf("toolMc11"), 86);
    EXPECT_EQ(frameOf("toolMc10"), 4);

    pick("toolMc9");
    dropOn("arrSc.hitRc8");
    // The second mix ends at 165. The beep must have been started and be over by then, hence one
    // check on `heard` and one on `playing`.
    ASSERT_TRUE(waitFor([&] { return frameOf("toolMc11") == 165; }));
    EXPECT_THAT(heard(), Contains("beep"));
    EXPECT_THAT(stand.recorder->playing(), ::testing::Not(Contains("beep"))) << "the beep stops before the bowl";
    ASSERT_TRUE(waitFor([&] { return showsFrame("iconSc", 7) && pressable("iconSc"); }));
    stand.wait(1000);
    pick("iconSc");
    dropOn("arrSc.hitRc8");
    // Tool 18 is the dye for his hair, handed over once the bowl has reached its last frame, 261.
    ASSERT_TRUE(waitFor([&] { return cursor() == 18; }));
    EXPECT_EQ(frameOf("toolMc11"), 261);
    EXPECT_THAT(heard(), Contains("mixer"));
    // The first haircut was chosen, so the dye shown is that of frame 1.
    EXPECT_EQ(frameOf("pinkcream"), 1);
}

} // namespace
} // namespace two_child_salon::testing
