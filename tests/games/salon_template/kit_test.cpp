/*
 * Runs a small salon, made only of kit parts, through the tool steps, toggles, hover, delays,
 * printing and saving. Care wires one chain: a lit icon is picked up and dropped on its marker, a
 * rub follows, and a stroke ends it. Delays and a frame cue lead from step to step by name. Steps
 * and handlers write to the shared journal, which the tests compare with the expected order. Clip
 * positions in clips() and the coordinates in the tests belong together, so moving a part means
 * changing both.
 */
#include "salon_stand.h"

#include "salon_template/cues.h"
#include "salon_template/final_picture.h"

#include <gmock/gmock.h>

using namespace salon;
using namespace salon::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr Effect chirp{.sound = "chirp"};
// The loop name is what links this sound to loopsSilencedByEffectsOff in TestSalon, so switching
// effects off stops it.
constexpr Effect hum{.sound = "hum", .loop = "dryer", .repeats = 1000};
constexpr KitSounds kitSounds{chirp, chirp, chirp, chirp, chirp, chirp, chirp};

// Global because Care's callbacks have no way to reach the fixture; SetUp empties it so that no
// test sees another's entries.
std::vector<std::string> journal;

/// A care screen of the kit's parts: an oil icon, a marker, a rub target with a companion bar, a stroke guide.
class Care : public ToolLevel {
public:
    // Registers everything once; enter only restarts the sequence. The oil, marker, stroke and rub
    // members are declared further down but are already built when this body runs, so the handlers
    // can be made from them.
    explicit Care(Shell& shell) : ToolLevel(shell, "level1", kitSounds) {
        clearOnDrop(arrMc);
        step("funA1", [this] { light(oil); });
        step("funA2", [this] {
            journal.push_back("massage");
            // Puts tool 29 in the hand, the one the massage rub is set up for; tool 28 from the
            // icon would not match it.
            cursor.take(29);
        });
        // Called by the cue on frame 180 of the rub target, not by a delay. The tool leaves the
        // hand before the stroke is offered.
        step("funA3", [this] {
            journal.push_back("rubbed");
            cursor.release();
            stroke.offer(2);
        });
        step("funA4", [] { journal.push_back("traced"); });
        step("funA5", [this] { openBubble("drmMc1", 2, 3); });
        onPress(stroke.arming());
        // The marker has its hitEc1 zone on frame 2 only, so showing that frame at pick-up is what
        // gives the tool a place to be dropped.
        onPress(pick(oil, 2, 28, [this] { arrMc.show(2); }));
        // Shares hitEc1 with the drop below. Hand::empty keeps the two apart: a press there while
        // a tool is held must not count as a zone press.
        onPress(pressZone(
            arrMc, 2, "hitEc1", [] { journal.push_back("zone"); }, Hand::empty));
        onRelease(stroke.letGo());
        onRelease(drop(28, "arrMc.hitEc1", [this] { after(500ms, "funA2"); }));
        onMove(stroke.tracing([this](int guide) {
            journal.push_back("stroke " + std::to_string(guide));
            stroke.finish();
            after(500ms, "funA4");
        }));
        onMove(rub(massage));
    }

    // Runs at each visit to level1. The first step comes 500 ms later, so until then the icon is
    // unlit and cannot be picked.
    void enter() override {
        stroke.reset();
        listen();
        after(500ms, "funA1");
    }

    Icon oil{shell_, "toolSc1"};
    Marker arrMc{shell_, "arrMc"};
    Stroke stroke{shell_, {.guide = "dragarr2"}};
    // The limit equals the frame of the funA3 cue in classes(), so the last counted move also
    // triggers the next step. The clip has 210 frames, so it is the limit and not the clip's end
    // that holds it at 180.
    Rub massage{.tool = 29, .target = "oilKc1", .limit = 180, .companions = {"ldS1"}};
};

class TestSalon : public Shell {
public:
    // Frames 1 and 2 hold only the preloader art, so the shell starts on frame 3, which carries
    // the startPage label. Listing startPage as a menu screen gives it bg1, while level1 plays
    // bg2.
    TestSalon()
        : Shell({.startFrame = 3,
                 .board = {.menuScreens = {"startPage"}, .loopsSilencedByEffectsOff = {"dryer"}},
                 .hoverSound = chirp}) {}

protected:
    void addScreens() override {
        screen("startPage", [this] {
            board().make();
            hoverGrow(part("snd_mc"));
            hoverGrow(part("snd_mc1"));
        });
        screen("level1", [this] {
            board().levelMusic();
            care_.enter();
        });
    }

private:
    Care care_{*this};
};

// The clips, by index.
enum : std::size_t {
    // These names index the list returned by clips() and must keep its order: rubTarget is 6, and
    // entry 6 there is the qwr3e_90 clip. The timeline stays first because SalonStand takes the
    // main class from the front entry.
    timeline,
    musicToggle,
    effectsToggle,
    still,
    icon,
    marker,
    rubTarget,
    bar,
    guide,
    cursorClip,
    portrait,
    bubble,
    wishes
};

// Boxes are spaced so that a test point meets one part: (110, 110) lies in the icon at 100 to 150,
// and (420, 120) in the drop zone at 400 to 450 by 100 to 150. The portrait sits at y 600, below
// the 600 high stage, clear of the pointer.
std::vector<ClipDefinition> clips() {
    const FrameSpan screens{3, 4};
    const FrameSpan level{4, 4};
    ClipDefinition main{.className = "TestSalon", .frameCount = 4, .labels = {{"startPage", 3}, {"level1", 4}}};
    main.placements = {
        picture("preloaderArt", {0, 0, 10, 10}, {1, 2}),
        clip("maskanim", still, screens),
        clip("starMc", still, screens),
        clip("snd_mc", musicToggle, screens, {700, 0}),
        clip("snd_mc1", effectsToggle, screens, {750, 0}),
        clip("toolSc1", icon, level, {100, 100}),
        clip("arrMc", marker, level),
        clip("oilKc1", rubTarget, level),
        clip("ldS1", bar, level),
        clip("dragarr2", guide, level),
        clip("dragMc", cursorClip, level),
        clip("portraitMc", portrait, level, {0, 600}),
        clip("drmMc1", bubble, level),
    };
    const auto twoFrames = [](std::string child) {
        return ClipDefinition{.frameCount = 2, .placements = {picture(std::move(child), {0, 0, 40, 40})}};
    };
    return {
        main,
        twoFrames("snd1_mc"),
        twoFrames("snd1_mc1"),
        {.frameCount = 10},
        {.frameCount = 4, .placements = {picture("", {0, 0, 50, 50})}},
        {.frameCount = 2, .placements = {area("hitEc1", {400, 100, 50, 50}, {2, 2})}},
        {.className = "qwr3e_90", .frameCount = 210, .placements = {picture("", {300, 300, 100, 100})}},
        {.frameCount = 200, .stops = {1}},
        {.frameCount = 2,
         .placements = {area("arrowhit1", {100, 450, 20, 20}, {2, 2}), area("arrowhit4", {300, 450, 20, 20}, {2, 2})}},
        {.frameCount = 40, .placements = {area("hitMc", {-5, -5, 10, 10})}},
        {.placements = {picture("", {0, 0, 800, 480})}},
        {.frameCount = 2, .placements = {picture("", {0, 0, 90, 60}, {2, 2}), clip("wish", wishes, {2, 2})}},
        {.frameCount = 4, .placements = {picture("", {10, 10, 40, 40})}},
    };
}

ClassRegistry classes() {
    ClassRegistry registry;
    auto& scope = registry.movie("TestSalon");
    scope.add<TestSalon>("TestSalon");
    // The rub target has no stops of its own in clips(), so this row holds it on frame 1 and calls
    // funA3 when rubbing brings it to frame 180.
    addCueRows(scope, {{"qwr3e_90", "level1", {stop(1), call(180, "funA3")}}});
    return registry;
}

class Kit : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void enterLevel() {
        stand.shell().go("level1");
        // Longer than the 500 ms delay of funA1, so the icon is lit when the test goes on.
        stand.wait(600);
    }
    // Sends both end points, so steps of 20 make 21 moves. Steps must be above zero because it
    // divides.
    void moveAlong(Point from, Point to, int steps) {
        for (int i = 0; i <= steps; ++i)
            stand.player().pointerMove(from + (to - from) * (static_cast<double>(i) / steps));
    }
    // A new Cursor for each call still sees the tool Care took, because its frame is read from the
    // shared dragMc clip.
    Cursor cursor() { return Cursor(stand.shell()); }

    SalonStand stand{clips(), classes(), {"bg1", "bg2", "chirp", "hum"}};
};

TEST_F(Kit, TheShellStartsOnItsStartFrameWithMusicAndEffectsOff) {
    EXPECT_EQ(stand.shell().label(), "startPage");
    EXPECT_EQ(stand.part("snd_mc").frame(), 2);
    EXPECT_EQ(stand.part("snd_mc1").frame(), 2);
    EXPECT_THAT(stand.recorder->playing(), IsEmpty());
}

TEST_F(Kit, TheMusicTogglePlaysTheTuneOfTheScreenAtFourTenths) {
    stand.tap({710, 10});
    EXPECT_THAT(stand.recorder->playing(), ElementsAre("bg1"));
    EXPECT_DOUBLE_EQ(stand.recorder->voices.rbegin()->second.mix.volume, 0.4);
    stand.shell().go("level1");
    EXPECT_THAT(stand.recorder->playing(), ElementsAre("bg2"));
    stand.tap({710, 10});
    EXPECT_THAT(stand.recorder->playing(), IsEmpty());
}

TEST_F(Kit, EffectsAreHeardOnlyWhileTheirToggleIsOnAndItsSwitchSilencesTheLoops) {
    stand.shell().board().play(chirp);
    EXPECT_THAT(stand.recorder->playing(), IsEmpty());
    stand.tap({760, 10});
    stand.shell().board().play(hum);
    EXPECT_THAT(stand.recorder->playing(), ElementsAre("hum"));
    stand.tap({760, 10});
    EXPECT_THAT(stand.recorder->playing(), IsEmpty());
}

TEST_F(Kit, HoverGrowsTheMusicToggleTwiceAsMuchAndGivesEachItsSizeBack) {
    stand.player().pointerMove({710, 10});
    EXPECT_DOUBLE_EQ(stand.part("snd_mc").scaleX(), 1.10);
    stand.player().pointerMove({760, 10});
    EXPECT_DOUBLE_EQ(stand.part("snd_mc").scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(stand.part("snd_mc1").scaleY(), 1.05);
    stand.player().pointerMove({500, 500});
    EXPECT_DOUBLE_EQ(stand.part("snd_mc1").scaleY(), 1.0);
}

TEST_F(Kit, APickedToolStaysInHandUntilItIsReleasedOverItsMarker) {
    enterLevel();
    // The tap also releases over the icon. That is away from the marker, so the tool stays in
    // hand.
    stand.tap({110, 110});
    EXPECT_EQ(cursor().frame(), 28);
    EXPECT_FALSE(stand.player().pointerShown());
    EXPECT_EQ(stand.part("arrMc").frame(), 2);

    stand.tap({600, 500});
    EXPECT_EQ(cursor().frame(), 28) << "a release away from the marker keeps the tool";

    stand.player().pointerMove({420, 120});
    stand.player().pointerUp({420, 120});
    EXPECT_EQ(cursor().frame(), 1);
    EXPECT_TRUE(stand.player().pointerShown());
    EXPECT_EQ(cursor().clip().x(), CursorValues{}.parkedX);
    EXPECT_EQ(stand.part("arrMc").frame(), 1);
    stand.wait(500);
    EXPECT_THAT(journal, ElementsAre("massage"));
}

TEST_F(Kit, AZoneForTheEmptyHandTakesNoPressWhileAToolIsHeld) {
    enterLevel();
    stand.tap({110, 110});
    Marker arrows(stand.shell(), "arrMc");
    arrows.arm(2, "hitEc1");
    stand.player().pointerMove({420, 120});
    stand.player().pointerDown({420, 120});
    EXPECT_THAT(journal, IsEmpty());
    stand.player().pointerUp({420, 120});
    ASSERT_EQ(cursor().frame(), 1);
    // The drop put the marker back on frame 1, where hitEc1 does not exist, so it is armed again.
    // No time passes in between, which keeps the delayed massage out of the journal.
    arrows.arm(2, "hitEc1");
    stand.tap({420, 120});
    EXPECT_THAT(journal, ElementsAre("zone"));
}

TEST_F(Kit, AnUnlitToolTakesNoPress) {
    stand.shell().go("level1");
    stand.tap({110, 110});
    EXPECT_EQ(cursor().frame(), 1);
}

TEST_F(Kit, ARubCountsMovesOverItsTargetUpToItsLimitAndItsStageEndCallsTheNextStep) {
    enterLevel();
    stand.shell().call("funA2");
    moveAlong({50, 50}, {250, 50}, 20);
    EXPECT_EQ(stand.part("oilKc1").frame(), 1) << "moves off the target count nothing";
    // Starting from frame 1, 178 moves lead to 179, one short of the cue. The x value alternates
    // between 320 and 321 so that successive positions differ.
    for (int move = 0; move < 178; ++move)
        stand.player().pointerMove({320.0 + move % 2, 320});
    EXPECT_EQ(stand.part("oilKc1").frame(), 179);
    EXPECT_EQ(stand.part("ldS1").frame(), 179);
    EXPECT_THAT(journal, ElementsAre("massage"));
    stand.player().pointerMove({330, 330});
    EXPECT_THAT(journal, ElementsAre("massage", "rubbed"));
    stand.player().pointerMove({331, 330});
    EXPECT_EQ(stand.part("oilKc1").frame(), 180) << "the limit holds";
}

TEST_F(Kit, AStrokeIsOneMovementFromItsStartToItsEndTouchedTwice) {
    enterLevel();
    stand.shell().call("funA3");
    const Point start{110, 460};
    const Point end{310, 460};

    moveAlong(end, start, 4);
    stand.player().pointerDown(start);
    moveAlong(start, {200, 460}, 5);
    stand.player().pointerUp({200, 460});
    // The steps are 22 wide, so only the last, at 310, touches the end marker, which spans 300 to
    // 320.
    moveAlong({200, 460}, end, 5);
    EXPECT_THAT(journal, ElementsAre("rubbed")) << "a release on the way starts it over";

    // This sets out from the end marker and so touches it again; with no stroke recorded, the
    // release must have undone the earlier progress. There is no second press, yet the new attempt
    // counts.
    moveAlong(end, start, 5);
    // Steps of 20 go from 290 straight to 310, giving one touch of the end. Finer steps could
    // touch it twice and finish the stroke too early.
    moveAlong(start, end, 10);
    EXPECT_THAT(journal, ElementsAre("rubbed")) << "the end needs a second move";
    stand.player().pointerMove(end + Point{1, 0});
    EXPECT_THAT(journal, ElementsAre("rubbed", "stroke 2"));
    EXPECT_EQ(stand.part("dragarr2").frame(), 1);
    stand.wait(500);
    EXPECT_THAT(journal, ElementsAre("rubbed", "stroke 2", "traced"));
}

TEST_F(Kit, AThoughtBubbleComesWithWhatTheChildWantsNextInIt) {
    enterLevel();
    stand.shell().call("funA5");
    EXPECT_EQ(stand.part("drmMc1").frame(), 2);
    EXPECT_EQ(stand.part("drmMc1.wish").frame(), 3);
}

TEST_F(Kit, ADelayOfAnEarlierVisitDoesNothingWhenItsScreenIsEnteredAgain) {
    stand.shell().go("level1");
    stand.wait(200);
    stand.shell().go("startPage");
    stand.shell().go("level1");
    // This is 600 ms after the first entry but 400 after the second: the old delay would have
    // fired by now, and the new one is due 100 ms later.
    stand.wait(400);
    EXPECT_NE(stand.part("toolSc1").frame(), 2) << "the first visit's step is gone";
    stand.wait(200);
    EXPECT_EQ(stand.part("toolSc1").frame(), 2);
}

} // namespace

TEST_F(Kit, APrintComesOutInPageHighBandsAtMostAPageWideAndLeavesThePictureAsItWas) {
    stand.shell().go("level1");
    Clip& picture = stand.part("portraitMc");
    picture.setScaleY(0.9);
    struct Case {
        Size page;
        int pages;
    };
    // 800 by 432 on screen: a narrower page scales it down to its width, and a band's height counts exactly.
    for (const Case& each : std::vector<Case>{{{600, 800}, 1}, {{800, 216}, 2}, {{900, 200}, 3}}) {
        // A 600 wide page scales the picture by 0.75 to a height of 324, one band. At 216 high,
        // 432 makes exactly two. A 900 wide page does not enlarge it, and 432 over 200 needs a
        // third.
        stand.recorder->page = each.page;
        stand.recorder->drawn.clear();
        FinalPicture::print(picture);
        EXPECT_EQ(stand.recorder->drawn.size(), static_cast<std::size_t>(each.pages)) << each.page.height;
        EXPECT_DOUBLE_EQ(picture.scaleX(), 1);
        EXPECT_DOUBLE_EQ(picture.scaleY(), 0.9);
    }
    stand.recorder->page.reset();
    stand.recorder->drawn.clear();
    FinalPicture::print(picture);
    EXPECT_THAT(stand.recorder->drawn, IsEmpty()) << "a declined dialog prints nothing";
}

TEST_F(Kit, ASavedPictureIsItsOwn800By480WhateverItsPlaceOnScreen) {
    stand.shell().go("level1");
    Clip& picture = stand.part("portraitMc");
    // The doubled width and the place at y 600 must both be ignored, which the unchanged size and
    // the default matrix below show.
    picture.setScaleX(2);
    FinalPicture::save(picture, "Cobbleway.jpg");
    ASSERT_EQ(stand.recorder->drawn.size(), 1U);
    EXPECT_EQ(stand.recorder->drawn[0].first, (Size{800, 480}));
    EXPECT_EQ(stand.recorder->drawn[0].second, Matrix{});
    EXPECT_THAT(stand.recorder->saved, ElementsAre("Cobbleway.jpg"));
}
