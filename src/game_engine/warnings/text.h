#pragma once

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>

namespace game_engine {

/// A value as the debug output shows it: texts as they are, flags as "true" or "false", numbers in decimal.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::same_as<T, bool>)
        return value ? "true" : "false";
    else {
        std::ostringstream out;
        out.precision(15);
        out << value;
        return out.str();
    }
}

/// The values as text, with one blank between each; empty for none.
template <class... Values>
std::string joined(const Values&... values) {
    std::string line;
    bool first = true;
    ((line += (first ? "" : " ") + toText(values), first = false), ...);
    return line;
}

} // namespace game_engine
