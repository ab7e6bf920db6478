#pragma once

#include "game_engine/util/dispatch.h"
#include "game_engine/util/text.h"

#include "runtime/services/application.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace game_engine::Util {

// Arrays, maps and text. Arrays are vectors, and plain objects and dictionaries are maps. An array holds one kind of
// element and compares with ==, so that a number and its text, which an untyped array would count as equal, never
// meet in one.

namespace detail {

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
};

} // namespace detail

/// False, changing nothing, when the lengths differ; else sorts both in place, which they stay, and compares them
/// element by element.
template <std::totally_ordered T>
bool compareArrays(std::vector<T>& a, std::vector<T>& b) {
    if (a.size() != b.size())
        return false;
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
}

template <class T>
void clearArray(std::vector<T>& array) {
    array.clear();
}

template <class T>
std::optional<T> lastElemArray(const std::vector<T>& array) {
    if (array.empty())
        return std::nullopt;
    return array.back();
}

/// A shallow copy.
template <class T>
std::vector<T> copyArray(const std::vector<T>& array) {
    return array;
}

/// Every element becomes the value; the length stays.
template <class T>
void initArrayWithValue(std::vector<T>& array, const T& value) {
    std::ranges::fill(array, value);
}

/// low, low + 1, ..., high; empty when high is below low.
std::vector<std::int32_t> getRangeInt(std::int32_t low, std::int32_t high);

template <class T, class Element>
requires std::equality_comparable_with<const T&, const Element&>
bool isPresent(const T& value, const std::vector<Element>& array) {
    return std::ranges::find(array, value) != array.end();
}

/// True unless the value is a text or a list with something in it, seen through optionals and pointers. Only texts
/// and lists have a length here: a number (0 or not), a flag, a function, an object and a map all count as empty.
template <class T>
bool isEmpty(const T& value) {
    if constexpr (detail::IsOptional<T>::value) {
        return !value.has_value() || isEmpty(*value);
    } else if constexpr (detail::Text<T>) {
        return std::string_view(value).empty();
    } else if constexpr (detail::PointerLike<T>) {
        return detail::rawPointer(value) == nullptr || isEmpty(*value);
    } else if constexpr (std::ranges::sized_range<const T> && !detail::Map<T>) {
        return std::ranges::empty(value);
    } else {
        return true;
    }
}

template <detail::Map T>
bool dictionaryIsEmpty(const T& dictionary) {
    return dictionary.empty();
}

/// How many values a walk over the object visits: a list's elements, a map's entries; -1 for none.
template <class T>
std::int32_t getObjectColLength(const T& object) {
    if constexpr (detail::IsOptional<T>::value) {
        return object.has_value() ? getObjectColLength(*object) : -1;
    } else if constexpr (detail::PointerLike<T> && !detail::Text<T>) {
        return detail::rawPointer(object) == nullptr ? -1 : getObjectColLength(*object);
    } else if constexpr (std::ranges::sized_range<const T> && !detail::Text<T>) {
        return static_cast<std::int32_t>(std::ranges::size(object));
    } else {
        return 0;
    }
}

/// Copies each entry of the source onto the target, overwriting.
template <detail::Map T>
void mergeObjects(T& target, const T& source) {
    for (const auto& [key, value] : source)
        target.insert_or_assign(key, value);
}

/// Writes one debug line per entry: the key, " : " and the value.
template <detail::Map T>
void traceObject(runtime::Application& debug, const T& object) {
    for (const auto& [key, value] : object)
        debug.debug(detail::toText(key) + " :" + detail::blankJoined(value));
}

/// The text without any white space (blanks, tabs, line breaks and the like).
std::string stripSpaces(std::string_view text);

} // namespace game_engine::Util
