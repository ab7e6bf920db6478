/*
 * Turns attribute text with braced parts into values. `interpolate` cuts out the braced parts and
 * hands them to `evaluate`, which runs a `Parser` once over the characters; no syntax tree is
 * built, so a value is computed while its text is being read. Plain names go to the caller's
 * lookup, and names followed by a bracket go to the table in `functions`. A value stays a number
 * or a text, and `toNumber`, `toText` and `isTrue` convert it where an operator or function needs
 * one form. Problems found on the way are thrown as `ExpressionError`.
 */
#include "expressions.h"

#include "path.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>

namespace bake {
namespace {

constexpr double degrees = std::numbers::pi / 180;

// The strict form of `toNumber`: operators and functions that cannot work with a text use it, so
// the error names the offending value.
double number(const Value& value) {
    const std::optional<double> n = toNumber(value);
    if (!n)
        throw ExpressionError("'" + toText(value) + "' is not a number");
    return *n;
}

using Arguments = std::vector<Value>;

// `call` runs this before `apply`, which is why the functions in the table index their arguments
// without checking the size.
void expectCount(const Arguments& arguments, std::size_t least, std::size_t most, std::string_view name) {
    if (arguments.size() < least || arguments.size() > most)
        throw ExpressionError(std::string(name) + " takes " + std::to_string(least) +
                              (least == most ? "" : " to " + std::to_string(most)) + " arguments");
}

std::uint64_t mixBits(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

// Depends on nothing but the arguments, so the same arguments give the same result in each run.
// They are hashed as text, so the number 1 and the text '1' count as the same seed.
double random(const Arguments& arguments) {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (const Value& argument : arguments)
        for (const char c : toText(argument))
            h = mixBits(h ^ static_cast<unsigned char>(c)) + 0x632be59bd9b4e019ULL;
    // The upper 53 bits fill a double's mantissa exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<double>(mixBits(h) >> 11) / static_cast<double>(1ULL << 53);
}

/// `#rgb`, `#rrggbb` or `#rrggbbaa` as four channels.
std::array<double, 4> channels(const std::string& colour) {
    // Without a leading `#` the digits stay empty, and the length check below then rejects the
    // colour.
    std::string hex = colour.starts_with('#') ? colour.substr(1) : "";
    if (hex.size() == 3)
        hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    // Colours without an alpha channel become opaque: `#f80` grows to `ff8800`, then `ff8800ff`,
    // and ends as 255, 136, 0, 255.
    if (hex.size() == 6)
        hex += "ff";
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Eight digits fit an `unsigned` of 32 bits; comparing `end` catches a stray character after
    // valid digits, as in `#12345g`.
    if (hex.size() != 8 || error != std::errc() || end != hex.data() + hex.size())
        throw ExpressionError("'" + colour + "' is not a colour");
    return {static_cast<double>(value >> 24), static_cast<double>(value >> 16 & 255),
            static_cast<double>(value >> 8 & 255), static_cast<double>(value & 255)};
}

// Blends channel by channel: `#000000` and `#ffffff` at 0.5 give 127.5, rounded to 128, so
// `#808080`.
std::string mix(const Arguments& a) {
    const auto from = channels(toText(a[0]));
    const auto to = channels(toText(a[1]));
    const double t = number(a[2]);
    std::string out = "#";
    // Alpha is written only when at least one of the two colours is not fully opaque.
    for (std::size_t i = 0; i < (from[3] == 255 && to[3] == 255 ? 3U : 4U); ++i) {
        char digits[3];
        // `t` itself is not limited, so the clamp is what keeps a channel to two hex digits, which
        // with the closing null fill `digits`.
        std::snprintf(digits, sizeof digits, "%02x",
                      static_cast<unsigned>(std::lround(std::clamp(from[i] + (to[i] - from[i]) * t, 0.0, 255.0))));
        out += digits;
    }
    return out;
}

// Translates the path parser's exception, so that callers of `evaluate` meet a bad path as the
// same error type as a bad expression.
Path pathOf(const Value& value) {
    try {
        return Path::parse(toText(value));
    } catch (const std::invalid_argument& error) {
        throw ExpressionError(error.what());
    }
}

Value pick(const Arguments& a) {
    const std::vector<std::string> items = splitList(toText(a[1]));
    if (items.empty())
        throw ExpressionError("pick from an empty list");
    const auto count = static_cast<long long>(items.size());
    // Positions count from 1 and are rounded to the nearest whole number first.
    const long long i = std::llround(number(a[0])) - 1;
    // Wraps round in both directions, as `%` alone would stay negative. With three items, position
    // 4 gives index 0, and position 0 gives -1, then 2, the last item.
    return items[static_cast<std::size_t>((i % count + count) % count)];
}

struct Function {
    std::size_t least;
    std::size_t most;
    std::function<Value(const Arguments&)> apply;
};

Function unary(double (*f)(double)) {
    return {1, 1, [f](const Arguments& a) { return Value(f(number(a[0]))); }};
}

// Built on the first call and shared afterwards. `std::less<>` lets `call` search with a
// `string_view` without making a string. Angles are in degrees for `sin`, `cos` and `atan2`.
const std::map<std::string, Function, std::less<>>& functions() {
    static const std::map<std::string, Function, std::less<>> table{
        {"sin", unary([](double x) { return std::sin(x * degrees); })},
        {"cos", unary([](double x) { return std::cos(x * degrees); })},
        {"atan2", {2, 2, [](const Arguments& a) { return Value(std::atan2(number(a[0]), number(a[1])) / degrees); }}},
        {"sqrt", unary([](double x) { return std::sqrt(x); })},
        {"abs", unary([](double x) { return std::abs(x); })},
        {"floor", unary([](double x) { return std::floor(x); })},
        {"round", unary([](double x) { return std::round(x); })},
        {"pow", {2, 2, [](const Arguments& a) { return Value(std::pow(number(a[0]), number(a[1]))); }}},
        {"min",
         {1, 64,
          [](const Arguments& a) {
              // The element found may be a text such as '3', so it is converted again to return a
              // number. With a single argument nothing is compared, and this outer call is what
              // rejects a text that is no number.
              return Value(number(*std::ranges::min_element(a, {}, [](const Value& v) { return number(v); })));
          }}},
        {"max",
         {1, 64,
          [](const Arguments& a) {
              return Value(number(*std::ranges::max_element(a, {}, [](const Value& v) { return number(v); })));
          }}},
        {"clamp",
         {3, 3,
          [](const Arguments& a) { return Value(std::max(number(a[1]), std::min(number(a[2]), number(a[0])))); }}},
        {"lerp",
         {3, 3, [](const Arguments& a) { return Value(number(a[0]) + (number(a[1]) - number(a[0])) * number(a[2])); }}},
        {"random", {1, 64, [](const Arguments& a) { return Value(random(a)); }}},
        {"pick", {2, 2, pick}},
        {"count",
         {1, 1, [](const Arguments& a) { return Value(static_cast<double>(splitList(toText(a[0])).size())); }}},
        {"mix", {3, 3, [](const Arguments& a) { return Value(mix(a)); }}},
        {"pathX", {2, 2, [](const Arguments& a) { return Value(pathOf(a[0]).at(number(a[1])).x); }}},
        {"pathY", {2, 2, [](const Arguments& a) { return Value(pathOf(a[0]).at(number(a[1])).y); }}},
        {"pathAngle", {2, 2, [](const Arguments& a) { return Value(pathOf(a[0]).angleAt(number(a[1]))); }}},
        {"pathLength", {1, 1, [](const Arguments& a) { return Value(pathOf(a[0]).length()); }}},
    };
    return table;
}

// Dots and digits may follow the first character, so `a.b2` is one name. A minus sign ends a name,
// so `a-b` subtracts.
bool isNameCharacter(char c, bool first) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_' ||
           (!first && (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'));
}

Value compare(const Value& a, const Value& b, std::string_view op) {
    const std::optional<double> x = toNumber(a);
    const std::optional<double> y = toNumber(b);
    // Numbers are compared as such only if both sides read as numbers: '9' < '10' holds, but '9px'
    // < '10px' does not, because texts compare character by character.
    const std::partial_ordering order = x && y ? *x <=> *y : toText(a) <=> toText(b);
    bool result = false;
    if (op == "==")
        result = std::is_eq(order);
    else if (op == "!=")
        result = std::is_neq(order);
    else if (op == "<")
        result = std::is_lt(order);
    else if (op == "<=")
        result = std::is_lteq(order);
    else if (op == ">")
        result = std::is_gt(order);
    else
        result = std::is_gteq(order);
    return result ? 1.0 : 0.0;
}

Value arithmetic(const Value& a, const Value& b, char op) {
    // Plus joins as soon as one side is no number: 'a' + 1 gives `a1`, while '1' + '2' gives 3.
    if (op == '+' && (!toNumber(a) || !toNumber(b)))
        return toText(a) + toText(b);
    const double x = number(a);
    const double y = number(b);
    switch (op) {
    case '+':
        return x + y;
    case '-':
        return x - y;
    case '*':
        return x * y;
    case '/':
        if (y == 0)
            throw ExpressionError("division by zero");
        return x / y;
    default:
        if (y == 0)
            throw ExpressionError("division by zero");
        // The remainder takes the sign of the left side: -7 % 3 is -1.
        return std::fmod(x, y);
    }
}

/// Recursive descent, lowest precedence first; values are worked out as they are read.
class Parser {
public:
    Parser(std::string_view text, const Lookup& lookup) : text_(text), lookup_(lookup) {}

    Value parseAll() {
        Value value = conditional();
        skipBlanks();
        // The grammar stops at the first token it cannot use, so `2 3` would otherwise pass as 2.
        if (position_ != text_.size())
            throw ExpressionError("unexpected '" + std::string(text_.substr(position_)) + "'");
        return value;
    }

private:
    // Both branches are read and computed before one is chosen, so an error in the branch not
    // taken is still thrown. Recursing in the last branch makes a chain `a ? b : c ? d : e` group
    // to the right.
    Value conditional() {
        Value test = either();
        if (!accept("?"))
            return test;
        Value yes = conditional();
        expect(":");
        Value no = conditional();
        return isTrue(test) ? yes : no;
    }

    Value either() {
        Value value = both();
        while (accept("||")) {
            // The right side is computed even when the left already decides, since reading it is
            // what moves the position past it.
            const Value other = both();
            value = isTrue(value) || isTrue(other) ? 1.0 : 0.0;
        }
        // Without an operator the value passes through with its type; only a used `||` turns it
        // into 1 or 0. `both` does the same for `&&`.
        return value;
    }

    Value both() {
        Value value = comparison();
        while (accept("&&")) {
            const Value other = comparison();
            value = isTrue(value) && isTrue(other) ? 1.0 : 0.0;
        }
        return value;
    }

    Value comparison() {
        Value value = sum();
        // At most one comparison is taken, so in `1 < 2 < 3` the second `<` is left over and
        // reported as unexpected.
        for (const std::string_view op : {"==", "!=", "<=", ">=", "<", ">"})
            if (accept(op))
                return compare(value, sum(), op);
        return value;
    }

    // Looping rather than recursing groups to the left: 10 - 3 - 2 is 5, not 9.
    Value sum() {
        Value value = product();
        while (true) {
            if (accept("+"))
                value = arithmetic(value, product(), '+');
            else if (accept("-"))
                value = arithmetic(value, product(), '-');
            else
                return value;
        }
    }

    Value product() {
        Value value = prefixed();
        while (true) {
            skipBlanks();
            // Zero stands for the end of the text and matches no operator.
            const char op = position_ < text_.size() ? text_[position_] : 0;
            if (op != '*' && op != '/' && op != '%')
                return value;
            ++position_;
            value = arithmetic(value, prefixed(), op);
        }
    }

    // Signs bind tighter than any two-sided operator, so `!a == b` compares `!a` with `b`. A
    // leading plus turns a text into a number or throws.
    Value prefixed() {
        if (accept("!"))
            return isTrue(prefixed()) ? 0.0 : 1.0;
        if (accept("-"))
            return -number(prefixed());
        if (accept("+"))
            return number(prefixed());
        return primary();
    }

    Value primary() {
        skipBlanks();
        if (position_ >= text_.size())
            throw ExpressionError("the expression ends too soon");
        const char c = text_[position_];
        // `c` still describes the current character after a refused `accept`, because the blanks
        // were already skipped above.
        if (accept("(")) {
            Value value = conditional();
            expect(")");
            return value;
        }
        if (c == '\'')
            return quoted();
        if (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.')
            return numeral();
        if (isNameCharacter(c, true))
            return named();
        throw ExpressionError(std::string("unexpected '") + c + "'");
    }

    Value quoted() {
        // There is no escape, so a text cannot contain a single quote.
        const std::size_t end = text_.find('\'', position_ + 1);
        if (end == std::string_view::npos)
            throw ExpressionError("a text has no closing quote");
        std::string value(text_.substr(position_ + 1, end - position_ - 1));
        position_ = end + 1;
        return value;
    }

    Value numeral() {
        double value = 0;
        // `from_chars` takes the longest number it finds and reports where that ends, so `.5` and
        // `1e3` work and the `px` of `2px` is left for the caller.
        const auto [end, error] = std::from_chars(text_.data() + position_, text_.data() + text_.size(), value);
        if (error != std::errc())
            throw ExpressionError("a number cannot be read");
        position_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }

    Value named() {
        const std::size_t start = position_;
        while (position_ < text_.size() && isNameCharacter(text_[position_], position_ == start))
            ++position_;
        const std::string_view name = text_.substr(start, position_ - start);
        // The bracket alone decides between call and value, so a value may share its name with a
        // function. Blanks before the bracket are allowed.
        if (accept("("))
            return call(name);
        if (std::optional<Value> value = lookup_(name))
            return *value;
        throw ExpressionError("nothing is called '" + std::string(name) + "'");
    }

    Value call(std::string_view name) {
        const auto found = functions().find(name);
        if (found == functions().end())
            throw ExpressionError("there is no function '" + std::string(name) + "'");
        Arguments arguments;
        // An empty argument list needs its own test, because `conditional` throws when it finds no
        // value.
        if (!accept(")")) {
            do
                arguments.push_back(conditional());
            while (accept(","));
            expect(")");
        }
        expectCount(arguments, found->second.least, found->second.most, name);
        return found->second.apply(arguments);
    }

    void skipBlanks() {
        while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_])) != 0)
            ++position_;
    }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!text_.substr(position_).starts_with(token))
            return false;
        // `<` must not take the start of `<=`, nor `!` that of `!=`.
        if (token.size() == 1 && std::string_view("<>!=").find(token[0]) != std::string_view::npos &&
            position_ + 1 < text_.size() && text_[position_ + 1] == '=')
            return false;
        position_ += token.size();
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            throw ExpressionError("'" + std::string(token) + "' is missing");
    }

    // A view and a reference, not copies: text and lookup must outlive the parser, as they do in
    // `evaluate`.
    std::string_view text_;
    const Lookup& lookup_;
    // Never passes the end of `text_`; `accept` relies on this, as `substr` throws beyond it.
    std::size_t position_ = 0;
};

} // namespace

std::string toText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    const double n = std::get<double>(value);
    // Whole numbers below this bound fit a `long long`, and the cast also drops the sign of a
    // negative zero.
    if (std::abs(n) < 1e15 && n == std::round(n))
        return std::to_string(static_cast<long long>(n));
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.6f", n);
    std::string out = digits;
    // Six decimals are always printed, so trimming stops at the point at the latest: 2.5 goes from
    // `2.500000` to `2.5`.
    out.erase(out.find_last_not_of('0') + 1);
    if (out.ends_with('.'))
        out.pop_back();
    // A tiny negative such as -0.0000001 prints as `-0.000000` and is trimmed to `-0`.
    return out == "-0" ? "0" : out;
}

std::optional<double> toNumber(const Value& value) {
    if (const auto* n = std::get_if<double>(&value))
        return *n;
    const std::string& text = std::get<std::string>(value);
    const std::size_t first = text.find_first_not_of(" \t\n");
    const std::size_t last = text.find_last_not_of(" \t\n");
    if (first == std::string::npos)
        return std::nullopt;
    double n = 0;
    // `from_chars` does not accept a leading plus, so it is stepped over.
    const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, n);
    // The whole trimmed text must be used up, so `12px` is no number; `inf` and `nan` are read by
    // `from_chars` but refused here.
    if (error != std::errc() || stop != end || !std::isfinite(n))
        return std::nullopt;
    return n;
}

bool isTrue(const Value& value) {
    if (const std::optional<double> n = toNumber(value))
        return *n != 0;
    // Only a text can get here, since `toNumber` always answers for a double. The text '0' was
    // already judged false as a number.
    const std::string& text = std::get<std::string>(value);
    return !text.empty() && text != "false";
}

std::vector<std::string> splitList(std::string_view list) {
    const bool byBars = list.find('|') != std::string_view::npos;
    std::vector<std::string> items;
    std::string item;
    const auto finish = [&] {
        const std::size_t first = item.find_first_not_of(" \t\n");
        const std::size_t last = item.find_last_not_of(" \t\n");
        if (first != std::string::npos)
            items.push_back(item.substr(first, last - first + 1));
        else if (byBars)
            items.emplace_back();
        item.clear();
    };
    for (const char c : list) {
        if (byBars ? c == '|' : std::isspace(static_cast<unsigned char>(c)) != 0)
            finish();
        else
            item += c;
    }
    // The last item has no separator after it; with bars it counts even when empty.
    if (byBars || !item.empty())
        finish();
    return items;
}

Value evaluate(std::string_view expression, const Lookup& lookup) {
    return Parser(expression, lookup).parseAll();
}

Value interpolate(std::string_view text, const Lookup& lookup) {
    const std::size_t open = text.find('{');
    if (open == std::string_view::npos)
        return std::string(text);
    // The first closing brace ends the expression, even inside quotes.
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos)
        throw ExpressionError("a brace is not closed");
    Value value = evaluate(text.substr(open + 1, close - open - 1), lookup);
    // Returned without `toText`, so `{2 + 3}` stays the number 5, while `{2 + 3}px` becomes the
    // text `5px`.
    if (open == 0 && close + 1 == text.size())
        return value;
    // The rest is handled by recursion, one expression per level.
    return std::string(text.substr(0, open)) + toText(value) + toText(interpolate(text.substr(close + 1), lookup));
}

} // namespace bake
