/*
 * Checks how a clip moves through its frames: which children each frame holds, which scripts run
 * and in what order, and how buttons pick a frame from the pointer. Scripts and set-up code write
 * to one shared journal, and the tests compare it with the expected sequence. The `Timeline`
 * fixture stops the main clip on frame 1, so that it moves when a test jumps or plays it. The
 * later tests build stands of their own for special cases.
 */
#include "stand.h"

using namespace runtime;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

// Shared by all the tests here, so one that reads it has to clear it first.
std::vector<std::string> journal;

/// Says when it is set up and what it finds around itself then.
class Kid : public Clip {
protected:
    // The clip already has its parent and its children at this point. A script added here for
    // frame 1 is still in time to run for that frame.
    void setUp() override {
        journal.push_back("kid set up under " + parent()->path() + " with " + child("inner").name());
        script(1, [] { journal.push_back("kid frame 1"); });
    }
};

/// Main: frames 1 to 4, labels, a kid on frame 2 only, a picture that stays and one that comes back.
/// Clip 1: Kid, three frames, with a picture "inner".
std::vector<ClipDefinition> screens() {
    Placement stays = picture("stays", {0, 0, 10, 10});
    // Between the keys the value is interpolated: x is 0 on frame 1, 50 on frame 2 and 100 on
    // frame 3.
    stays.tracks = {{.property = Property::x, .keys = {{.frame = 1, .value = 0}, {.frame = 3, .value = 100}}}};
    return {
        {.className = "Main",
         .frameCount = 4,
         .labels = {{"start", 1}, {"level", 3}},
         .placements = {stays, nested("kid", 1, {{2, 2}}), picture("returns", {0, 0, 5, 5}, {{1, 1}, {3, 4}})}},
        {.className = "Kid", .frameCount = 3, .placements = {picture("inner", {0, 0, 4, 4})}},
    };
}

ClassRegistry kids() {
    ClassRegistry classes;
    // The class is found by the library's main class and then by the `className` of the
    // definition, so both names must match those in `screens`.
    classes.movie("Main").add<Kid>("Kid");
    return classes;
}

class Timeline : public ::testing::Test {
protected:
    void SetUp() override {
        // The stand is built before this runs, so the main clip is already on frame 1. The script
        // added for frame 1 therefore runs when the clip comes back to that frame, not at the
        // start.
        journal.clear();
        main().stop();
        for (int frame = 1; frame <= 4; ++frame)
            main().script(frame, [frame] { journal.push_back("main frame " + std::to_string(frame)); });
    }
    Clip& main() { return stand.main(); }

    Stand stand{screens(), kids()};
};

TEST_F(Timeline, AJumpBuildsTheChildrenAndRunsTheirScriptsThenItsOwnBeforeReturning) {
    main().gotoAndStop(2);
    EXPECT_THAT(journal, ElementsAre("kid set up under movie with inner", "kid frame 1", "main frame 2"));
    EXPECT_EQ(main().frame(), 2);
}

TEST_F(Timeline, AJumpToTheFrameShownRunsNothing) {
    main().gotoAndStop(2);
    journal.clear();
    main().gotoAndStop(2);
    main().gotoAndPlay(2);
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(Timeline, JumpsNestAndTheInnerOneWins) {
    // This takes the place of the script the fixture set for frame 2, which is why "main frame 2"
    // appears once. The jump inside it runs to its end before the outer one returns, and the outer
    // one must not set the frame back to 2.
    main().script(2, [this] {
        journal.push_back("main frame 2");
        main().gotoAndStop("level");
    });
    main().gotoAndStop(2);
    EXPECT_THAT(journal,
                ElementsAre("kid set up under movie with inner", "kid frame 1", "main frame 2", "main frame 3"));
    EXPECT_EQ(main().frame(), 3);
    EXPECT_EQ(main().find("kid"), nullptr);
}

TEST_F(Timeline, APlayingClipLoopsAndStepsOnceATick) {
    main().play();
    // Four ticks from frame 1 give frames 2, 3 and 4 and then the loop back to 1.
    stand.player().advance(tickLength * 4);
    EXPECT_THAT(journal, ElementsAre("kid set up under movie with inner", "kid frame 1", "main frame 2", "main frame 3",
                                     "main frame 4", "main frame 1"));
}

TEST_F(Timeline, SteppingPastTheEndsStays) {
    main().gotoAndStop(4);
    journal.clear();
    main().nextFrame();
    EXPECT_EQ(main().frame(), 4);
    main().gotoAndStop(1);
    main().prevFrame();
    EXPECT_EQ(main().frame(), 1);
    // The single entry comes from the jump to frame 1. The two steps that stayed put ran nothing.
    EXPECT_THAT(journal, ElementsAre("main frame 1"));
}

TEST_F(Timeline, TheLabelIsTheLastAtOrBeforeTheFrame) {
    const std::vector<std::pair<int, std::string>> cases{{1, "start"}, {2, "start"}, {3, "level"}, {4, "level"}};
    for (const auto& [frame, label] : cases) {
        main().gotoAndStop(frame);
        EXPECT_EQ(main().label(), label) << frame;
    }
    EXPECT_THROW(main().gotoAndStop("nowhere"), MissingLabel);
}

TEST_F(Timeline, APlacementThatSpansBothFramesKeepsItsInstanceAndWhatCodeSetOnIt) {
    // A `Ref` does not keep its object in the display list: it turns false once the object is
    // gone, and using it then throws.
    Ref<DisplayObject> stays = main().child("stays");
    Ref<DisplayObject> returns = main().child("returns");
    stays->setY(42);
    main().gotoAndStop(2);
    EXPECT_EQ(main().find("stays"), stays.get());
    EXPECT_EQ(stays->x(), 50) << "keyframes still move what code left alone";
    EXPECT_EQ(stays->y(), 42);
    // Control is taken over one property at a time. Setting y left x to its keys, but from here on
    // x stays at 7, although the key on frame 3 says 100.
    stays->setX(7);
    main().gotoAndStop(3);
    EXPECT_EQ(stays->x(), 7) << "nor do they undo what code set";

    EXPECT_FALSE(returns) << "a placement that left the frame is gone, and reads as gone";
    EXPECT_THROW(returns->x(), GoneObject);
    ASSERT_NE(main().find("returns"), nullptr);
    // The placement comes back as a new object, so the old reference does not come to life again.
    EXPECT_NE(main().find("returns"), returns.get());
}

TEST_F(Timeline, AClipTakenOffByItsTimelineRunsNoMoreScripts) {
    main().gotoAndStop(2);
    // The shared pointer keeps the kid alive after frame 3 takes it off, so the test can still
    // tell it to jump. Neither that jump nor the ticks may run its frame 2 script.
    const auto kid = std::dynamic_pointer_cast<Clip>(main().child("kid").shared_from_this());
    kid->script(2, [] { journal.push_back("kid frame 2"); });
    journal.clear();
    main().gotoAndStop(3);
    kid->gotoAndStop(2);
    stand.player().advance(tickLength * 3);
    EXPECT_THAT(journal, ElementsAre("main frame 3"));
    EXPECT_EQ(kid->parent(), nullptr);
}

TEST_F(Timeline, CodeKeepsTheDepthItGaveAChild) {
    main().gotoAndStop(3);
    DisplayObject& stays = main().child("stays");
    // "stays" is first in the placement list, so building the frames by list order alone would put
    // it back below "returns".
    main().setChildIndex(stays, main().childCount() - 1);
    main().gotoAndStop(4);
    main().gotoAndStop(1);
    EXPECT_EQ(main().childAt(main().childCount() - 1), &stays);
}

TEST_F(Timeline, AMissingChildIsAFaultWithItsPathAndTheLoopGoesOn) {
    // `child` throws for a name that is not there, where `find` gives null. The fault must not
    // hold up playback: the second tick still reaches frame 3.
    main().script(2, [this] { main().child<Clip>("kid").child("nothing"); });
    main().play();
    stand.player().advance(tickLength * 2);
    EXPECT_EQ(main().frame(), 3);
    EXPECT_THAT(stand.faults->faults, ElementsAre("no child movie.kid.nothing"));
    stand.faults->faults.clear();
}

TEST(OneFrameClip, RunsItsScriptOnceWhilePlaying) {
    journal.clear();
    ClassRegistry classes;
    classes.movie("Main").add("Main", [](Clip& clip) { clip.script(1, [] { journal.push_back("once"); }); });
    Stand stand({{.className = "Main"}}, std::move(classes));
    // One second is 24 ticks, and each loops from frame 1 to frame 1. That is no change of frame,
    // so the script does not run again.
    stand.player().advance(Duration(1000));
    EXPECT_TRUE(stand.main().playing());
    EXPECT_THAT(journal, ElementsAre("once"));
}

TEST(SetUp, AJumpInSetUpPassesTheFirstFrameWithoutItsScript) {
    journal.clear();
    ClassRegistry classes;
    classes.movie("Main").add("Main", [](Clip& clip) {
        clip.script(1, [] { journal.push_back("frame 1"); });
        clip.script(3, [] { journal.push_back("frame 3"); });
        // The jump is made before frame 1 has run its script, so that script is passed over and
        // the one for frame 3 runs a single time.
        clip.gotoAndStop(3);
    });
    Stand stand({{.className = "Main", .frameCount = 4}}, std::move(classes));
    stand.player().advance(Duration(1000));
    EXPECT_THAT(journal, ElementsAre("frame 3"));
}

TEST(HeldAndFollowingClips, ShowTheFrameTheyAreToldOrTheirParentsFrame) {
    Placement held = nested("held", 1);
    std::get<NestedClip>(held.content).heldFrame = 3;
    Placement follower = nested("follower", 1);
    std::get<NestedClip>(follower.content).follows = true;
    Stand stand({{.className = "Main", .frameCount = 4, .placements = {held, follower}}, {.frameCount = 5}});
    // Two ticks take the main clip from 1 to 3, and the follower goes with it. The held clip shows
    // 3 because it was told to, whatever its parent does.
    stand.player().advance(tickLength * 2);
    EXPECT_EQ(stand.main().frame(), 3);
    EXPECT_EQ(stand.main().child<Clip>("held").frame(), 3);
    EXPECT_EQ(stand.main().child<Clip>("follower").frame(), 3);
}

TEST(Buttons, ShowUpOverAndDownForThePointer) {
    Stand stand({{.className = "Main", .placements = {nested("button", 1)}},
                 {.button = true, .frameCount = 3, .placements = {area("", {0, 0, 100, 100})}}});
    auto& button = stand.main().child<Clip>("button");
    std::vector<int> frames;
    Player& player = stand.player();
    // Frame 1 is up, 2 is over and 3 is down. The frame changes within the pointer call itself,
    // with no tick in between.
    player.pointerMove({50, 50});
    frames.push_back(button.frame());
    player.pointerDown({50, 50});
    frames.push_back(button.frame());
    player.pointerUp({50, 50});
    frames.push_back(button.frame());
    player.pointerMove({500, 500});
    frames.push_back(button.frame());
    EXPECT_THAT(frames, ElementsAre(2, 3, 2, 1));
    EXPECT_TRUE(button.buttonMode());
}

TEST(Buttons, AreDownOnlyWhileAPressThatBeganOnThemIsHeldOverThem) {
    Stand stand({{.className = "Main", .placements = {nested("button", 1)}},
                 {.button = true, .frameCount = 3, .placements = {area("face", {0, 0, 100, 100})}}});
    auto& button = stand.main().child<Clip>("button");
    Player& player = stand.player();
    enum class Act { move, down, up };
    struct Step {
        const char* what;
        Act act;
        Point at;
        int frame;
    };
    // The steps build on each other, so their order matters. A press begun at 300, 300 gives frame
    // 2 over the button, while one begun on the button gives 3 again when the pointer returns
    // still held. After the release beside it, coming back gives 2.
    const std::vector<Step> steps{
        {"pressed beside it", Act::down, {300, 300}, 1},  {"moved onto it, held", Act::move, {50, 50}, 2},
        {"released on it", Act::up, {50, 50}, 2},         {"pressed on its part", Act::down, {50, 50}, 3},
        {"moved off it, held", Act::move, {300, 300}, 1}, {"moved back, held", Act::move, {60, 60}, 3},
        {"released beside it", Act::up, {300, 300}, 1},   {"moved back, free", Act::move, {50, 50}, 2},
    };
    for (const Step& step : steps) {
        if (step.act == Act::move)
            player.pointerMove(step.at);
        else if (step.act == Act::down)
            player.pointerDown(step.at);
        else
            player.pointerUp(step.at);
        EXPECT_EQ(button.frame(), step.frame) << step.what;
    }
}

} // namespace
