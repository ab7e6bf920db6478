#pragma once

#include "game_engine/util/classes.h"

#include "runtime/display/clip.h"

#include <functional>
#include <optional>
#include <ranges>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace game_engine::Util {

/// One item, or a list whose entries are items or lists again, nested to any depth: what the framework's
/// operations that take "one or many" accept when the nesting is not fixed, such as [[a, b], c].
template <class T>
struct Items {
    std::variant<T, std::vector<Items>> held;

    Items(T item) : held(std::move(item)) {}
    Items(std::vector<Items> list) : held(std::move(list)) {}
    Items(std::initializer_list<Items> list) : held(std::vector<Items>(list)) {}
};

namespace detail {

template <class T>
struct IsVariant : std::false_type {};
template <class... Alternatives>
struct IsVariant<std::variant<Alternatives...>> : std::true_type {};
template <class T>
struct IsItems : std::false_type {};
template <class T>
struct IsItems<Items<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// Raw, shared and weak-reading pointers alike.
template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& pointer) {
    { pointer.get() } -> std::convertible_to<const volatile void*>;
};

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

template <PointerLike P>
auto* rawPointer(const P& pointer) {
    if constexpr (std::is_pointer_v<P>)
        return pointer;
    else
        return pointer.get();
}

/// Walked element by element when no class matches it: lists, but not texts.
template <class T>
concept List = std::ranges::input_range<const T> && !Text<T>;

/// A value that stands for none even though it has a type: an empty function.
template <class T>
bool isNone(const T& value) {
    if constexpr (requires { static_cast<bool>(value); } && !std::is_arithmetic_v<T>)
        return !static_cast<bool>(value);
    else
        return false;
}

/// Calls `use` with the value seen as a `C` and gives true, when the value is an instance of `C`: of that class or
/// one derived from it, through pointers and the alternatives of variants; none is an instance of nothing.
template <class C, class V, class F>
bool asInstance(V& value, F&& use) {
    using Plain = std::remove_cvref_t<V>;
    if constexpr (IsVariant<Plain>::value) {
        return std::visit([&](auto& held) { return asInstance<C>(held, use); }, value);
    } else if constexpr (IsItems<Plain>::value) {
        return asInstance<C>(value.held, use);
    } else if constexpr (IsOptional<Plain>::value) {
        return value.has_value() && asInstance<C>(*value, use);
    } else if constexpr (PointerLike<Plain> && !Text<Plain>) {
        auto* object = rawPointer(value);
        return object != nullptr && asInstance<C>(*object, use);
    } else if constexpr (std::same_as<Plain, C> || std::derived_from<Plain, C>) {
        if (isNone(value))
            return false;
        use(value);
        return true;
    } else if constexpr (std::is_polymorphic_v<Plain> && std::is_polymorphic_v<C>) {
        using Seen = std::conditional_t<std::is_const_v<V>, const C, C>;
        if (auto* seen = dynamic_cast<Seen*>(&value)) {
            use(*seen);
            return true;
        }
        return false;
    } else {
        return false;
    }
}

} // namespace detail

/// The object's own class. Every typed object has one, so there is always an answer.
template <class T>
Class getClass(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        const auto* clip = dynamic_cast<const runtime::Clip*>(&object);
        if (clip != nullptr && typeid(object) == typeid(runtime::Clip))
            return {typeid(runtime::Clip), clip->className()};
    }
    return {typeid(object), {}};
}

/// A new object of the object's class, built without arguments; nothing when its class is not in the
/// `ClassTable` or cannot be built so.
std::shared_ptr<runtime::DisplayObject> sameInstance(const runtime::DisplayObject& object);
/// A new object of the class of that qualified name, built without arguments; nothing as for `sameInstance`.
std::shared_ptr<runtime::DisplayObject> creatObjectByClassName(std::string_view name);

/// Whether the class is the base or derives from it, by the bases that the `ClassTable` knows; always for `Object`.
bool testClassExtendsClass(const Class& type, const Class& base);
/// The same, told by C++ itself.
template <class T, class Base>
constexpr bool testClassExtendsClass() {
    return std::same_as<Base, Object> || std::same_as<T, Base> || std::derived_from<T, Base>;
}

/// The index of the first of the classes that the value is an instance of; -1 when it is none of them.
template <class... Classes, class V>
int checkType(const V& value) {
    int index = -1;
    int at = 0;
    const auto test = [&](bool matches) {
        if (index < 0 && matches)
            index = at;
        ++at;
    };
    (test(detail::asInstance<Classes>(value, [](const auto&) {})), ...);
    return index;
}

/// Calls the function at the index of the value's first matching class with the value seen as that class: the
/// functions stand in the order of the classes, and a missing or empty one does nothing. A value that matches no
/// class, or whose function is missing, is walked when it is a list (a vector, an array, `Items`), element by element
/// with the same classes and functions; anything else is let be. So an operation built on it takes one item, items
/// of several kinds each with its own function, or any nesting of lists of them; a value that matches a class is
/// never walked, even when it is a list.
///
/// Extra arguments picked by the index of the class and left out when falsy have no typed counterpart: each function
/// carries what it needs beside the value, bound by its caller.
template <class... Classes, class V, class... Functions>
void applyFunc(V&& value, const Functions&... functions) {
    using Plain = std::remove_cvref_t<V>;
    if constexpr (detail::IsItems<Plain>::value) {
        std::visit([&](auto& held) { applyFunc<Classes...>(held, functions...); }, value.held);
    } else {
        const int index = checkType<Classes...>(value);
        bool called = false;
        const auto functionList = std::forward_as_tuple(functions...);
        constexpr std::size_t callable = std::min(sizeof...(Classes), sizeof...(Functions));
        [&]<std::size_t... At>(std::index_sequence<At...>) {
            const auto tryAt = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
                using C = std::tuple_element_t<I, std::tuple<Classes...>>;
                const auto& function = std::get<I>(functionList);
                if constexpr (!std::same_as<std::remove_cvref_t<decltype(function)>, std::nullptr_t>)
                    if (index == static_cast<int>(I) && !detail::isNone(function))
                        called = detail::asInstance<C>(value, [&](auto& seen) { std::invoke(function, seen); });
            };
            (tryAt(std::integral_constant<std::size_t, At>{}), ...);
        }
        (std::make_index_sequence<callable>{});
        if constexpr (detail::List<Plain>) {
            if (!called)
                for (auto& element : value)
                    applyFunc<Classes...>(element, functions...);
        }
    }
}

} // namespace game_engine::Util
