#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>

namespace game_engine::Util::detail {

/// A value as the debug output writes it: numbers in their shortest form (3, 1.5, NaN), flags as true and false.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else {
        static_assert(std::floating_point<T>, "the debug output writes texts, numbers and flags");
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "Infinity" : "-Infinity";
        char digits[32];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), static_cast<double>(value));
        return {std::begin(digits), written.ptr};
    }
}

/// The values' texts, each after a single blank.
template <class... Values>
std::string blankJoined(const Values&... values) {
    std::string line;
    ((line += " " + toText(values)), ...);
    return line;
}

} // namespace game_engine::Util::detail
