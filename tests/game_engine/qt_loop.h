#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>

namespace game_engine::testing {

/// Qt's event loop, for the answers of requests that go out through Qt.
struct QtLoop : ::testing::Test {
    /// Runs the loop until the condition holds, for at most five seconds.
    template <class Condition>
    static bool spinUntil(Condition condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    int argc = 1;
    char name[6] = "tests";
    char* argv[1] = {name};
    QCoreApplication app{argc, argv};
};

} // namespace game_engine::testing
