/*
 * Sends presses, moves and releases at stage points and checks which object is the target, in what
 * order handlers hear of it, and how boxes and ink answer touch tests. Most tests share one scene
 * and a log: handlers write into the log, and the test compares it with the full expected list, so
 * an extra call fails as surely as a missing one. An event goes down from the stage to the target
 * and back up, and handlers are told apart by identity, which decides whether adding one again has
 * an effect.
 */
#include "stand.h"

using namespace runtime;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

/// Main holds, back to front: "floor" (0-400 square), a group clip with "inner" and an unnamed picture, "lid"
/// over the floor's left half, and a picture that lets presses through. Clip 1 is the group.
std::vector<ClipDefinition> scene() {
    // Lies in front of the whole scene, so a press that reached anything else had to pass through
    // it.
    Placement glass = picture("glass", {0, 0, 800, 600});
    glass.ignoresPointer = true;
    Placement group = nested("group", 1);
    // Puts "inner" at 500 to 550 and the unnamed picture at 600 to 650 on the stage, clear of the
    // floor, which ends at 400.
    group.pose.x = 500;
    return {
        {.className = "Main",
         .placements = {picture("floor", {0, 0, 400, 400}), group, picture("lid", {0, 0, 200, 400}), glass}},
        {.placements = {picture("inner", {0, 0, 50, 50}), picture("", {100, 0, 50, 50})}},
    };
}

class Pointer : public ::testing::Test {
protected:
    Player& player() { return stand.player(); }
    Clip& main() { return stand.main(); }
    std::string targetAt(Point at) { return player().target(at).path(); }

    /// Writes each event at the object it reaches as "type@path:phase".
    Handler recorder(const std::string& tag) {
        // The tag is also the handler's identity: two recorders with the same tag count as one
        // handler, and a freshly made one can be used to take the first off.
        return {tag, [this, tag](Event& event) {
                    // Indexed by the numeric value of the phase, so the words must stay in the
                    // order of that enumeration.
                    static constexpr std::array phases{"capture", "target", "bubble"};
                    log.push_back(tag + "@" + event.current().path() + ":" +
                                  phases[static_cast<std::size_t>(event.phase())]);
                }};
    }

    Stand stand{scene()};
    std::vector<std::string> log;
};

TEST_F(Pointer, TheTargetIsTheTopmostDrawnPixelByThePointerFlags) {
    auto& group = main().child<Clip>("group");
    auto& lid = main().child("lid");
    struct Case {
        const char* what;
        std::function<void()> change;
        Point at;
        std::string target;
    };
    // The cases build on one another, so they cannot be reordered freely: the lid hidden in one is
    // shown again in the next, and the last finds the group's children already closed to the
    // pointer. A fully transparent lid still takes the press, unlike a hidden one. Point 610 is
    // 110 inside the group, on the unnamed picture, so the clip itself is named.
    const std::vector<Case> cases{
        {"the top one", [] {}, {100, 100}, "movie.lid"},
        {"the one beneath", [] {}, {300, 100}, "movie.floor"},
        {"nothing drawn", [] {}, {300, 500}, "stage"},
        {"a named child", [] {}, {510, 10}, "movie.group.inner"},
        {"a part seen through to its clip", [] {}, {610, 10}, "movie.group"},
        {"a hidden one", [&] { lid.hide(); }, {100, 100}, "movie.floor"},
        {"one that takes no pointer", [&] { lid.show(), lid.setPointerEnabled(false); }, {100, 100}, "movie.floor"},
        {"one that is see-through", [&] { lid.setPointerEnabled(true), lid.setAlpha(0); }, {100, 100}, "movie.lid"},
        {"a clip that keeps its children", [&] { group.setPointerChildren(false); }, {510, 10}, "movie.group"},
        {"a clip that takes none", [&] { group.setPointerEnabled(false); }, {510, 10}, "stage"},
    };
    for (const Case& each : cases) {
        each.change();
        EXPECT_EQ(targetAt(each.at), each.target) << each.what;
    }
}

TEST_F(Pointer, EventsGoDownThenUpByPriorityAndAHandlerAddedTwiceRunsOnce) {
    DisplayObject& lid = main().child("lid");
    // Capture handlers run on the way down, so the stage comes before the movie.
    stand.player().stage().on(EventType::pointerDown, recorder("a"), {.capture = true});
    main().on(EventType::pointerDown, recorder("b"), {.capture = true});
    lid.on(EventType::pointerDown, recorder("low"));
    // Added after "low" but run before it, because 5 beats the default priority.
    lid.on(EventType::pointerDown, recorder("high"), {.priority = 5});
    lid.on(EventType::pointerDown, recorder("low"));
    main().on(EventType::pointerDown, recorder("c"));
    stand.movie().onStage(EventType::pointerDown, recorder("d"));
    // Added twice through the movie as well, and still heard once.
    stand.movie().onStage(EventType::pointerDown, recorder("d"));
    player().pointerDown({100, 100});
    EXPECT_THAT(log, ElementsAre("a@stage:capture", "b@movie:capture", "high@movie.lid:target", "low@movie.lid:target",
                                 "c@movie:bubble", "d@stage:bubble"));

    log.clear();
    main().off(EventType::pointerDown, recorder("c"));
    stand.movie().offStage(EventType::pointerDown, recorder("d"));
    // Stopping at the target keeps the event from bubbling, so the handler on the main clip is not
    // reached.
    lid.on(EventType::pointerUp, {"stop", [](Event& event) { event.stop(); }});
    main().on(EventType::pointerUp, recorder("never"));
    player().pointerUp({100, 100});
    EXPECT_THAT(log, ElementsAre());
}

// Two of these share a log, so the lines they write are alike and just their number shows how many
// were called.
struct Screen {
    std::vector<std::string>* log;
    void pressed(Event& event) { log->push_back("pressed " + event.target().name()); }
};

TEST_F(Pointer, AMethodIsItsOwnIdentity) {
    Screen screen{&log};
    Screen other{&log};
    DisplayObject& lid = main().child("lid");
    lid.on(EventType::pointerDown, {&screen, &Screen::pressed});
    // Same object and same method, so this adds nothing; the next line differs in the object and
    // does. The same holds for a key: an object and a name together make the identity.
    lid.on(EventType::pointerDown, {&screen, &Screen::pressed});
    lid.on(EventType::pointerDown, {&other, &Screen::pressed});
    lid.on(EventType::pointerDown, {&screen, "keyed", [this](Event&) { log.push_back("screen keyed"); }});
    lid.on(EventType::pointerDown, {&other, "keyed", [this](Event&) { log.push_back("other keyed"); }});
    for (int twice = 0; twice < 2; ++twice)
        lid.on(EventType::pointerDown, [this](Event&) { log.push_back("unnamed"); });
    player().pointerDown({100, 100});
    EXPECT_THAT(log, ElementsAre("pressed lid", "pressed lid", "screen keyed", "other keyed", "unnamed", "unnamed"));
    lid.off(EventType::pointerDown, {&screen, &Screen::pressed});
    // For removal just the identity matters, so the function may be null.
    lid.off(EventType::pointerDown, Handler(&other, "keyed", nullptr));
    // Six listeners were kept and two removed. What stays is the other screen's method, the first
    // screen's keyed handler and the two unnamed ones.
    EXPECT_EQ(lid.listenerCount(), 4);
}

TEST_F(Pointer, AHandlerMayRemoveItsOwnClipAndListener) {
    DisplayObject& lid = main().child("lid");
    // Does not own the clip, so it can tell afterwards whether the clip was destroyed.
    Ref<DisplayObject> kept = lid;
    lid.on(EventType::pointerDown, {"remove", [](Event& event) {
                                        event.current().off(EventType::pointerDown, Handler("remove", nullptr));
                                        event.current().removeFromParent();
                                    }});
    // The lower priority puts this after the removal, and it runs all the same.
    lid.on(EventType::pointerDown, recorder("after"), {.priority = -1});
    main().on(EventType::pointerDown, recorder("parent"));
    player().pointerDown({100, 100});
    // The route is fixed before the first handler runs, so the parent still hears the event. The
    // lid's path has shrunk to its bare name because it no longer has a parent.
    EXPECT_THAT(log, ElementsAre("after@lid:target", "parent@movie:bubble"));
    // The clip lives until the event is done and then goes, so the plain reference to it must not
    // be used from here on.
    EXPECT_FALSE(kept);
}

TEST_F(Pointer, AClickIsAPressAndAReleaseOnTheSameTarget) {
    main().on(EventType::click, {"click", [this](Event& event) { log.push_back(event.target().name()); }});
    player().pointerDown({100, 100});
    player().pointerUp({100, 100});
    player().pointerDown({100, 100});
    // Pressed on the lid but released on the floor, which makes no click; the log therefore holds
    // one entry.
    player().pointerUp({300, 100});
    EXPECT_THAT(log, ElementsAre("lid"));
}

TEST_F(Pointer, ADraggedClipMovesBeforeAnyHandlerAndNeverTakesThePress) {
    DisplayObject& inner = main().child<Clip>("group").child("inner");
    // The clip's origin jumps to the pointer and its distance from the point of grabbing is not
    // kept. Pointer x 520 less the group's 500 gives 20.
    stand.movie().startDrag(inner);
    for (const EventType type : {EventType::pointerMove, EventType::pointerDown, EventType::pointerUp})
        stand.movie().onStage(type, {"where", [&](Event& event) {
                                         log.push_back(event.target().path() + " " + std::to_string(inner.x()) + "," +
                                                       std::to_string(inner.y()));
                                     }});
    player().pointerMove({520, 20});
    player().pointerDown({300, 30});
    player().pointerUp({250, 40});
    // Without the exception for a dragged clip the first target would be "inner", which lies right
    // under the pointer. The positions are the new ones in all three lines, so the move comes
    // before the handlers.
    EXPECT_THAT(log, ElementsAre("stage 20.000000,20.000000", "movie.floor -200.000000,30.000000",
                                 "movie.floor -250.000000,40.000000"));
    stand.movie().stopDrag();
    player().pointerMove({0, 0});
    // The pointer went to 0, but the clip stays where the drag ended: 250 - 500 = -250.
    EXPECT_EQ(inner.x(), -250);
}

TEST_F(Pointer, EveryOverIsFollowedByItsOutAlsoWhenTheClipWentMeanwhile) {
    DisplayObject& lid = main().child("lid");
    auto& group = main().child<Clip>("group");
    // The casts give the list a single element type; with a clip pointer among them it could not
    // be deduced.
    for (DisplayObject* object : {static_cast<DisplayObject*>(&main()), &lid, static_cast<DisplayObject*>(&group)}) {
        object->on(EventType::rollOver, recorder("rollOver"));
        object->on(EventType::rollOut, recorder("rollOut"));
    }
    stand.movie().onStage(EventType::pointerOver,
                          {"over", [&](Event& e) { log.push_back("over " + e.target().name()); }});
    stand.movie().onStage(EventType::pointerOut, {"out", [&](Event& e) { log.push_back("out " + e.target().name()); }});
    lid.on(EventType::pointerOut, recorder("out"));
    player().pointerMove({100, 100});
    // Removed while the pointer is over it, so it cannot hear its out through the movie any more.
    lid.removeFromParent();
    player().pointerMove({510, 10});
    group.setPointerEnabled(false);
    group.setPointerChildren(false);
    // The pointer has not moved, yet the target is looked up again, and the group no longer takes
    // part.
    player().pointerMove({510, 10});
    // On the way in the outer object hears first, on the way out the inner one. The movie hears no
    // second rollOver when the pointer goes from the lid to the group, as it never left the movie.
    // The stage gets no "out lid", since the lid was already detached.
    EXPECT_THAT(log, ElementsAre("rollOver@movie:target", "rollOver@movie.lid:target", "over lid",
                                 // The lid was taken off and dropped: it hears its out as it goes.
                                 "out@lid:target", "rollOut@lid:target", "rollOver@movie.group:target", "over inner",
                                 "out inner", "rollOut@movie.group:target", "rollOut@movie:target"));
}

TEST_F(Pointer, CustomEventsBubbleUnlessToldNotToAndShareWhatTheyCarry) {
    DisplayObject& inner = main().child<Clip>("group").child("inner");
    int answers = 0;
    for (DisplayObject* zone : {static_cast<DisplayObject*>(&main()), &main().child("group")})
        zone->on("zone?", {"answer", [](Event& event) { ++*std::any_cast<int*>(event.detail); }});
    // The group and the main clip both listen, which makes 2. Without bubbling, "inner" has no
    // listener and the count stays.
    inner.emit("zone?", &answers);
    EXPECT_EQ(answers, 2);
    inner.emit("zone?", &answers, false);
    EXPECT_EQ(answers, 2);
    main().child("group").emit("zone?", &answers, false);
    EXPECT_EQ(answers, 3);
    main().off("zone?", Handler("answer", nullptr));
    // With the main clip's handler gone, just the group answers, taking 3 to 4.
    inner.emit("zone?", &answers);
    EXPECT_EQ(answers, 4);
}

TEST_F(Pointer, ObjectsUnderAPointAreListedWhateverTheirFlags) {
    main().child("lid").setPointerEnabled(false);
    std::vector<std::string> names;
    for (const DisplayObject* object : main().objectsUnder({100, 100}))
        names.push_back(object->name());
    // Listed from back to front. The lid is switched off and the glass lets presses through, but
    // neither flag counts here.
    EXPECT_THAT(names, ElementsAre("floor", "lid", "glass"));
}

TEST_F(Pointer, TouchTestsCompareStageBoxesWhateverTheVisibility) {
    DisplayObject& lid = main().child("lid");
    DisplayObject& floor = main().child("floor");
    auto& group = main().child<Clip>("group");
    lid.hide();
    floor.setAlpha(0);
    EXPECT_TRUE(lid.touches(floor));
    EXPECT_FALSE(lid.touches(group));
    // The box spans both pictures and the gap between them: 0 to 150 inside the group, moved by
    // 500.
    EXPECT_EQ(group.bounds(), (Rect{500, 0, 150, 50}));
    group.setScale(2);
    EXPECT_EQ(group.child("inner").bounds(), (Rect{500, 0, 100, 100}));
    EXPECT_EQ(group.child("inner").bounds(main()), (Rect{500, 0, 100, 100}));
    EXPECT_TRUE(group.hitTest({520, 20}, true));
    EXPECT_TRUE(group.hitTest({650, 20}));
    // At scale 2 the pictures cover 500 to 600 and 700 to 800. Point 650 lies in the gap, inside
    // the box but on no ink.
    EXPECT_FALSE(group.hitTest({650, 20}, true)) << "between the pictures there is no ink";
}

TEST(PointerOnTimeline, AChildNotOnTheCurrentFrameTouchesNothing) {
    Stand stand({{.className = "Main",
                  .frameCount = 2,
                  .placements = {picture("early", {0, 0, 100, 100}, {{1, 1}}), picture("late", {0, 0, 10, 10})}}});
    // Keeps the movie on frame 1, the one frame that has "early".
    stand.main().stop();
    DisplayObject& late = stand.main().child("late");
    EXPECT_EQ(stand.main().bounds(), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(stand.player().target({50, 50}).name(), "early");
    stand.main().gotoAndStop(2);
    EXPECT_EQ(stand.main().bounds(), (Rect{0, 0, 10, 10}));
    // The point was on "early", which has gone, and lies outside the 10 by 10 of "late", so
    // nothing named is left there.
    EXPECT_EQ(stand.player().target({50, 50}).name(), "");
    EXPECT_TRUE(late.touches(stand.main()));
}

TEST(PointerMasks, APressCountsOnlyWhereTheMaskHasInk) {
    Placement masked = picture("masked", {0, 0, 100, 100});
    // The mask is given by its index in the list of placements: 1 is "window".
    masked.mask = 1;
    Stand stand({{.className = "Main", .placements = {masked, picture("window", {0, 0, 50, 50})}}});
    // The window is in front at this point, but being a mask it does not take the press.
    EXPECT_EQ(stand.player().target({25, 25}).name(), "masked");
    EXPECT_EQ(stand.player().target({75, 75}).name(), "") << "outside the mask, and the mask itself takes nothing";
    EXPECT_TRUE(stand.main().child("window").isMask());
}

} // namespace
