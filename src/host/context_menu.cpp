/*
 * Builds a fresh Qt menu for each popup from the items last set, and runs the chosen item's
 * callback.
 */
#include "host/context_menu.h"

#include <QMenu>

namespace host {

void QtContextMenu::popup(QWidget* over, QPoint at) {
    if (items_.empty())
        return;
    auto* menu = new QMenu(over);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each action copies its callback, so a later `setItems` does not disturb an open menu.
    for (const Item& item : items_)
        QObject::connect(menu->addAction(QString::fromStdString(item.caption)), &QAction::triggered, menu,
                         [chosen = item.chosen] {
                             if (chosen)
                                 chosen();
                         });
    menu->popup(at);
}

} // namespace host
