/*
 * Checks an entity's life from creation to destruction and what hangs on it: callbacks, listeners,
 * memory, timeline, passes over its children and zones. Each test builds its own Stand, puts an
 * entity on the stage or keeps it off, and moves time on by hand with ticks, so an expected moment
 * is a count of ticks. Removal from the parent destroys an entity in the game's sense only: the
 * C++ object lives on while a test holds the returned pointer, and can be read or added again.
 * Small subclasses write down hooks or open inherited members to the checks.
 */
#include "game_engine/events/events.h"
#include "game_engine/global/memory.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;
using Calls = std::vector<std::string>;

/// An entity that writes down its hooks.
class Diary : public Entity {
public:
    // Hook names in the order they ran. Comparing the whole list proves the order; counting one
    // name proves how often that hook ran.
    Calls calls;

protected:
    void create() override { calls.push_back("create"); }
    void destroy() override { calls.push_back("destroy"); }
    void childrenCreated() override { calls.push_back("children"); }
};

// Being placed on the stage is not enough: creation waits for a tick. The exact list also fixes
// that create comes before the children pass and that one tick runs each of them once.
TEST(EntityLife, OnTheStageAtItsFirstTickItIsCreatedThen) {
    Stand stand;
    auto& diary = stand.placed<Diary>();
    EXPECT_FALSE(diary.created());
    stand.ticks(1);
    EXPECT_TRUE(diary.created());
    EXPECT_EQ(diary.calls, (Calls{"create", "children"}));
}

// Three ticks off the stage create nothing. The add that follows must create the entity before
// addChild returns, since no tick stands between the two.
TEST(EntityLife, OffTheStageItIsCreatedWhenAdded) {
    Stand stand;
    auto diary = stand.made<Diary>();
    stand.ticks(3);
    EXPECT_FALSE(diary->created());
    stand.main().addChild(diary);
    EXPECT_TRUE(diary->created()) << "at the moment it is added, not at a tick";
}

// The flag decides whether a second stay on the stage creates the entity again. Both runs hold one
// removal, so destroy is counted once either way; with false the list keeps its one create, with
// true the return brings a second.
TEST(EntityLife, WithTheDefaultFlagsItIsNotCreatedAgain) {
    for (const bool awareAfterDestroy : {false, true}) {
        Stand stand;
        auto& diary = stand.placed<Diary>();
        diary.aware_after_destroy = awareAfterDestroy;
        stand.ticks(1);
        // Holding the returned pointer keeps the entity alive while it has no parent, as the
        // reference is still read during that gap.
        auto held = diary.removeFromParent();
        EXPECT_FALSE(diary.created());
        stand.ticks(2);
        stand.main().addChild(held);
        stand.ticks(2);
        EXPECT_EQ(diary.created(), awareAfterDestroy);
        EXPECT_EQ(diary.calls.front(), "create");
        EXPECT_EQ(std::ranges::count(diary.calls, "create"), awareAfterDestroy ? 2 : 1);
        EXPECT_EQ(std::ranges::count(diary.calls, "destroy"), 1);
    }
}

// After a removal under the default flags, two ticks back on the stage create nothing until
// setToCreate(true). The one-frame call at the end shows that the count of frames runs again as
// well, not just that the created flag is set.
TEST(EntityLife, TurningAwarenessOnAgainCreatesItAtTheNextTick) {
    Stand stand;
    auto& diary = stand.placed<Diary>();
    stand.ticks(1);
    auto held = diary.removeFromParent();
    stand.main().addChild(held);
    stand.ticks(2);
    EXPECT_FALSE(diary.created());
    diary.setToCreate(true);
    stand.ticks(1);
    EXPECT_TRUE(diary.created());
    int later = 0;
    diary.addCB(
        Entity::CB_TYPE_DELAY_FRAMES, [&] { ++later; }, std::int64_t{1});
    stand.ticks(1);
    EXPECT_EQ(later, 1) << "frame-delayed calls work again";
}

// The variable tick is still 0 while the calls are added, so {0, 0} means that a delay of 0 ran
// inside addCB itself. Delays of 1 and 3 run at ticks 1 and 3, and a negative one does not run.
// The delay 1 << 33 guards the width of the count: cut to 32 bits it would be 0 and would run at
// once.
TEST(EntityCallbacks, FrameDelayedCallsRunAtTheirTick) {
    Stand stand;
    auto& entity = stand.placed<Entity>();
    stand.ticks(1);
    std::vector<std::pair<std::int64_t, int>> ran;
    int tick = 0;
    for (const std::int64_t n :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{3}, std::int64_t{-1}, std::int64_t{1} << 33})
        entity.addCB(
            Entity::CB_TYPE_DELAY_FRAMES, [&, n] { ran.emplace_back(n, tick); }, n);
    // A delay has to be an integer. Were the string converted, {-2, 2} would stand in the list.
    entity.addCB(
        Entity::CB_TYPE_DELAY_FRAMES, [&] { ran.emplace_back(-2, tick); }, std::string("2"));
    for (tick = 1; tick <= 4; ++tick)
        stand.ticks(1);
    EXPECT_EQ(ran, (std::vector<std::pair<std::int64_t, int>>{{0, 0}, {1, 1}, {3, 3}}));
}

// The moment of adding makes the difference. Added before creation, the call is kept and runs at
// both creations, so early ends at 2. Added while the entity is created, it runs once on the spot
// and is not repeated at the next creation, so late stays 1.
TEST(EntityCallbacks, AfterCreateCallsRunAtEachCreationOrAtOnce) {
    Stand stand;
    auto& diary = stand.placed<Diary>();
    diary.aware_after_destroy = true;
    int early = 0;
    int late = 0;
    diary.addCB(Entity::CB_TYPE_AFTER_CREATE, [&] { ++early; });
    stand.ticks(1);
    diary.addCB(Entity::CB_TYPE_AFTER_CREATE, [&] { ++late; });
    EXPECT_EQ(late, 1) << "at once while created";
    auto held = diary.removeFromParent();
    stand.main().addChild(held);
    stand.ticks(1);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

// Six ticks without awareness are more than either delay, yet nothing runs and nothing is lost.
// Once awareness is back, both calls run in the order of their delays, 3 before 4: the plain call
// is kept beside the locked one.
TEST(EntityCallbacks, ALockedDelayedCallOutlivesAwareness) {
    Stand stand;
    auto& entity = stand.placed<Entity>();
    stand.ticks(1);
    Calls ran;
    entity.addCB(
        Entity::CB_TYPE_DELAY_FRAMES, [&] { ran.push_back("locked"); }, std::int64_t{3}, true);
    entity.addCB(
        Entity::CB_TYPE_DELAY_FRAMES, [&] { ran.push_back("plain"); }, std::int64_t{4});
    entity.setAware(false);
    stand.ticks(6);
    EXPECT_EQ(ran, Calls{});
    entity.setAware(true);
    stand.ticks(12);
    EXPECT_EQ(ran, (Calls{"locked", "plain"})) << "kept with the lock, they run when the new count reaches them";
}

// The handler gets a count that starts at 0, so three times means 0, 1, 2, and the pings after
// that reach nobody. Asking for zero times must add nothing, or a -1 would be heard. No tracked
// listener is left at the end, so a spent listener also leaves the entity's own records.
TEST(EntityListeners, NTimesPassesTheCountAndEnds) {
    Stand stand;
    auto& entity = stand.placed<Entity>();
    std::vector<int> heard;
    entity.listenNTimesWhileVisible(3, &entity, "ping", [&](runtime::Event&, int count) { heard.push_back(count); });
    entity.listenNTimesWhileVisible(0, &entity, "ping", [&](runtime::Event&, int) { heard.push_back(-1); });
    for (int i = 0; i < 5; ++i)
        entity.emit("ping");
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(entity.trackedListeners(), 0U);
}

// The test for an existing listener looks at the target and the event name, not at who listens: a
// stranger's handler for ping is enough to keep this one out, and then nothing is tracked either.
// For pong the same target has no listener yet, so the handler goes on.
TEST(EntityListeners, ExAddsNothingWhereAnyoneListensAlready) {
    Stand stand;
    auto& entity = stand.placed<Entity>();
    auto other = std::make_shared<runtime::DisplayObject>();
    int heard = 0;
    other->on("ping", runtime::Handler("someone", [](runtime::Event&) {}));
    entity.listenWhileVisibleEx(other.get(), "ping", runtime::Handler("mine", [&](runtime::Event&) { ++heard; }));
    other->emit("ping");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(entity.trackedListeners(), 0U);

    entity.listenWhileVisibleEx(other.get(), "pong", runtime::Handler("mine", [&](runtime::Event&) { ++heard; }));
    other->emit("pong");
    EXPECT_EQ(heard, 1) << "a listener of another name does not count";
}

// Listeners on two targets, a button and the stage itself, must both go when the entity leaves the
// stage. Both targets stay where they are, so a count that no longer rises comes from the entity
// having taken its handlers off.
TEST(EntityListeners, DestructionTakesOffTrackedListenersOnly) {
    Stand stand;
    auto& diary = stand.placed<Diary>();
    stand.ticks(1);
    auto button = std::make_shared<runtime::DisplayObject>();
    stand.main().addChild(button);
    int presses = 0;
    int stagePresses = 0;
    diary.listenWhileVisible(button.get(), "press", runtime::Handler("count", [&](runtime::Event&) { ++presses; }));
    diary.listenWhileVisible(&stand.player().stage(), runtime::EventType::keyDown,
                             runtime::Handler("key", [&](runtime::Event&) { ++stagePresses; }));
    // A null target matches nothing: it is not read as a wish to drop every listener, as the two
    // events below are still heard.
    diary.removeListenersFrom(nullptr);
    button->emit("press");
    stand.player().key(runtime::DeviceKey::other);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(stagePresses, 1);

    const auto held = diary.removeFromParent();
    button->emit("press");
    stand.player().key(runtime::DeviceKey::other);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(stagePresses, 1);
    EXPECT_EQ(diary.trackedListeners(), 0U);
    EXPECT_TRUE(diary.listens(runtime::EventType::removedFromStage)) << "its own removal listener stays";
}

/// An entity that hears pings with a method of its own.
class Hearer : public Entity {
public:
    // Static, so that the count can be read after the entity that would have raised it is gone.
    static inline int heard = 0;
    void hear() { ++heard; }
};

// The entity is never on the stage, so no destruction hook can clean up after it. It dies at the
// end of the inner block while the target lives on; a handler left behind would then be called for
// a dead object at the emit.
TEST(EntityListeners, AnEntityGoneBeforeItWasCreatedLeavesNoListenerBehind) {
    Stand stand;
    auto other = std::make_shared<runtime::DisplayObject>();
    {
        auto hearer = stand.made<Hearer>();
        hearer->listenWhileVisible(other.get(), "ping", Entity::Listener(hearer.get(), &Hearer::hear));
    }
    other->emit("ping");
    EXPECT_EQ(Hearer::heard, 0) << "a listener of an object that is gone";
}

class Keeper : public Entity {
public:
    // The key under which the entity's values are kept in Memory.
    const std::string& id() const { return mem_id; }
};

// Memory belongs to the movie and outlives the entity, so destruction has to clear the entity's
// part of it. A cleared value reads as null, not as 0.
TEST(EntityLife, ItsMemoryIsClearedAtDestruction) {
    Stand stand;
    auto& keeper = stand.placed<Keeper>();
    stand.ticks(1);
    Memory& memory = Memory::of(stand.movie());
    memory.storeValue(keeper.id(), "score", 3);
    const auto held = keeper.removeFromParent();
    EXPECT_EQ(memory.getValue(keeper.id(), "score"), nullptr);
}

// Kept angles lie from 0 up to, but not including, 360: -90 becomes -90 + 360 = 270, and two whole
// turns become 0. A fraction is kept, as 359.5 shows.
TEST(EntityPose, RotationIsBroughtIntoOneTurn) {
    Stand stand;
    auto entity = stand.made<Entity>();
    for (const auto& [given, kept] : std::vector<std::pair<double, double>>{{-90, 270}, {720, 0}, {359.5, 359.5}}) {
        entity->setRot(given);
        EXPECT_EQ(entity->rotation(), kept) << given;
    }
}

class Reel : public Entity {};

// Played backwards from frame 1, the clip wraps to its last frame at the first tick and goes down
// by one frame a tick: 10, 9, 8. stop() has to end reverse play too, so one more tick leaves it at
// 8.
TEST(EntityTimeline, ReversePlayRunsBackwardsAroundTheFirstFrame) {
    runtime::ClassRegistry classes;
    classes.movie("Main").add<Reel>("Reel");
    Stand stand({{.className = "Reel", .frameCount = 10}}, std::move(classes));
    auto reel = stand.clip<Reel>("Reel");
    ASSERT_NE(reel, nullptr);
    stand.main().addChild(reel);
    reel->gotoAndStop(1);
    reel->playReverse();
    std::vector<int> frames;
    for (int i = 0; i < 3; ++i) {
        stand.ticks(1);
        frames.push_back(reel->frame());
    }
    EXPECT_EQ(frames, (std::vector<int>{10, 9, 8}));
    reel->stop();
    stand.ticks(1);
    EXPECT_EQ(reel->frame(), 8);
}

// The clip is stopped first, so that gotoAndStop is the one change of frame. Straight after the
// jump the count is still the 1 from creation; two ticks later it is exactly 2, so a pass at each
// tick would fail as well.
TEST(EntityTimeline, AChangeOfFrameBringsAChildrenPassOneTickLater) {
    runtime::ClassRegistry classes;
    classes.movie("Main").add<Diary>("Diary");
    Stand stand({{.className = "Diary", .frameCount = 10}}, std::move(classes));
    auto diary = stand.clip<Diary>("Diary");
    stand.main().addChild(diary);
    diary->stop();
    stand.ticks(1);
    diary->gotoAndStop(5);
    EXPECT_EQ(std::ranges::count(diary->calls, "children"), 1);
    stand.ticks(2);
    EXPECT_EQ(std::ranges::count(diary->calls, "children"), 2);
}

// The end of a name carries the tag: _mcf shuts off presses for what is inside but leaves the
// container itself enabled, and _mef shuts off the object itself. The label sits one level down,
// so the pass has to reach past direct children. In mefless the letters are no tag, and nothing
// changes.
TEST(EntityChildren, PointerTagsTurnPressesOffAtEachChildrenPass) {
    Stand stand;
    auto& panel = stand.placed<Entity>();
    const auto named = [](const char* name) {
        auto object = std::make_shared<runtime::Clip>();
        object->setName(name);
        return object;
    };
    auto shelf = named("shelf_mcf");
    auto label = named("label_mef");
    auto plain = named("mefless");
    panel.addChild(shelf);
    shelf->addChild(label);
    panel.addChild(plain);
    stand.ticks(1);
    EXPECT_FALSE(shelf->pointerChildren());
    EXPECT_TRUE(shelf->pointerEnabled());
    EXPECT_FALSE(label->pointerEnabled()) << "inside a tagged container too";
    EXPECT_TRUE(plain->pointerEnabled());
}

// Smoothing is off on a new bitmap and is turned on by the pass at the first tick, at any depth
// tried here: directly in the panel and one container down.
TEST(EntityChildren, EveryBitmapInsideIsSmoothedAtTheChildrenPass) {
    Stand stand;
    auto& panel = stand.placed<Entity>();
    // The number of pixels must match the size: 2 by 2 needs the 4 values.
    const auto bitmap = [] {
        return std::make_shared<runtime::DisplayObject>(std::make_shared<const runtime::Bitmap>(
            runtime::Bitmap{{2, 2}, std::vector<std::uint32_t>(4, 0xFF000000)}));
    };
    auto shelf = std::make_shared<runtime::Clip>();
    auto nested = bitmap();
    auto direct = bitmap();
    auto plain = std::make_shared<runtime::DisplayObject>();
    panel.addChild(shelf);
    shelf->addChild(nested);
    panel.addChild(direct);
    panel.addChild(plain);
    EXPECT_FALSE(nested->smoothing()) << "a new bitmap shows its pixels";
    stand.ticks(1);
    EXPECT_TRUE(nested->smoothing()) << "inside a container too";
    EXPECT_TRUE(direct->smoothing());
    EXPECT_FALSE(plain->smoothing()) << "only bitmaps";
}

class Zone : public ZonedEntity {
public:
    explicit Zone(std::optional<std::string> zone) { game_zone = std::move(zone); }
};

// The query starts at the button and climbs, so the nearest zone answers first. A zone with no
// name still answers, with an empty optional, and does not stop the climb; whoever asks has to
// expect several answers and blank ones among them.
TEST(Zones, EveryZoneOnTheWayUpAnswersInnerFirst) {
    Stand stand;
    auto& outer = stand.placed<Zone>("garden");
    auto inner = stand.made<Zone>(std::nullopt);
    auto button = std::make_shared<runtime::DisplayObject>();
    outer.addChild(inner);
    inner->addChild(button);
    std::vector<std::optional<std::string>> answers;
    auto query = std::make_shared<ChildEventParam>(ChildEventParam::TYPE_QUERY);
    query->call_back = [&](const ChildEventParam& answer) { answers.push_back(answer.zone); };
    ChildEvent(ChildEvent::CHILD, query).dispatch(*button);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, "garden"}));

    answers.clear();
    ChildEvent(ChildEvent::CHILD, std::make_shared<ChildEventParam>(ChildEventParam::TYPE_ANSWER)).dispatch(*button);
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace game_engine
