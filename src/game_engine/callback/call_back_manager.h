#pragma once

#include "game_engine/callback/call_back_array.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>

namespace game_engine {

/// An object's callbacks, one list per type text. A type is known from `addTypes` until it is forgotten; filings of
/// an unknown type are ignored and calls of it give true. Each type is known with the arguments its functions take,
/// and a filing or call with other arguments counts as one of an unknown type.
class CallBackManager {
public:
    CallBackManager() = default;
    template <class... Args>
    static CallBackManager knowing(std::initializer_list<std::string_view> types) {
        CallBackManager made;
        made.addTypes<Args...>(types);
        return made;
    }

    /// A type already known keeps its list.
    template <class... Args>
    void addTypes(std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types)
            if (!_col.contains(type))
                _col.emplace(std::string(type), std::make_unique<CallBackArray<Args...>>());
    }

    template <class... Args>
    void addCB(std::string_view type, std::type_identity_t<Callback<Args...>> function, CallbackInfo info = {},
               bool lock = false) {
        if (auto* list = listOf<Args...>(type))
            list->add(std::move(function), std::move(info), lock);
    }

    template <class... Args>
    void removeCB(std::string_view type, const std::type_identity_t<Callback<Args...>>& function) {
        if (auto* list = listOf<Args...>(type))
            list->remove(function);
    }
    /// Forgets the type, unless one of its functions is locked.
    void removeCB(std::string_view type) {
        const auto found = _col.find(type);
        if (found != _col.end() && !found->second->hasLock())
            _col.erase(found);
    }

    template <class... Args>
    bool call(std::string_view type, Args&&... args) {
        return callWithInfo<Args...>(type, {}, {}, std::forward<Args>(args)...);
    }
    template <class... Args>
    bool callWithInfo(std::string_view type, const CallbackInfo& info, const InfoTest& test, Args&&... args) {
        auto* list = listOf<Args...>(type);
        return list == nullptr || list->callWithInfo(info, test, std::forward<Args>(args)...);
    }

    bool knows(std::string_view type) const { return _col.contains(type); }

    /// The list of a known type with those arguments; nothing otherwise.
    template <class... Args>
    CallBackArray<Args...>* listOf(std::string_view type) {
        const auto found = _col.find(type);
        return found == _col.end() ? nullptr : dynamic_cast<CallBackArray<Args...>*>(found->second.get());
    }

private:
    std::map<std::string, std::unique_ptr<CallBackList>, std::less<>> _col;
};

/// What lets others file and withdraw callbacks of an object, for functions that take `Args`.
template <class... Args>
class ICallBack {
public:
    virtual ~ICallBack() = default;
    virtual void addCB(std::string_view type, Callback<Args...> function, CallbackInfo info = {},
                       bool lock = false) = 0;
    virtual void removeCB(std::string_view type, const std::optional<Callback<Args...>>& function = std::nullopt) = 0;
};

} // namespace game_engine
