#pragma once

#include "game_engine/callback/call_back_manager.h"

#include "runtime/movie.h"

#include <string>

namespace game_engine {

class Item;

/// A behaviour that an item carries, switched on and off, calling back the game through callbacks of its own types.
/// Its callbacks take the item and the event; they carry no info and are never locked.
class ItemFunctionality : public ICallBack<Item&, runtime::Event&> {
public:
    using Function = Callback<Item&, runtime::Event&>;

    explicit ItemFunctionality(std::string type) : _type(std::move(type)) {}
    ItemFunctionality(const ItemFunctionality&) = delete;
    ItemFunctionality& operator=(const ItemFunctionality&) = delete;

    /// Attaches to an item whose behaviour of this type is this one; nothing for another item. Null detaches it.
    void item(Item* item);
    Item* item() const { return _item; }
    const std::string& type() const { return _type; }
    bool isActive() const { return active; }

    virtual void activate() { active = true; }
    virtual void deActivate() { active = false; }
    /// Switched off, changed by `change`, and on again, when it is on.
    void reload(const std::function<void()>& change = {});

    void addCB(std::string_view type, Function function, CallbackInfo info = {}, bool lock = false) override;
    void removeCB(std::string_view type, const std::optional<Function>& function = std::nullopt) override;

protected:
    /// Called when it is attached to its item, and when it is detached.
    virtual void init() {}
    virtual void clear() {}
    bool callBack(std::string_view type, runtime::Event& event);

    std::string _type;
    bool active = false;
    Item* _item = nullptr;
    CallBackManager cm;
};

} // namespace game_engine
