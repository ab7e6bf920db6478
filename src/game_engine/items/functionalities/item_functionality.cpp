/*
 * Ties a behaviour to its item and passes its callbacks on. The item must already list the
 * behaviour when item() is called, or the call does nothing.
 */
#include "game_engine/items/functionalities/item_functionality.h"

#include "game_engine/items/item.h"

namespace game_engine {

void ItemFunctionality::item(Item* item) {
    if (item == nullptr) {
        // Switching off comes first, while _item still points to the item that deActivate() and
        // clear() may need.
        deActivate();
        clear();
        _item = nullptr;
    } else if (item->getFuncByType(_type) == this) {
        _item = item;
        init();
    }
}

void ItemFunctionality::reload(const std::function<void()>& change) {
    // Remembered up front because deActivate() resets the flag that the last test needs.
    const bool was = active;
    if (was)
        deActivate();
    if (change)
        change();
    if (was)
        activate();
}

void ItemFunctionality::addCB(std::string_view type, Function function, CallbackInfo /*info*/, bool /*lock*/) {
    cm.addCB<Item&, runtime::Event&>(type, std::move(function));
}

void ItemFunctionality::removeCB(std::string_view type, const std::optional<Function>& function) {
    if (function)
        cm.removeCB<Item&, runtime::Event&>(type, *function);
    else
        cm.removeCB(type);
}

bool ItemFunctionality::callBack(std::string_view type, runtime::Event& event) {
    // With no item to pass by reference, nothing is called and the result is true.
    return _item == nullptr || cm.call<Item&, runtime::Event&>(type, *_item, event);
}

} // namespace game_engine
