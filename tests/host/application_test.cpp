/*
 * Checks how the application object writes its messages and how it ends Qt's event loop, both from
 * inside the loop and before it starts.
 */
#include "host/application.h"

#include "qt_app.h"

#include <gtest/gtest.h>

namespace {

/// Ends the loop with -1 should the exit never come.
struct Guard {
    // Owned by the guard, so the timeout is dropped with it when a test ends in time.
    QTimer timer;
    Guard() {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        timer.start(2000);
    }
};

TEST(QtApplication, WritesDebugLinesAndFaultsToTheStandardError) {
    host::QtApplication application;
    testing::internal::CaptureStderr();
    application.debug("hello");
    application.fault("no child named toolMc3");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "hello\nfault: no child named toolMc3\n");
}

TEST(QtApplication, ExitEndsTheEventLoopWithItsCodeAfterTheCallerReturns) {
    QApplication& app = host_test::qtApp();
    host::QtApplication application;
    const Guard guard;
    bool callerFinished = false;
    // Runs once exec has started; the flag shows that exit returns to its caller and does not cut
    // it short.
    QTimer::singleShot(0, [&] {
        application.exit(3);
        callerFinished = true;
    });
    EXPECT_EQ(app.exec(), 3);
    EXPECT_TRUE(callerFinished);
}

TEST(QtApplication, ExitAskedBeforeTheLoopStartsStillEndsIt) {
    QApplication& app = host_test::qtApp();
    host::QtApplication application;
    const Guard guard;
    // Qt's own exit does nothing while no loop runs, so the request has to be kept until exec.
    application.exit(0);
    EXPECT_EQ(app.exec(), 0);
}

} // namespace
