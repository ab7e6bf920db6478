#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace host_test {

/// The one application of the test program, on the offscreen platform unless another is asked for. It is never
/// destroyed: Qt's clean-up at exit crashes once the test program's statics are gone.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "host_tests";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QApplication(argc, argv);
    return *app;
}

/// Runs Qt's event loop for about that long.
inline void runFor(int milliseconds) {
    qtApp();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace host_test
