/*
 * Text helpers that return new strings and leave the caller's text unchanged.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace game_engine {

/// The text split at every separator: "a__b" at "_" gives "a", "" and "b".
inline std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    // The separator must not be empty, or the position would never advance. Empty text gives one
    // empty field.
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find(separator, from);
        // At the last field `to` is npos, and substr cuts the oversized count to what is left.
        fields.emplace_back(text.substr(from, to - from));
        if (to == std::string_view::npos)
            return fields;
        from = to + separator.size();
    }
}

inline std::string lowerCase(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace game_engine
