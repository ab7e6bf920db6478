#pragma once

#include "runtime/services/context_menu.h"

#include <QPoint>

class QWidget;

namespace host {

/// The games' items, in a menu of Qt's own over the window.
class QtContextMenu : public runtime::ContextMenu {
public:
    void setItems(const std::vector<Item>& items) override { items_ = items; }
    /// Opens the menu at the point of the screen, unless it has no items; it does not wait for a choice.
    void popup(QWidget* over, QPoint at);

private:
    std::vector<Item> items_;
};

} // namespace host
