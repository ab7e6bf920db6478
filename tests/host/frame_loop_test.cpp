/*
 * Checks the clock that drives the game against real time, with Qt's event loop running for
 * measured spells. The recorder adds up the steps handed over, so time lost or counted twice shows
 * in the total. Holds stop both the steps and the work passed to whenRunning until the last hold
 * is gone.
 */
#include "host/frame_loop.h"

#include "qt_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host_test::runFor;

struct Recorder {
    std::vector<std::int64_t> steps;
    std::int64_t total() const {
        std::int64_t sum = 0;
        for (const std::int64_t step : steps)
            sum += step;
        return sum;
    }
};

TEST(FrameLoop, WakesAboutTwentyFourTimesASecondAndHandsOverTheRealTime) {
    host_test::qtApp();
    Recorder recorder;
    host::FrameLoop loop([&](std::int64_t step) { recorder.steps.push_back(step); });
    loop.start();
    runFor(1000);
    EXPECT_GE(recorder.steps.size(), 20U);
    // The bounds leave room around 24 for a timer that wakes a little early or late.
    EXPECT_LE(recorder.steps.size(), 26U);
    EXPECT_NEAR(static_cast<double>(recorder.total()), 1000, 60);
    for (const std::int64_t step : recorder.steps)
        EXPECT_GT(step, 0);
}

TEST(FrameLoop, StandsStillWhileHeldAndLeavesTheHeldTimeOut) {
    host_test::qtApp();
    Recorder recorder;
    host::FrameLoop loop([&](std::int64_t step) { recorder.steps.push_back(step); });
    loop.start();
    runFor(200);
    {
        const host::FrameLoop::Hold outer(loop);
        const std::size_t before = recorder.steps.size();
        { const host::FrameLoop::Hold inner(loop); }
        // The inner hold has already ended, and the outer one still counts.
        EXPECT_TRUE(loop.held()) << "holds nest";
        runFor(400);
        EXPECT_EQ(recorder.steps.size(), before);
    }
    EXPECT_FALSE(loop.held());
    runFor(200);
    // Two running spells of 200 make 400; had the held 400 been counted, it would be 800.
    EXPECT_NEAR(static_cast<double>(recorder.total()), 400, 60);
    EXPECT_NEAR(static_cast<double>(loop.now()), 400, 60);
}

TEST(FrameLoop, KeepsGameCodeFromTheEventLoopUntilItIsLetGoAndRunsItLater) {
    host_test::qtApp();
    host::FrameLoop loop([](std::int64_t) {});
    loop.start();
    std::vector<std::string> ran;
    loop.whenRunning([&] { ran.emplace_back("at once"); });
    {
        const host::FrameLoop::Hold hold(loop);
        loop.whenRunning([&] { ran.emplace_back("first held"); });
        loop.whenRunning([&] { ran.emplace_back("second held"); });
        // Events are handled here, yet the held work stays queued.
        runFor(50);
        EXPECT_EQ(ran.size(), 1U);
    }
    // The hold's destructor only releases the work; the next turn of the event loop runs it, in
    // the order given.
    EXPECT_EQ(ran.size(), 1U) << "not inside the code that let go";
    runFor(50);
    EXPECT_EQ(ran, (std::vector<std::string>{"at once", "first held", "second held"}));
}

} // namespace
