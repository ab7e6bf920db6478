#pragma once

#include "game_engine/callback/callback.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace game_engine {

/// The value a callback is filed with: none, a number (such as a tick count) or a text.
using CallbackInfo = std::variant<std::monostate, std::int64_t, std::string>;
/// Whether a filed info answers the one asked for.
using InfoTest = std::function<bool(const CallbackInfo& filed, const CallbackInfo& asked)>;

/// The type-erased side of a list, for the manager that holds lists of several signatures.
class CallBackList {
public:
    virtual ~CallBackList() = default;
    virtual bool hasLock() const = 0;
};

/// One callback type's functions, in filing order, each with its info. A locked function survives withdrawal.
template <class... Args>
class CallBackArray : public CallBackList {
public:
    using Function = Callback<Args...>;

    struct Registration {
        Function func;
        CallbackInfo info;
        /// Rises with each filing, so that a walk knows where it stands whatever is withdrawn meanwhile.
        std::uint64_t serial;
    };

    CallBackArray() = default;
    explicit CallBackArray(std::vector<Function> functions) {
        for (auto& function : functions)
            add(std::move(function));
    }

    /// Files it unless its earliest filing has the same info; the lock comes with a new filing only.
    void add(Function function, CallbackInfo info = {}, bool lock = false) {
        const Registration* earliest = find(function);
        if (earliest != nullptr && earliest->info == info)
            return;
        if (lock)
            _locked_funcs.push_back(function);
        _func_list.push_back({std::move(function), std::move(info), ++serial_});
    }

    /// Withdraws its earliest filing, unless it is locked.
    void remove(const Function& function) {
        if (locked(function))
            return;
        const auto found =
            std::ranges::find_if(_func_list, [&](const auto& each) { return each.func.sameAs(function); });
        if (found != _func_list.end())
            _func_list.erase(found);
    }
    /// Withdraws everything, locked functions too.
    void remove() {
        _func_list.clear();
        _locked_funcs.clear();
    }

    bool call(Args... args) { return callWithInfo({}, {}, std::forward<Args>(args)...); }

    /// Calls, in filing order, every function whose info passes the test (all of them without an info or a test),
    /// also those filed while the walk goes on. False when one of them gave false.
    bool callWithInfo(const CallbackInfo& info, const InfoTest& test, Args... args) {
        bool result = true;
        const bool all = std::holds_alternative<std::monostate>(info) || !test;
        for (std::uint64_t passed = 0;;) {
            const auto next =
                std::ranges::find_if(_func_list, [passed](const auto& each) { return each.serial > passed; });
            if (next == _func_list.end())
                return result;
            passed = next->serial;
            if (!all && !test(next->info, info))
                continue;
            // A copy, since the function may withdraw itself.
            const Function function = next->func;
            if (const Outcome given = function(args...); given.has_value() && !*given)
                result = false;
        }
    }

    /// Takes out the first filing that passes, for a caller that runs each filing once.
    std::optional<Registration> take(const std::function<bool(const CallbackInfo&)>& test) {
        const auto found = std::ranges::find_if(_func_list, [&](const auto& each) { return test(each.info); });
        if (found == _func_list.end())
            return std::nullopt;
        Registration taken = std::move(*found);
        _func_list.erase(found);
        return taken;
    }

    bool hasLock() const override { return !_locked_funcs.empty(); }
    std::size_t size() const { return _func_list.size(); }

private:
    const Registration* find(const Function& function) const {
        const auto found =
            std::ranges::find_if(_func_list, [&](const auto& each) { return each.func.sameAs(function); });
        return found == _func_list.end() ? nullptr : &*found;
    }
    bool locked(const Function& function) const {
        return std::ranges::any_of(_locked_funcs, [&](const auto& each) { return each.sameAs(function); });
    }

    std::vector<Registration> _func_list;
    std::vector<Function> _locked_funcs;
    std::uint64_t serial_ = 0;
};

} // namespace game_engine
