/*
 * Writes a JSON value as text on a single line. The visitor picks the form from the type held, and
 * arrays and objects call dump again for each element, so nesting is handled by recursion. Strings
 * and member names go through the same escaping, which keeps line breaks out of the output.
 */
#include "puppet/json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace puppet {
namespace {

void writeString(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape{};
                const auto code = static_cast<unsigned>(static_cast<unsigned char>(c));
                std::snprintf(escape.data(), escape.size(), "\\u%04x", code);
                out += escape.data();
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void writeNumber(double value, std::string& out) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Negative zero compares equal to zero, so this assignment drops its sign.
    if (value == 0) // no "-0"
        value = 0;
    std::array<char, 32> digits{};
    // Without a format or precision, to_chars writes the shortest text that reads back the same,
    // which fits well within 32 characters.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

} // namespace

std::string Json::dump() const {
    std::string out;
    std::visit(
        [&out](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                writeNumber(value, out);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writeString(value, out);
            } else if constexpr (std::is_same_v<T, Array>) {
                out += '[';
                for (std::size_t i = 0; i < value.size(); ++i)
                    out += (i ? ", " : "") + value[i].dump();
                out += ']';
            } else {
                out += '{';
                for (std::size_t i = 0; i < value.size(); ++i) {
                    out += i ? ", " : "";
                    // Members are written as they stand, without a check for repeated names.
                    writeString(value[i].first, out);
                    out += ": " + value[i].second.dump();
                }
                out += '}';
            }
        },
        value_);
    return out;
}

} // namespace puppet
