/*
 * Keeps a pointer to the current frame, paints from it when Qt asks, and passes input on through
 * the handlers. Mouse events and the touches of one tracked finger meet in pointer(), which
 * reports down, move and up in window coordinates. Mouse events that the system made from touches
 * are dropped, so that one tap is not reported twice. A handler that is not set is skipped.
 */
#include "host/window.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTouchEvent>

namespace host {

Window::Window(runtime::Size size) {
    setFixedSize(size.width, size.height);
    setWindowTitle("Larkspire");
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Qt then leaves the old pixels in place before a paint, so paintEvent has to cover the whole
    // region itself, with black or with the frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// update() only queues a paint, so the pixels are read later, as they are then. With an empty
// rectangle the pointer changes but no paint is asked for.
void Window::show(const QImage* frame, const QRect& changed) {
    frame_ = frame;
    if (!changed.isEmpty())
        update(changed);
}

void Window::setPointerShown(bool shown) {
    setCursor(shown ? Qt::ArrowCursor : Qt::BlankCursor);
}

runtime::DeviceKey Window::deviceKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return runtime::DeviceKey::back;
    case Qt::Key_Menu:
        return runtime::DeviceKey::menu;
    case Qt::Key_Search:
        return runtime::DeviceKey::search;
    default:
        return runtime::DeviceKey::other;
    }
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ContextMenu:
        // The Menu key sends this before its own key press, which is the one that counts; only the mouse opens
        // the menu.
        if (const auto* asked = static_cast<QContextMenuEvent*>(event);
            asked->reason() == QContextMenuEvent::Mouse && handlers_.contextMenu)
            handlers_.contextMenu(asked->globalPos());
        event->accept();
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touch(static_cast<QTouchEvent*>(event));
    default:
        return QWidget::event(event);
    }
}

void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (frame_ == nullptr) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    QElapsedTimer took;
    took.start();
    // Source mode copies the frame's pixels over the old ones instead of blending them by alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : event->region())
        painter.drawImage(rect, *frame_, rect);
    // Nanoseconds become milliseconds: 2,500,000 gives 2.5. The black fill before the first frame
    // is not reported.
    if (handlers_.painted)
        handlers_.painted(static_cast<double>(took.nsecsElapsed()) / 1e6);
}

namespace {

/// A mouse event that the system made of a touch, which is already handled as the touch itself.
bool madeOfTouch(const QMouseEvent* event) {
    return event->source() != Qt::MouseEventNotSynthesized;
}

} // namespace

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !madeOfTouch(event))
        pointer(PointerAction::down, event->position());
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (!madeOfTouch(event))
        pointer(PointerAction::move, event->position());
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !madeOfTouch(event))
        pointer(PointerAction::up, event->position());
}

bool Window::touch(QTouchEvent* event) {
    // The first finger down is the pointer until it lifts; any other finger meanwhile is ignored.
    for (const QEventPoint& point : event->points()) {
        // An empty finger_ equals no id. If finger 1 lifts while finger 2 stays down, the later
        // moves of finger 2 are ignored until it lifts and presses again.
        if (point.state() == QEventPoint::Pressed && !finger_) {
            finger_ = point.id();
            pointer(PointerAction::down, fingerAt_ = point.position());
        } else if (point.id() == finger_ && point.state() == QEventPoint::Updated) {
            pointer(PointerAction::move, fingerAt_ = point.position());
        } else if (point.id() == finger_ && point.state() == QEventPoint::Released) {
            finger_.reset();
            pointer(PointerAction::up, point.position());
        }
    }
    // A cancelled touch may bring no released point, so the up is sent from the last known place
    // and no press stays without its end.
    if (event->type() == QEvent::TouchCancel && finger_) {
        finger_.reset();
        pointer(PointerAction::up, fingerAt_);
    }
    // Qt sends the updates and the end of a touch only to a widget that accepted its beginning.
    event->accept();
    return true;
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat())
        return;
    if (handlers_.key)
        handlers_.key(deviceKeyOf(event->key()));
}

void Window::pointer(PointerAction action, QPointF at) {
    if (handlers_.pointer)
        handlers_.pointer(action, {at.x(), at.y()});
}

} // namespace host
