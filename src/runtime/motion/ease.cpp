/*
 * Maps a share of time to a share of motion through a table of curves, which also serves to turn
 * names into eases and back. Only the "in" shapes are written out; out and inOut derive the others
 * from them. Curves are called through eased, which settles both ends itself.
 */
#include "runtime/motion/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

using std::numbers::pi;
using Curve = double (*)(double);

double linear(double t) {
    return t;
}

double hold(double /*t*/) {
    // The jump to 1 comes from eased once the time is up.
    return 0;
}

double sine(double t) {
    return 1 - std::cos(t * pi / 2);
}

double quad(double t) {
    return t * t;
}

double strong(double t) {
    return t * t * t * t * t;
}

/// Draws back by a tenth before it sets off.
double back(double t) {
    constexpr double pull = 1.70158;
    return t * t * ((pull + 1) * t - pull);
}

/// Hops that each last twice as long as the one before; the last is cut off at its top.
double bounce(double t) {
    // The hops last 0.5, 1, 2 and 4, and 5.5 ends halfway through the last. At t = 1 place is 2
    // and length 4, which gives 2 * 2 / 4 = 1.
    double place = t * 5.5;
    double length = 0.5;
    while (place > length && length < 4) {
        place -= length;
        length *= 2;
    }
    return place * (length - place) / 4;
}

double elastic(double t) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3);
}

template <Curve in>
double out(double t) {
    return 1 - in(1 - t);
}

template <Curve in>
double inOut(double t) {
    // Both halves run at double speed and half height, and meet at 0.5.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Entry {
    std::string_view name;
    Curve curve;
};

// In the order of the enumeration.
// clang-format off
constexpr std::array<Entry, 20> entries{{
    {"linear", linear}, {"hold", hold},
    {"sineIn", sine}, {"sineOut", out<sine>}, {"sineInOut", inOut<sine>},
    {"quadIn", quad}, {"quadOut", out<quad>}, {"quadInOut", inOut<quad>},
    {"strongIn", strong}, {"strongOut", out<strong>}, {"strongInOut", inOut<strong>},
    {"backIn", back}, {"backOut", out<back>}, {"backInOut", inOut<back>},
    {"bounceIn", bounce}, {"bounceOut", out<bounce>}, {"bounceInOut", inOut<bounce>},
    {"elasticIn", elastic}, {"elasticOut", out<elastic>}, {"elasticInOut", inOut<elastic>},
}};
// clang-format on

} // namespace

double eased(Ease ease, double t) {
    // The ends are pinned because a curve may miss them: hold gives 0 at 1, and elastic is about
    // -0.0005 at 0.
    if (t <= 0)
        return 0;
    return t >= 1 ? 1 : entries[static_cast<std::size_t>(ease)].curve(t);
}

std::string_view nameOf(Ease ease) {
    return entries[static_cast<std::size_t>(ease)].name;
}

std::optional<Ease> easeNamed(std::string_view name) {
    const auto* found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end())
        return std::nullopt;
    // The position in the table is the enumeration value, so both must keep the same order.
    return static_cast<Ease>(found - entries.begin());
}

} // namespace runtime
