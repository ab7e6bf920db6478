#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bake {

/// A number or a text. A text that reads as a number counts as one in arithmetic.
using Value = std::variant<double, std::string>;

/// How a value is written into an attribute: numbers without needless digits.
std::string toText(const Value& value);
/// Nothing when the value is not a number.
std::optional<double> toNumber(const Value& value);
bool isTrue(const Value& value);
/// Split at `|` when there is one, else at blanks.
std::vector<std::string> splitList(std::string_view list);

using Lookup = std::function<std::optional<Value>(std::string_view name)>;

/// An expression that cannot be read or worked out; the message says why.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Value evaluate(std::string_view expression, const Lookup& lookup);

/// Replaces each `{expression}` in the text. A text that is one expression keeps its value's type.
Value interpolate(std::string_view text, const Lookup& lookup);

} // namespace bake
