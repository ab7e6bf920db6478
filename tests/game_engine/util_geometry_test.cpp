/*
 * Checks the coordinate, rotation, pointer and event helpers of Util against results that can be
 * worked out by hand. UtilGeometry builds one tree in which position, scale and rotation combine
 * from parent to child, and its tests convert points, matrices and angles between the levels. The
 * pointer and tick tests run on a Stand because they need a player, while the test of stopped
 * events gets by with two loose objects.
 */
#include "util_fixture.h"

using namespace game_engine;
using namespace game_engine::util_testing;
using runtime::DisplayObject;
using runtime::Point;
using runtime::Rect;

namespace {

// Turns go through sine and cosine, so coordinates carry small rounding errors and are compared
// within 1e-9.
void expectNear(Point seen, Point wanted) {
    EXPECT_NEAR(seen.x, wanted.x, 1e-9);
    EXPECT_NEAR(seen.y, wanted.y, 1e-9);
}

/// Under a top at (5, 5): a at (100, 0) scaled by 2; b at (0, 50) turned by 90; and, in a, a card at (100, 50)
/// scaled by 2 whose box covers (10, 20) to (40, 60).
struct UtilGeometry : ::testing::Test {
    std::shared_ptr<DisplayObject> top = named("top");
    std::shared_ptr<DisplayObject> a = named("a");
    std::shared_ptr<DisplayObject> b = named("b");
    std::shared_ptr<DisplayObject> card =
        std::make_shared<DisplayObject>(runtime::Fill{.box = {10, 20, 30, 40}, .colour = 0xFF000000});

    UtilGeometry() {
        top->moveTo({5, 5});
        top->addChild(a);
        top->addChild(b);
        a->moveTo({100, 0});
        a->setScale(2);
        b->moveTo({0, 50});
        b->setRotation(90);
        a->addChild(card);
        card->moveTo({100, 50});
        card->setScale(2);
    }
};

TEST_F(UtilGeometry, PointsAndMatricesPassThroughTheStage) {
    // (10, 0) of b is (0, 60) under the top, which is (-50, 30) in a.
    expectNear(Util::localizePoint(*a, *b, {10, 0}), {-50, 30});
    // Without a point the origin of b is used. It lies at (0, 50) under the top, which in a is ((0
    // - 100) / 2, 50 / 2).
    expectNear(Util::localizePoint(*a, *b), {-50, 25});
    const runtime::Matrix bInA = Util::localizeMatrix(*a, *b);
    expectNear(bInA.map(Point{10, 0}), {-50, 30});
    // The turn by 90 sends (0, 10) to (-10, 0), so the point is (-10, 50) under the top and (-55,
    // 25) in a.
    expectNear(bInA.map(Point{0, 10}), {-55, 25});
    // Caching b must not change its geometry, so the same point still lands in the same place.
    b->setCached(true);
    expectNear(Util::localizeMatrix(*a, *b).map(Point{10, 0}), {-50, 30});
    expectNear(Util::getGlobalPoint(*b, {10, 0}), {5, 65});
}

TEST_F(UtilGeometry, RotationsAddUpTheChain) {
    // The card's total is 350 + 0 + 30, and that of b is 350 + 90 = 440. Localizing adds the
    // source's total and subtracts the target's, so the second result is -50, again not brought
    // into one turn.
    top->setRotation(350);
    card->setRotation(30);
    EXPECT_DOUBLE_EQ(Util::globalRotation(*card), 380) << "in no range";
    EXPECT_DOUBLE_EQ(Util::localizeRotation(*b, *card, 10), 10 + 380 - 440);
    EXPECT_DOUBLE_EQ(Util::localizeRotation(*card, *card), 0);
}

TEST_F(UtilGeometry, CornersAndCentresInTheParentsSpaceAndTheObjectsOwn) {
    EXPECT_EQ(Util::bounds(*card), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(Util::bounds(*card, true), Util::bounds(*card));
    // The plain forms apply the card's own scale and position: (10, 20) doubled plus (100, 50) is
    // (120, 90). The Local forms leave both out.
    EXPECT_EQ(Util::getUpperLeftCorner(*card), (Point{120, 90}));
    EXPECT_EQ(Util::getLocalUpperLeftCorner(*card), (Point{10, 20}));
    EXPECT_EQ(Util::getCenter(*card), (Point{150, 130}));
    EXPECT_EQ(Util::getLocalCenter(*card), (Point{25, 40}));
    expectNear(Util::getGlobalCenter(*card), {5 + 100 + 300, 5 + 260});
    // The card's (55, 50) stands at (305 + 4 * 55, 105 + 4 * 50) on the stage.
    const Rect local = Util::globalRectToLocalRect(*card, {525, 305, 7, 8});
    // The result is measured from the upper left corner of the card's bounds, not from its origin,
    // which is why (10, 20) is taken off. The width and height are not divided by the total scale
    // of 4.
    EXPECT_EQ(local, (Rect{55 - 10, 50 - 20, 7, 8})) << "size unchanged";
}

TEST_F(UtilGeometry, DistancesAndTurnedPairs) {
    // The object counts with its position in its parent, (100, 0), not its place on the stage,
    // (105, 5).
    EXPECT_DOUBLE_EQ(Util::getDistance(Point{1, 1}, *a), std::hypot(99, 1));
    Point pair{2, 1};
    // Changes the pair in place and takes radians, unlike setRotation, which takes degrees.
    Util::rotateXY(pair, std::numbers::pi / 2);
    expectNear(pair, {-1, 2});
}

TEST(UtilPointer, ThePointerIsReadInStagePixels) {
    runtime::testing::Stand stand{{{.className = "Main"}}};
    stand.player().pointerMove({33, 44});
    EXPECT_EQ(Util::getMouseStage(stand.main()), (Point{33, 44}));
    // An object that is not on a stage has no pointer to read and gives the origin, although the
    // player's pointer is at (33, 44).
    EXPECT_EQ(Util::getMouseStage(*named("loose")), (Point{0, 0}));
}

/// Counts the ticks that reach it.
struct TickWatch {
    int heard = 0;
    // The handler refers back to this object, so the watch must stay in place while events can
    // reach it.
    runtime::Handler handler() {
        return {this, "watch", [this](runtime::Event&) { ++heard; }};
    }
};

TEST(UtilEvents, TheInvisibleGuardRunsFirstAndStopsTicksOffTheStage) {
    runtime::testing::Stand stand{{{.className = "Main"}}};
    auto ticking = named("ticking");
    // Having joined the movie, the object hears ticks even without a parent, as the last check
    // shows. Its silence off the stage is therefore the work of the guard alone.
    ticking->joinMovie(stand.movie().shared_from_this());
    stand.main().addChild(ticking);
    TickWatch watch;
    // At priority 1000 the watch comes before ordinary listeners, so the guard can only hold a
    // tick back if it ranks higher still.
    ticking->on(runtime::EventType::enterFrame, watch.handler(), {.priority = 1000});
    Util::stopInvisibleEnterFrame(*ticking);
    Util::stopInvisibleEnterFrame(*ticking);
    EXPECT_EQ(ticking->listenerCount(), 2) << "one guard";

    stand.player().advance(runtime::tickLength);
    EXPECT_EQ(watch.heard, 1) << "on the stage";
    ticking->removeFromParent();
    stand.player().advance(runtime::tickLength);
    EXPECT_EQ(watch.heard, 1) << "off the stage, the guard keeps the tick from it";
    // The object is still off the stage here. Removing the guard is enough for the next tick to
    // raise the count from 1 to 2.
    Util::resumeInvisibleEnterFrame(*ticking);
    stand.player().advance(runtime::tickLength);
    EXPECT_EQ(watch.heard, 2);
}

TEST(UtilEvents, KilledEventsGoNoFurtherAndPlainListenersHearTheirOwn) {
    auto parent = named("parent");
    auto child = named("child");
    parent->addChild(child);
    int heard = 0;
    Util::addWeakEventListener(*parent, runtime::EventType::click, {"count", [&](runtime::Event&) { ++heard; }});
    runtime::Event passing(runtime::EventType::click, child);
    child->dispatch(passing);
    EXPECT_EQ(heard, 1) << "it bubbles to the parent";

    // Priority 1 puts this ahead of "late". Ending the bubbling alone would not do, because "late"
    // listens on the same object; the child's remaining listeners have to be cut off too.
    child->on(runtime::EventType::click, {"kill", &Util::killEvent}, {.priority = 1});
    Util::addWeakEventListener(*child, runtime::EventType::click, {"late", [&](runtime::Event&) { ++heard; }});
    runtime::Event killed(runtime::EventType::click, child);
    child->dispatch(killed);
    EXPECT_EQ(heard, 1) << "neither the child's later listener nor the parent hears it";
    EXPECT_TRUE(killed.stopped());
}

} // namespace
