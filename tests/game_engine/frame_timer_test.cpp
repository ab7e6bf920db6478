/*
 * Checks the timer that an entity owns, which turns seconds into units of two ticks and runs
 * delayed and periodic calls as the ticks go by. Most tests start from a created entity on a unit
 * boundary, register calls that count or note the tick, and compare with exact tick numbers. The
 * last two follow the owner instead: before its creation the timer refuses work, and a new
 * creation starts it empty.
 */
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;

/// An entity whose timer the test drives.
class Timed : public Entity {
public:
    FrameTimer& clock() { return *timer; }
};

/// A created entity on the stage, at a unit boundary.
struct TimerStand : Stand {
    // The base Stand is complete before the member is set, so placed() can be called there. The
    // one tick creates the entity; without it the timer would only warn.
    TimerStand() : timed(placed<Timed>()) { ticks(1); }

    /// Ticks until the call has happened `calls` times, or 100 ticks have passed; how many it took.
    int ticksUntil(const int& calls, int wanted) {
        // The counter comes by reference, so the loop sees the callback raise it. The limit turns
        // a call that never comes into a wrong count instead of an endless loop.
        int taken = 0;
        while (calls < wanted && taken < 100) {
            ticks(1);
            ++taken;
        }
        return taken;
    }

    Timed& timed;
};

TEST(FrameTimer, UnitsAreTwoTicksAndCountInWholeTenths) {
    struct Row {
        double seconds;
        int ticks;
    };
    // Under a unit, the call waits for the next boundary rather than for ever.
    for (const Row& row : {Row{1, 20}, Row{0.3, 4}, Row{0.1, 2}, Row{0.05, 2}}) {
        TimerStand stand;
        int calls = 0;
        stand.timed.clock().delayedCall([&] { ++calls; }, row.seconds);
        EXPECT_EQ(stand.ticksUntil(calls, 1), row.ticks) << row.seconds << " s";
    }
}

// A period of 0.5 s is 5 units, so 10 ticks, and the duration of 2 s ends it at tick 40. The call
// at the very end still runs, and afterwards nothing is pending.
TEST(FrameTimer, APeriodicCallFiresEachPeriodUntilItsDuration) {
    TimerStand stand;
    std::vector<int> at;
    int tick = 0;
    stand.timed.clock().periodicCall([&] { at.push_back(tick); }, 0.5, true, 2);
    for (tick = 1; tick <= 60; ++tick)
        stand.ticks(1);
    EXPECT_EQ(at, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(stand.timed.clock().pending(), 0U);

    // The 0.4 s last 4 units, or 8 of the 10 ticks, so there are 4 calls and none in the last two
    // ticks.
    int often = 0;
    stand.timed.clock().periodicCall([&] { ++often; }, 0.05, true, 0.4);
    stand.ticks(10);
    EXPECT_EQ(often, 4) << "a period under one unit is every unit";
}

// All three are due at tick 4 and run in the order they were added; taking one off the list must
// not skip the next.
TEST(FrameTimer, CallsDueInTheSameUnitAllRun) {
    TimerStand stand;
    std::vector<std::string> ran;
    for (const char* name : {"first", "second", "third"})
        stand.timed.clock().delayedCall([&ran, name] { ran.emplace_back(name); }, 0.2);
    stand.ticks(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
}

// The first call empties the list that is being walked, so the second, due in the same unit, must
// not run.
TEST(FrameTimer, ClearInsideATimedFunctionEndsTheWalk) {
    TimerStand stand;
    int later = 0;
    stand.timed.clock().delayedCall([&] { stand.timed.clock().clear(); }, 0.1);
    stand.timed.clock().delayedCall([&] { ++later; }, 0.1);
    stand.ticks(10);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(stand.timed.clock().pending(), 0U);
}

// The ten frozen ticks count for nothing: after unFreeze the whole 0.2 s, 4 ticks, is still to
// come.
TEST(FrameTimer, FrozenNoTimePasses) {
    TimerStand stand;
    int calls = 0;
    stand.timed.clock().delayedCall([&] { ++calls; }, 0.2);
    stand.timed.clock().freeze();
    stand.ticks(10);
    EXPECT_EQ(calls, 0);
    stand.timed.clock().unFreeze();
    EXPECT_EQ(stand.ticksUntil(calls, 1), 4);
}

// The early calls are refused, not put off: after creation only the new call runs, so the count is
// 1 and not more.
TEST(FrameTimer, BeforeItsOwnerIsCreatedItOnlyWarns) {
    Stand stand;
    auto timed = stand.made<Timed>();
    int calls = 0;
    timed->clock().delayedCall([&] { ++calls; }, 0.1);
    timed->clock().periodicCall([&] { ++calls; }, 0.1);
    timed->clock().clear();
    EXPECT_EQ(stand.console->lines,
              (std::vector<std::string>{
                  R"([FrameTimer] Warning: Function " delayedCall " called before object initialization.)",
                  R"([FrameTimer] Warning: Function " periodicCall " called before object initialization.)",
                  R"([FrameTimer] Warning: Function " clear " called before object initialization.)"}));
    stand.main().addChild(timed);
    stand.ticks(1);
    timed->clock().delayedCall([&] { ++calls; }, 0.1);
    stand.ticks(2);
    EXPECT_EQ(calls, 1) << "it counts from the owner's creation";
    EXPECT_EQ(stand.console->lines.size(), 3U);
}

// Without aware_after_destroy there would be no second creation, and the test would not reach the
// fresh start it is about.
TEST(FrameTimer, StopsWithItsOwnerAndStartsEmptyAtItsNextCreation) {
    Stand stand;
    auto timed = stand.made<Timed>();
    timed->aware_after_destroy = true;
    stand.main().addChild(timed);
    int calls = 0;
    timed->clock().delayedCall([&] { ++calls; }, 0.2);
    auto held = timed->removeFromParent();
    stand.ticks(10);
    stand.main().addChild(held);
    stand.ticks(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timed->clock().pending(), 0U);
}

} // namespace
} // namespace game_engine
