#include "salon_player.h"

#include <gmock/gmock.h>

namespace puppet {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::filesystem::path package() {
    return builtPackage();
}

/// One thing the player does in the care level, in the order it lights.
struct CareTurn {
    enum Act { drop, rub, press, trace };
    /// The icon to take on its ready frame; none for a tool handed over or a zone pressed.
    std::string icon;
    int ready = 2;
    /// The tool in hand that the turn waits for.
    int inHand = 1;
    Act act = drop;
    std::string target;
    /// The name of a look at the screen after the turn; none for no look.
    std::string look;
};

/// The braiding tool's frame of the cursor.
constexpr int braidingTool = 62;

const std::vector<CareTurn> careTurns{
    {"toolM2", 2, 3, CareTurn::drop, "arrMc.hitMc1", "01-towel"},
    {"toolM1", 2, 2, CareTurn::drop, "circleMc", ""},
    {"", 0, 2, CareTurn::drop, "circleMc", ""},
    {"", 0, 2, CareTurn::drop, "circleMc", "02-sprayed"},
    {"toolM3", 2, 4, CareTurn::rub, "HairM1", "03-hair-rubbed"},
    {"toolM4", 2, 5, CareTurn::trace, "dragarr2", ""},
    {"", 0, 5, CareTurn::trace, "dragarr2", "04-cut"},
    {"toolM5", 2, 6, CareTurn::rub, "oilMc", "05-oiled"},
    {"toolM6", 2, 1, CareTurn::press, "toolM6", "06-panel"},
    {"Ic1", 2, 7, CareTurn::drop, "hitMc2", ""},
    {"Ic2", 2, 8, CareTurn::drop, "hitMc2", ""},
    {"Ic3", 2, 9, CareTurn::drop, "hitMc2", ""},
    {"Ic4", 2, 10, CareTurn::drop, "hitMc2", "06-ingredients"},
    {"", 0, 1, CareTurn::press, "hitMc3", ""},
    {"", 0, 1, CareTurn::press, "hitMc4", ""},
    {"", 0, 1, CareTurn::press, "hitMc5", "06-mixed"},
    {"iconMc", 2, 11, CareTurn::drop, "hitMc6", ""},
    {"", 0, 12, CareTurn::rub, "cream", ""},
    {"", 0, 14, CareTurn::trace, "dragarr2", "07-mix-combed"},
    {"iconMc", 5, 13, CareTurn::drop, "hitMc7", "08-covered"},
    {"", 0, 1, CareTurn::press, "hitMc8", ""},
    {"", 0, 14, CareTurn::trace, "dragarr2", "08-combed-again"},
    {"toolM7", 2, 15, CareTurn::rub, "water", "09-showered"},
    {"toolM8", 2, 16, CareTurn::drop, "hitMc9", ""},
    {"", 0, 17, CareTurn::rub, "bubbleMc", "10-lather"},
    {"", 0, 1, CareTurn::press, "hitMc10", ""},
    {"", 0, 18, CareTurn::rub, "bubbleMc", "10-rinsed"},
    {"toolM9", 2, 19, CareTurn::rub, "water", "11-rubbed-dry"},
    {"toolM10", 2, 20, CareTurn::rub, "dryerMc", "12-dried"},
    {"", 0, 1, CareTurn::press, "hitMc11", ""},
    {"", 0, 21, CareTurn::rub, "dryerMc", "13-last-rub"},
};

/// Plays the one-child salon from the menu's second icon, by pointer alone, looking at each screen.
class OneChildPlaythrough : public SalonPlayer {
protected:
    // Clumsy hands keep off the menu buttons, which leave a level, and the music switch.
    OneChildPlaythrough() : SalonPlayer(package(), "one-child", {"menuBtn", "menuBtn1", "snd_mc"}) {}
    /// From the menu to the chooser, with the music and the effects on.
    void toChooser() {
        ASSERT_NO_FATAL_FAILURE(openGame(1));
        ASSERT_EQ(label(), "startPage");
        ASSERT_TRUE(waitFor([&] { return spot("playBut").has_value(); }));
        say("wait 1000");
        shot("start");
        ASSERT_NO_FATAL_FAILURE(tap("snd_mc.snd1_mc"));
        ASSERT_NO_FATAL_FAILURE(tap("playBut"));
        ASSERT_EQ(label(), "selectionpage");
    }
    void play(const CareTurn& turn) {
        if (!turn.icon.empty() && turn.act != CareTurn::press) {
            ASSERT_NO_FATAL_FAILURE(takeFrom(turn.icon, turn.ready));
        }
        if (turn.act == CareTurn::press) {
            ASSERT_NO_FATAL_FAILURE(tapWhenArmed(turn.target));
        } else {
            ASSERT_TRUE(waitFor([&] { return frame("dragMc") == turn.inHand; })) << turn.target;
            if (turn.act == CareTurn::drop)
                ASSERT_NO_FATAL_FAILURE(dropOn(turn.target));
            else if (turn.act == CareTurn::rub)
                ASSERT_NO_FATAL_FAILURE(rub(turn.target));
            else
                ASSERT_NO_FATAL_FAILURE(trace(turn.target));
        }
        if (!turn.look.empty()) {
            say("wait 600");
            shot(turn.look);
        }
    }
    /// Into the care level from the chooser, and its turns up to the one given.
    void playTheCareLevel(std::size_t turns = careTurns.size()) {
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("level1Mc"));
        ASSERT_EQ(label(), "level1");
        say("wait 700");
        shot("00-care");
        for (std::size_t turn = 0; turn < turns; ++turn)
            ASSERT_NO_FATAL_FAILURE(play(careTurns.at(turn))) << careTurns.at(turn).target;
    }
    /// The braiding level from the chooser: the style picked on its page, then every stroke across the three zones
    /// of its guide, to the banner's way on.
    void braid(int style) {
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("level2Mc"));
        ASSERT_EQ(label(), "level2");
        if (style > 3) {
            ASSERT_NO_FATAL_FAILURE(tapWhenArmed("a3_1"));
        }
        const std::string picture = "selectMc.hair" + std::to_string(style);
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed(picture, "style-" + std::to_string(style)));
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("okBtn"));
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("next001"));
        int strokes = 0;
        while (waitFor([&] { return frame("dragMc") == braidingTool && spot("arrowMc.hit1", false); }, 4000)) {
            ASSERT_NO_FATAL_FAILURE(braidStroke());
            say("wait 900");
            if (++strokes == 6)
                shot("braid-" + std::to_string(style) + "-half");
        }
        EXPECT_GT(strokes, 6);
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nxt002", "braid-" + std::to_string(style) + "-done"));
        ASSERT_EQ(label(), "level3");
    }
    /// One stroke of the braiding tool: pressed, then drawn over the guide's three zones in their order.
    void braidStroke() {
        std::vector<runtime::Point> zones;
        for (const char* zone : {"arrowMc.hit1", "arrowMc.hit2", "arrowMc.hit3"}) {
            const auto at = spot(zone, false);
            ASSERT_TRUE(at) << zone;
            zones.push_back(*at);
        }
        moveTo(zones.front());
        pointer("press", zones.front());
        for (const runtime::Point& zone : zones)
            moveTo(zone, 8);
        pointer("release", zones.back());
    }
    /// Opens the category's page of items; the bar shows the last three categories on its second page.
    void openCategory(int category) {
        const std::string button = "btn" + std::to_string(category);
        if (!waitFor([&] { return spot(button).has_value(); }, 2000)) {
            ASSERT_NO_FATAL_FAILURE(tapWhenArmed("a1_1"));
        }
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed(button));
    }
    /// Takes an item of the category shown, and carries it to the hair.
    void wear(int item) {
        const std::string name = "aa" + std::to_string(item);
        ASSERT_TRUE(waitFor([&] { return spot(name).has_value(); })) << name;
        say("wait 900");
        const auto at = spot(name);
        moveTo(*at);
        pointer("press", *at);
        ASSERT_NO_FATAL_FAILURE(dropOn("hairMc.hitMc"));
    }
    /// One item of each category on the hair, different ones with each style, then on to the finishing level.
    void decorate(int style) {
        for (int category = 1; category <= 6; ++category) {
            ASSERT_NO_FATAL_FAILURE(openCategory(category));
            const int item = (category + style) % 3 + 1;
            ASSERT_NO_FATAL_FAILURE(wear(item));
            EXPECT_EQ(frame("hairMc.opt" + std::to_string(category)), item);
        }
        say("wait 900");
        shot("accessories-" + std::to_string(style));
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("showBtn"));
        ASSERT_EQ(label(), "level4");
    }

    /// The finishing level's six tools in their order: four rubbed over their layers of the portrait, two applied
    /// with a tap on it; then on to the final page.
    void finish(int style) {
        for (int tool = 1; tool <= 6; ++tool) {
            const std::string name = "tool" + std::to_string(tool);
            ASSERT_TRUE(waitFor([&] { return frame(name) == 2 && spot(name); })) << name;
            ASSERT_NO_FATAL_FAILURE(tapWhenArmed(name));
            if (tool <= 4) {
                ASSERT_NO_FATAL_FAILURE(rub("modMc.mm" + std::to_string(tool)));
            } else {
                const auto on = spot("modMc.hitmc", false);
                ASSERT_TRUE(on);
                moveTo(*on);
                pointer("press", *on);
                pointer("release", *on);
            }
            EXPECT_EQ(frame("dragMc"), 1) << name;
        }
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nxt002", "finished-" + std::to_string(style)));
        ASSERT_EQ(label(), "finalPage");
    }

    /// What is alive on the chooser once the sounds of the way there have ended.
    std::string settledStats() {
        say("wait 3000");
        return say("stats");
    }
};

TEST_P(OneChildPlaythrough, TheCareLevelIsPlayedThroughAndOpensTheBraidingLevel) {
    ASSERT_NO_FATAL_FAILURE(toChooser());
    say("wait 1700");
    shot("chooser");
    EXPECT_EQ(frame("level2Mc"), 1);
    EXPECT_EQ(say("spot movie.level2Mc"), "null") << "the braiding level is locked";
    const auto listeners = field(say("stats"), "listeners");
    ASSERT_NO_FATAL_FAILURE(playTheCareLevel());
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nextBut"));
    ASSERT_EQ(label(), "selectionpage");
    say("wait 1700");
    shot("chooser-open");
    EXPECT_EQ(frame("level1Mc"), 3);
    EXPECT_EQ(frame("level2Mc"), 2);
    // Stray keys and fingers leave the sounds and the hovers otherwise, and what listens to them.
    if (tidy()) {
        EXPECT_EQ(field(say("stats"), "listeners"), listeners) << "the care level's handlers are gone";
    }
    const std::string log = say("log");
    EXPECT_THAT(log, HasSubstr("sound gift"));
    EXPECT_THAT(log, Not(HasSubstr("fault")));
}

TEST_P(OneChildPlaythrough, TheCareLevelsToolsAreEachAFingerWideAndApartAndSheStandsWhollyOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(toChooser());
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("level1Mc"));
    ASSERT_EQ(label(), "level1");
    // Once the towel is lit, which is when its glow is widest.
    ASSERT_TRUE(waitFor([&] { return frame("toolM2") == 2; }, 1000));
    constexpr double finger = 44;
    std::vector<runtime::Rect> tools;
    for (int tool = 1; tool <= 10; ++tool) {
        const std::string name = "toolM" + std::to_string(tool);
        const runtime::DisplayObject* icon = puppet.find(Path{{name}});
        ASSERT_NE(icon, nullptr) << name;
        tools.push_back(icon->bounds());
        EXPECT_GE(tools.back().width, finger) << name;
        EXPECT_GE(tools.back().height, finger) << name;
        for (std::size_t other = 0; other + 1 < tools.size(); ++other)
            EXPECT_FALSE(tools.back().overlaps(tools.at(other))) << name << " and toolM" << other + 1;
    }
    const runtime::DisplayObject* girl = puppet.find(Path{{"ModelE"}});
    ASSERT_NE(girl, nullptr);
    EXPECT_LE(girl->bounds().bottom(), screen().height) << "her boots are on the screen";
}

TEST_P(OneChildPlaythrough, TheCareLevelsMenuButtonInMidShowerLeavesNoToolLoopOrHandler) {
    ASSERT_NO_FATAL_FAILURE(toChooser());
    const std::string chooser = settledStats();
    // Up to the shower, which is then taken: its loop plays while it is in hand.
    const std::size_t shower = 22;
    ASSERT_NO_FATAL_FAILURE(playTheCareLevel(shower));
    ASSERT_NO_FATAL_FAILURE(takeFrom("toolM7", 2));
    pointer("release", at_);
    ASSERT_EQ(frame("dragMc"), 15);
    EXPECT_THAT(say("log"), HasSubstr("sound shower1"));
    ASSERT_NO_FATAL_FAILURE(tap("menuBtn"));
    ASSERT_EQ(label(), "selectionpage");
    EXPECT_EQ(say("get movie.dragMc"), "null");
    const std::string left = settledStats();
    EXPECT_THAT(left, HasSubstr(R"("pointerShown": true)"));
    EXPECT_EQ(field(left, "listeners"), field(chooser, "listeners"));
    // A stray key in the wait stops every sound, the menu music too.
    if (tidy()) {
        EXPECT_EQ(field(left, "channels"), 1) << "the menu music alone";
    } else {
        EXPECT_LE(field(left, "channels"), 1) << "the menu music at most";
    }
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
    // Back in, the level starts over.
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("level1Mc"));
    ASSERT_TRUE(waitFor([&] { return frame("toolM2") == 2; }, 1000));
    EXPECT_EQ(frame("toolM7"), 1);
}

// The whole game, once for each style: the care level first, then from the final page back to the chooser by the
// menu button and braided anew. Save writes her portrait, with her hair as it is shown.
TEST_P(OneChildPlaythrough, EveryStyleIsBraidedDecoratedAndFinishedToTheFinalPageWhichSavesThePortrait) {
    ASSERT_NO_FATAL_FAILURE(toChooser());
    ASSERT_NO_FATAL_FAILURE(playTheCareLevel());
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nextBut"));
    for (int style = 1; style <= 6; ++style) {
        SCOPED_TRACE("style " + std::to_string(style));
        ASSERT_NO_FATAL_FAILURE(braid(style));
        ASSERT_NO_FATAL_FAILURE(decorate(style));
        ASSERT_NO_FATAL_FAILURE(finish(style));
        say("wait 1500");
        shot("final-" + std::to_string(style));
        // Her hair and what she wears in it are part of the portrait, which is what is printed and saved.
        EXPECT_EQ(frame("mainMc1.hairMc.hair1"), style);
        for (int category = 1; category <= 6; ++category)
            EXPECT_EQ(frame("mainMc1.hairMc.opt" + std::to_string(category)), (category + style) % 3 + 1);
        if (style == 1) {
            const std::filesystem::path saved = std::filesystem::path(LARKSPIRE_SHOTS_DIR) / "saved/Tinselmoor.jpg";
            std::filesystem::remove(saved);
            ASSERT_NO_FATAL_FAILURE(tapWhenArmed("saveBut"));
            EXPECT_THAT(say("log"), HasSubstr(R"("save Tinselmoor.jpg")"));
            EXPECT_EQ(jpegSize(saved), (runtime::Size{800, 480}));
        }
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("menuBtn1"));
        ASSERT_EQ(label(), "selectionpage");
    }
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

TEST_P(OneChildPlaythrough, EachLaterLevelsMenuButtonInMidStepLeavesNoToolOrHandler) {
    ASSERT_NO_FATAL_FAILURE(toChooser());
    ASSERT_NO_FATAL_FAILURE(playTheCareLevel());
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nextBut"));
    const std::string chooser = settledStats();
    const auto leave = [&](const std::string& button, bool toolInHand = true) {
        EXPECT_EQ(frame("dragMc") != 1, toolInHand);
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed(button));
        ASSERT_EQ(label(), "selectionpage");
        EXPECT_EQ(say("get movie.dragMc"), "null");
        const std::string left = settledStats();
        EXPECT_THAT(left, HasSubstr(R"("pointerShown": true)"));
        // The other key stops the music, and stray keys and fingers leave the hovers otherwise.
        if (tidy()) {
            EXPECT_EQ(field(left, "listeners"), field(chooser, "listeners"));
            EXPECT_EQ(field(left, "channels"), 1) << "the menu music alone";
        }
    };
    // The braiding level, half way through a stroke.
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("level2Mc"));
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("selectMc.hair2"));
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("okBtn"));
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("next001"));
    ASSERT_TRUE(waitFor([&] { return frame("dragMc") == braidingTool; }));
    const auto zone = spot("arrowMc.hit1", false);
    ASSERT_TRUE(zone);
    moveTo(*zone);
    pointer("press", *zone);
    pointer("release", *zone);
    ASSERT_NO_FATAL_FAILURE(leave("menuBtn"));
    // The accessories level, with a category open and an item just taken and let go of.
    ASSERT_NO_FATAL_FAILURE(braid(1));
    ASSERT_NO_FATAL_FAILURE(openCategory(1));
    ASSERT_TRUE(waitFor([&] { return spot("aa1").has_value(); }));
    say("wait 900");
    const auto item = spot("aa1");
    moveTo(*item);
    pointer("press", *item);
    // Let go of away from the hair, it goes back to the panel: a finger cannot hold it and tap the menu too.
    pointer("release", *item);
    ASSERT_NO_FATAL_FAILURE(leave("menuBtn", false));
    // The finishing level, once its first tool is lit.
    ASSERT_NO_FATAL_FAILURE(braid(1));
    ASSERT_NO_FATAL_FAILURE(decorate(1));
    ASSERT_TRUE(waitFor([&] { return frame("tool1") == 2; }));
    ASSERT_NO_FATAL_FAILURE(tapWhenArmed("menuBtn1"));
    ASSERT_EQ(label(), "selectionpage");
    EXPECT_TRUE(!tidy() || field(settledStats(), "listeners") == field(chooser, "listeners"));
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

INSTANTIATE_TEST_SUITE_P(Screens, OneChildPlaythrough, handsAt({runtime::Size{800, 480}, runtime::Size{1920, 1080}}),
                         handsName);

} // namespace
} // namespace puppet
