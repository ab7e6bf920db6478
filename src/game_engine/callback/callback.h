#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace game_engine {

/// What a callback gives back: nothing, or a flag. A call's result is false only when a called function gave false;
/// functions that give nothing leave it as it was. (Loose values that count as false, such as 0 or an empty text,
/// are flags here: a callback that means "no" returns false.)
using Outcome = std::optional<bool>;

/// A function filed under a callback type, with an identity, so that filing it twice and withdrawing it find it. A
/// method of an object is itself the identity; a function is known by the key given with it, or else is an
/// identity of its own.
template <class... Args>
class Callback {
public:
    template <class T, class R>
    Callback(T* owner, R (T::*method)(Args...))
        : owner_(owner), key_(keyOf(method)), call_([owner, method](Args... args) -> Outcome {
              return outcome([&] { return (owner->*method)(std::forward<Args>(args)...); });
          }) {}
    template <std::invocable<Args...> F>
    Callback(const void* owner, std::string key, F function)
        : owner_(owner), key_(std::move(key)), call_(wrap(std::move(function))) {}
    template <std::invocable<Args...> F>
    requires(!std::same_as<std::decay_t<F>, Callback>) Callback(F function)
        : key_(freshKey()), call_(wrap(std::move(function))) {}

    bool sameAs(const Callback& other) const { return owner_ == other.owner_ && key_ == other.key_; }
    Outcome operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

private:
    template <class F>
    static std::function<Outcome(Args...)> wrap(F function) {
        return [function = std::move(function)](Args... args) -> Outcome {
            return outcome([&] { return function(std::forward<Args>(args)...); });
        };
    }

    template <class Call>
    static Outcome outcome(Call&& call) {
        using Result = std::invoke_result_t<Call>;
        if constexpr (std::is_void_v<Result>) {
            call();
            return std::nullopt;
        } else
            return Outcome(call());
    }

    template <class Method>
    static std::string keyOf(Method method) {
        std::string key(sizeof method, '\0');
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    static std::string freshKey() {
        static std::uint64_t last = 0;
        return "fresh:" + std::to_string(++last);
    }

    const void* owner_ = nullptr;
    std::string key_;
    std::function<Outcome(Args...)> call_;
};

} // namespace game_engine
