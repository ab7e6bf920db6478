/*
 * Evaluates short expressions against a fixed set of names and compares the results as text. Most
 * tests go through run(), which chains a lookup, evaluate() and toText(); the brace test hands
 * interpolate() a lookup of its own, and the list test calls splitList() directly. A lookup that
 * gives nothing marks a name as unknown, and faults are expected as ExpressionError.
 */
#include "expressions.h"

#include <gmock/gmock.h>

#include <map>

namespace bake {
namespace {

std::string run(std::string_view expression) {
    // The transparent std::less<> lets find() take the string_view without building a string
    // first.
    const std::map<std::string, Value, std::less<>> names{
        {"n", 4.0},   {"tone", std::string("#ff0000")},   {"list", std::string("a b c")},
        {"p.x", 2.5}, {"plait", std::string("M0 0H100")}, {"bars", std::string("one two|three")}};
    return toText(evaluate(expression, [&](std::string_view name) -> std::optional<Value> {
        const auto found = names.find(name);
        return found == names.end() ? std::nullopt : std::optional<Value>(found->second);
    }));
}

TEST(Expressions, WorkOutAsWritten) {
    // pick counts from one and wraps round: list has three items, so pick(4, list) is the first
    // again, and the sum joins b and a. The arc is half a circle of radius 50, about 157.08 long.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"-n + 10 % 4", "-2"},
        {"7 / 2", "3.5"},
        {"n * 90", "360"},
        {"p.x * 2", "5"},
        {"'a' + 'b'", "ab"},
        {"'x' + n", "x4"},
        {"n > 3", "1"},
        {"n >= 5 || n == 4", "1"},
        {"n <= 3 && 1", "0"},
        {"n != 4", "0"},
        {"!0", "1"},
        {"n % 2 ? -1 : 1", "1"},
        {"n > 9 ? 'big' : n > 3 ? 'mid' : 'small'", "mid"},
        {"sin(90) + cos(180)", "0"},
        {"atan2(1, 1)", "45"},
        {"sqrt(16) + pow(2, 3) + abs(-1)", "13"},
        {"floor(2.7) + round(2.5)", "5"},
        {"min(3, 1, 2) + max(3, 1, 2)", "4"},
        {"clamp(12, 0, 10) + clamp(-3, 0, 10)", "10"},
        {"lerp(10, 20, 0.25)", "12.5"},
        {"pick(2, list) + pick(4, list)", "ba"},
        {"pick(2, bars)", "three"},
        {"count(list) + count(bars)", "5"},
        {"mix('#000000', tone, 0.5)", "#800000"},
        {"mix('#fff', '#00000000', 1)", "#00000000"},
        {"pathLength(plait)", "100"},
        {"pathX(plait, 0.25) + pathY(plait, 1)", "25"},
        {"pathAngle('M0 0V50', 0.5)", "90"},
        {"pathLength('M0 0C0 0 100 0 100 0')", "100"},
        {"round(pathLength('M0 0A50 50 0 0 1 100 0'))", "157"},
        {"1 / 3", "0.333333"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(run(expression), expected) << expression;
}

TEST(Expressions, RandomIsTheSameForTheSameSeeds) {
    const double a = std::stod(run("random(1, 'lock')"));
    EXPECT_EQ(run("random(1, 'lock')"), run("random(1, 'lock')"));
    EXPECT_NE(run("random(1, 'lock')"), run("random(2, 'lock')"));
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 1);
}

TEST(Expressions, SayWhatIsWrong) {
    // 'nan' must be refused too, although common number parsers read that word as a number.
    for (const std::string_view bad : {"1 +", "nobody * 2", "nothing(1)", "sqrt(1, 2)", "'open", "(1", "1 / 0",
                                       "tone * 2", "mix('red', tone, 1)", "pathX('Q', 0)", "1 2", "'nan' * 1"})
        EXPECT_THROW(run(bad), ExpressionError) << bad;
}

TEST(Expressions, BracesAreReplacedInText) {
    const Lookup lookup = [](std::string_view name) -> std::optional<Value> {
        return name == "n" ? std::optional<Value>(3.0) : std::nullopt;
    };
    EXPECT_EQ(toText(interpolate("aa{n}", lookup)), "aa3");
    EXPECT_EQ(toText(interpolate("translate({n * 2} {n - 1})", lookup)), "translate(6 2)");
    // An expression that fills the whole text stays a number; had it become text, std::get would
    // throw.
    EXPECT_EQ(std::get<double>(interpolate("{n / 2}", lookup)), 1.5);
    EXPECT_EQ(toText(interpolate("plain", lookup)), "plain");
    EXPECT_THROW(interpolate("x{n", lookup), ExpressionError);
}

TEST(Expressions, ListsSplitAtBarsOrBlanks) {
    // Blanks at the ends or in a row make no empty items. Once there is a bar, blanks belong to
    // the items.
    EXPECT_THAT(splitList(" #f00  #0f0\n#00f "), testing::ElementsAre("#f00", "#0f0", "#00f"));
    EXPECT_THAT(splitList("big bow|small bow"), testing::ElementsAre("big bow", "small bow"));
}

} // namespace
} // namespace bake
