#pragma once

#include "runtime/events/event.h"

#include <QImage>
#include <QTouchEvent>
#include <QWidget>

#include <functional>
#include <optional>

namespace host {

enum class PointerAction { down, move, up };

/// The app's one window, of a fixed size: it shows the frames and turns mouse, touch and keys into the device's
/// single pointer and keys.
class Window : public QWidget {
public:
    struct Handlers {
        std::function<void(PointerAction, runtime::Point)> pointer;
        std::function<void(runtime::DeviceKey)> key;
        /// The pointer's second button asked for the context menu, at this point of the screen.
        std::function<void(QPoint)> contextMenu;
        /// The window drew changed pixels of the frame, in so many milliseconds.
        std::function<void(double)> painted;
    };

    explicit Window(runtime::Size size);

    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    /// The image stays the window's to read until another is given; only `changed` is drawn again.
    void show(const QImage* frame, const QRect& changed);
    void setPointerShown(bool shown);

    /// Which device key a key of the keyboard is; Escape stands for back.
    static runtime::DeviceKey deviceKeyOf(int qtKey);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool touch(QTouchEvent* event);
    void pointer(PointerAction action, QPointF at);

    Handlers handlers_;
    const QImage* frame_ = nullptr;
    /// The finger that acts as the pointer, while one is down.
    std::optional<int> finger_;
    QPointF fingerAt_;
};

} // namespace host
