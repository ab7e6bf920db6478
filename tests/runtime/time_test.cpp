/*
 * Checks what the player does as its clock moves: ticks, delays, timers, tweens and transitions.
 * The tests queue work on the movie and then call `advance`, which runs whatever falls due on the
 * way, each callback seeing its own due time as now. Two details carry through the expectations: a
 * tick is 1000 / 24 ms, about 41.67, and tweens and transitions finish on a tick. The last test
 * runs one mixed scene twice and compares the two records value by value.
 */
#include "stand.h"

using namespace runtime;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

class Time : public ::testing::Test {
protected:
    Player& player() { return stand.player(); }
    Movie& movie() { return stand.movie(); }
    // The time is read when the callback fires, not when it is made, so the log shows both order
    // and moment. to_string writes six decimals, which is why the expected texts end in ".000000".
    std::function<void()> note(const std::string& what) {
        return [this, what] { log.push_back(what + " at " + std::to_string(player().now().count())); };
    }

    Stand stand{{{.className = "Main", .placements = {picture("star", {-10, -10, 20, 20})}}}};
    std::vector<std::string> log;
};

TEST_F(Time, TimelinesTickTwentyFourTimesASecondWhateverTheSteps) {
    // 40 steps of 25 ms make one second. The step is no multiple of the tick, so the remainder has
    // to be carried from one call to the next to reach 24.
    for (int step = 0; step < 40; ++step)
        player().advance(Duration(25));
    EXPECT_EQ(player().ticks(), 24);
    player().advance(Duration(0));
    EXPECT_EQ(player().ticks(), 24);
}

TEST_F(Time, DelaysAndTimersFireInTheOrderTheyFallDue) {
    movie().after(Duration(300), note("late"));
    movie().after(Duration(100), note("early"));
    movie().after(Duration(100), note("early too"));
    const Ref<Timer> beat = movie().every(Duration(120), note("beat"), 2);
    // This delay is added while the clock is already being advanced, and it still has to fire
    // within that same call, at 50, ahead of those due at 100. Delays due at the same moment keep
    // the order in which they were asked for.
    movie().after(Duration(50), [this] { movie().after(Duration(0), note("at once")); });
    player().advance(Duration(1000));
    EXPECT_THAT(log, ElementsAre("at once at 50.000000", "early at 100.000000", "early too at 100.000000",
                                 "beat at 120.000000", "beat at 240.000000", "late at 300.000000"));
    EXPECT_FALSE(beat) << "a timer that is done is dropped";
}

TEST_F(Time, ACancelledTimerFiresNoMore) {
    const Ref<Timer> beat = movie().every(Duration(100), note("beat"));
    // The beats at 100 and 200 come before the cancel at 250, so two entries are left in the log.
    movie().after(Duration(250), [beat] { beat->cancel(); });
    player().advance(Duration(1000));
    EXPECT_EQ(log.size(), 2);
}

TEST_F(Time, ADelayThatThrowsIsAFaultAndTheOthersRunOn) {
    movie().after(Duration(10), [] { throw std::runtime_error("broken step"); });
    movie().after(Duration(20), note("next"));
    player().advance(Duration(100));
    EXPECT_THAT(stand.faults->faults, ElementsAre("broken step"));
    EXPECT_EQ(log.size(), 1);
    // Without this the stand would fail the test for the fault it has just checked.
    stand.faults->faults.clear();
}

TEST_F(Time, ATweenMovesAPropertyAndANewOneReplacesIt) {
    DisplayObject& star = stand.main().child("star");
    movie().tween(star, {.property = Property::x, .to = 100, .duration = Duration(1000), .done = note("first")});
    player().advance(Duration(500));
    // Halfway through an unshaped tween from 0 to 100 the value is 50, and the next tween takes
    // over from there.
    EXPECT_DOUBLE_EQ(star.x(), 50);
    movie().tween(
        star,
        {.property = Property::x, .to = 0, .duration = Duration(500), .ease = Ease::strongOut, .done = note("second")});
    movie().tween(star, {.property = Property::alpha, .to = 0, .duration = Duration(100), .from = 0.5});
    // No time has passed since the tween was made, so `from` is applied at the call. The count of
    // two below is one tween for x and one for alpha; the replaced one is gone and its `done` does
    // not run.
    EXPECT_EQ(star.alpha(), 0.5) << "a tween starts where it is told to";
    EXPECT_EQ(player().stats().tweens, 2);
    player().advance(Duration(1000));
    EXPECT_EQ(star.x(), 0);
    EXPECT_EQ(star.alpha(), 0);
    EXPECT_THAT(log, ElementsAre("second at 1000.000000"));
    EXPECT_EQ(player().stats().tweens, 0);
}

TEST_F(Time, TransitionsCombineAndTheClipEndsAtItsOwnPlace) {
    DisplayObject& star = stand.main().child("star");
    star.moveTo({400, 300});
    star.setScale(2);
    star.setAlpha(0.8);
    movie().transition(star, {.kind = TransitionKind::zoom, .duration = Duration(1000)});
    movie().transition(star, {.kind = TransitionKind::photo, .duration = Duration(1200), .done = note("photo")});
    player().advance(Duration(500));
    EXPECT_GT(star.scaleX(), 0);
    EXPECT_LT(star.scaleX(), 2);
    EXPECT_GT(star.brightness(), 0);
    movie().transition(star, {.kind = TransitionKind::fly, .duration = Duration(400), .from = 4});
    player().advance(Duration(tickLength));
    EXPECT_LT(star.x(), 400) << "it flies in from the left";
    // The second zoom takes the place of the first, so the hiding that ends an out transition must
    // not happen. However the transitions overlap, the clip has to finish at the pose set above,
    // not at some halfway value that a later one found.
    movie().transition(star, {.kind = TransitionKind::zoom, .direction = Direction::out, .duration = Duration(300)});
    movie().transition(star, {.kind = TransitionKind::zoom, .duration = Duration(300)});
    player().advance(Duration(2000));
    EXPECT_EQ(star.pose(), (Pose{.x = 400, .y = 300, .scaleX = 2, .scaleY = 2, .alpha = 0.8}));
    EXPECT_EQ(star.brightness(), 0);
    EXPECT_TRUE(star.visible());
    // 1200 ms is 28.8 ticks, so the end is seen on tick 29: 29 * 1000 / 24 = 1208.33.
    EXPECT_THAT(log, ElementsAre("photo at 1208.333333"));
}

TEST_F(Time, ATweenRunsAlongsideATransitionOfOtherProperties) {
    DisplayObject& star = stand.main().child("star");
    star.setX(-500);
    movie().tween(star, {.property = Property::x, .to = 114, .duration = Duration(1000), .ease = Ease::strongOut});
    movie().transition(star, {.kind = TransitionKind::photo, .duration = Duration(1200)});
    movie().transition(star, {.kind = TransitionKind::zoom, .duration = Duration(400)});
    player().advance(Duration(600));
    // At 600 ms the first zoom is over but the photo runs until 1200. The new scale has to count
    // as the clip's own, even though a transition that began at scale 1 is still going.
    star.setScale(3);
    movie().transition(star, {.kind = TransitionKind::zoom, .duration = Duration(400)});
    player().advance(Duration(1000));
    EXPECT_EQ(star.x(), 114);
    EXPECT_EQ(star.scaleX(), 3) << "a zoom that starts when none runs starts from where the clip is";
    EXPECT_EQ(star.alpha(), 1);
}

TEST_F(Time, AnOutTransitionLeavesTheClipHiddenWhereItWas) {
    DisplayObject& star = stand.main().child("star");
    star.moveTo({400, 300});
    movie().transition(star, {.kind = TransitionKind::fly, .direction = Direction::out, .from = 6});
    // No duration is given, so the default applies: the clip is still on its way out at 500 ms and
    // done by 1100. Its x is then put back, which lets a later in transition start from the right
    // place.
    player().advance(Duration(500));
    EXPECT_GT(star.x(), 400);
    player().advance(Duration(600));
    EXPECT_FALSE(star.visible());
    EXPECT_EQ(star.x(), 400);
    movie().transition(star, {.kind = TransitionKind::fade, .duration = Duration(100)});
    EXPECT_TRUE(star.visible()) << "an in transition shows the clip at its start";
    EXPECT_EQ(star.alpha(), 0);
}

TEST_F(Time, TheSameInputGivesTheSameRun) {
    // A clip that moves by its keys, a tween aimed at random, and a sound, driven by the same steps and presses.
    const auto run = [] {
        Placement walker = picture("walker", {0, 0, 10, 10});
        walker.tracks = {{.property = Property::y, .keys = {{.frame = 1, .value = 0}, {.frame = 30, .value = 300}}}};
        const auto tune =
            std::make_shared<Sound>("tune", sampleRate / 3, Bytes{}, [](const Bytes&) { return Samples{}; });
        Stand stand{{{.className = "Main", .frameCount = 30, .placements = {walker}}}, {}, {tune}};
        DisplayObject& moving = stand.main().child("walker");
        const auto channel = stand.movie().play("tune", {.repeats = 5});
        stand.movie().onStage(EventType::pointerDown,
                              {"aim", [&](Event& event) {
                                   stand.movie().tween(moving, {.property = Property::x,
                                                                .to = event.stagePoint.x * stand.movie().random(),
                                                                .duration = Duration(300)});
                               }});
        std::vector<double> seen;
        for (int step = 0; step < 40; ++step) {
            // The steps cycle through 17, 27, 37, 47 and 57 ms, so ticks fall at changing places
            // within them.
            stand.player().advance(Duration(17 + step % 5 * 10));
            if (step % 7 == 0)
                stand.player().pointerDown({400.0 + step, 300});
            seen.insert(seen.end(), {static_cast<double>(stand.main().frame()), moving.x(), moving.y(),
                                     channel->position().count()});
        }
        return seen;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Four values are added per step: frame, x, y, position. The third from the end is thus the
    // last x. Two runs in which no press had any effect would also be equal, and this rules that
    // out.
    EXPECT_NE(first[first.size() - 3], 0) << "the run moved the clip";
}

} // namespace
