/*
 * Sends mouse, touch and key events to a host::Window and compares what its two handlers were told
 * with the expected list. The fixture shows the window and waits until it is exposed before each
 * test, and collects pointer actions and keys in the order they arrive. One more test checks that
 * a frame reaches the screen unchanged, and the last one, which needs no window, goes through
 * host::windowSize case by case.
 */
#include "host/window.h"
#include "host/window_size.h"

#include "qt_app.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using host::PointerAction;
using runtime::DeviceKey;
using runtime::Point;
using runtime::Size;

struct Pointed {
    PointerAction action;
    Point at;
    friend bool operator==(const Pointed&, const Pointed&) = default;
};

// Lets a failed comparison print readable values: the action's number, then the position, as in
// 0@10,20 for an action numbered 0.
std::ostream& operator<<(std::ostream& out, const Pointed& pointed) {
    return out << static_cast<int>(pointed.action) << '@' << pointed.at.x << ',' << pointed.at.y;
}

/// One touch screen for the whole program: Qt keeps every device it is told of.
QPointingDevice* touchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

class WindowTest : public testing::Test {
protected:
    // The comma makes qtApp() run before the window is built, because a QWidget cannot be
    // constructed without a QApplication.
    WindowTest() : window((host_test::qtApp(), Size{200, 100})) {
        window.setHandlers({.pointer =
                                [this](PointerAction action, Point at) {
                                    pointed.push_back({action, at});
                                },
                            .key = [this](DeviceKey key) { keys.push_back(key); }});
        // Named in full because Window has a show() of its own, which takes a frame and hides the
        // one from QWidget.
        window.QWidget::show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    host::Window window;
    std::vector<Pointed> pointed;
    std::vector<DeviceKey> keys;
};

TEST_F(WindowTest, TurnsTheLeftMouseButtonIntoThePointer) {
    QTest::mousePress(&window, Qt::LeftButton, {}, {10, 20});
    QTest::mouseMove(&window, {30, 40});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {30, 40});
    // The right button adds nothing to the expected list.
    QTest::mouseClick(&window, Qt::RightButton, {}, {50, 50});
    const std::vector<Pointed> expected{
        {PointerAction::down, {10, 20}}, {PointerAction::move, {30, 40}}, {PointerAction::up, {30, 40}}};
    EXPECT_EQ(pointed, expected);
}

TEST_F(WindowTest, FollowsTheFirstFingerAndIgnoresASecond) {
    QPointingDevice* screen = touchScreen();
    QTest::touchEvent(&window, screen).press(0, {10, 10});
    QTest::touchEvent(&window, screen).stationary(0).press(1, {150, 50});
    QTest::touchEvent(&window, screen).move(0, {20, 10}).move(1, {160, 60});
    // The first finger lifts while the second is still down. That ends the pointer's press, and
    // the second finger does not take it over: neither its moves nor its release are reported.
    QTest::touchEvent(&window, screen).release(0, {25, 10}).stationary(1);
    QTest::touchEvent(&window, screen).release(1, {160, 60});
    QCoreApplication::processEvents();
    const std::vector<Pointed> expected{
        {PointerAction::down, {10, 10}}, {PointerAction::move, {20, 10}}, {PointerAction::up, {25, 10}}};
    EXPECT_EQ(pointed, expected);
}

TEST_F(WindowTest, ACancelledTouchLiftsThePointerWhereTheFingerWas) {
    QPointingDevice* screen = touchScreen();
    QTest::touchEvent(&window, screen).press(0, {10, 10});
    QTest::touchEvent(&window, screen).move(0, {40, 30});
    // The cancel event is built without any touch points, so the window has to remember (40, 30)
    // from the last move.
    QTouchEvent cancel(QEvent::TouchCancel, screen);
    QApplication::sendEvent(&window, &cancel);
    ASSERT_EQ(pointed.size(), 3U);
    EXPECT_EQ(pointed.back(), (Pointed{PointerAction::up, {40, 30}}));
}

TEST_F(WindowTest, GivesEachDeviceKeyOnceAndTheMenuKeyOnlyOnceForItsContextMenu) {
    QTest::keyClick(&window, Qt::Key_Escape);
    // Stands for the context menu event that a menu key can bring with it. Together with the key
    // click that follows it may add one menu entry to the list, not two.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, {5, 5}, window.mapToGlobal(QPoint{5, 5}));
    QApplication::sendEvent(&window, &menu);
    EXPECT_TRUE(menu.isAccepted());
    QTest::keyClick(&window, Qt::Key_Menu);
    QTest::keyClick(&window, Qt::Key_Search);
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyPress(&window, Qt::Key_B, {}, -1);
    // The last argument marks this as an auto-repeat of the held B, which must not be reported
    // again: the two entries of other at the end are A and the first press of B.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_B, {}, "b", true);
    QApplication::sendEvent(&window, &repeat);
    const std::vector<DeviceKey> expected{DeviceKey::back, DeviceKey::menu, DeviceKey::search, DeviceKey::other,
                                          DeviceKey::other};
    EXPECT_EQ(keys, expected);
}

TEST_F(WindowTest, ShowsTheFrameItIsGiven) {
    QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::red);
    // A single pixel of another colour would be missed if the frame were scaled or shifted on its
    // way to the window.
    frame.setPixelColor(150, 80, Qt::blue);
    window.show(&frame, frame.rect());
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(150, 80), QColor(Qt::blue));
}

TEST(WindowSize, IsAskedForOrTheScreenOrTheDefaultShrunkToFit) {
    const Size screen{1920, 1080};
    const Size frame{2, 30};
    struct Case {
        std::optional<Size> asked;
        bool fullscreen;
        Size available;
        Size expected;
    };
    // An asked size is kept even when it is larger than the screen, and full screen takes the
    // whole screen rather than the available part. Otherwise 1024 by 800 is shrunk in proportion
    // to fit the available area less the window's frame. For 1366 by 738 that leaves 708 rows, a
    // scale of 0.885, hence 906 by 708. For 800 by 1280 the width of 798 decides, a scale of about
    // 0.779, hence 798 by 623.
    const std::vector<Case> cases{
        {std::nullopt, false, {1920, 1050}, {1024, 800}},      {Size{800, 480}, false, {1920, 1050}, {800, 480}},
        {Size{3000, 2000}, false, {1920, 1050}, {3000, 2000}}, {std::nullopt, true, {1920, 1050}, screen},
        {std::nullopt, false, {1366, 738}, {906, 708}},        {std::nullopt, false, {800, 1280}, {798, 623}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::windowSize(c.asked, c.fullscreen, screen, c.available, frame), c.expected)
            << c.available.width << 'x' << c.available.height;
    }
}

} // namespace
