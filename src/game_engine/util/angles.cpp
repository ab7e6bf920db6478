/*
 * Helpers for motion and layout: turning by the shorter way in degrees, easing from start b by
 * change c over length d at time t, and spacing values evenly.
 */
#include "game_engine/util/angles.h"

#include <cmath>

namespace game_engine::Util {

std::int32_t sign(double number) {
    if (number > 0)
        return 1;
    return number < 0 ? -1 : 0;
}

double findBetterAngleTarget(double current, double target) {
    // The result is within 180 of current and may leave 0 to 360: from 350 toward 10 it starts at
    // 10, gains a turn and gives 370.
    double better = std::fmod(target, 360) + current - std::fmod(current, 360);
    // The two remainders may lie up to 720 apart, as for 350 toward -350, so one turn is not always enough.
    while (better - current > 180)
        better -= 360;
    while (current - better > 180)
        better += 360;
    return better;
}

double incrementAngleToTarget(double current, double target, double step) {
    const double better = findBetterAngleTarget(current, target);
    // The bound prevents overshooting: from 350 toward 10 in steps of 15 it gives 365, then 370.
    if (better > current)
        return std::min(current + step, better);
    if (current > better)
        return std::max(current - step, better);
    return current;
}

double linearEase(double t, double b, double c, double d) {
    return b + c * t / d;
}

double sinEaseIn(double t, double b, double c, double d) {
    // At t = 0 this gives b, and at t = d it gives b + c; d must not be 0.
    return -c * std::cos(t / d * std::numbers::pi / 2) + c + b;
}

double sinEaseOut(double t, double b, double c, double d) {
    return c * std::sin(t / d * std::numbers::pi / 2) + b;
}

double sinEaseInOut(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(std::numbers::pi * t / d) - 1) + b;
}

std::optional<std::vector<double>> getEquidistantValues(double first, double last, unsigned count) {
    if (first > last)
        return std::nullopt;
    std::vector<double> values;
    if (count == 0)
        return values;
    // Handled apart because the step below would divide by zero.
    if (count == 1)
        return std::vector{first};
    const double step = (last - first) / (count - 1);
    for (unsigned index = 0; index + 1 < count; ++index)
        values.push_back(first + step * index);
    // Added as given, so rounding in the steps cannot shift the end.
    values.push_back(last);
    return values;
}

} // namespace game_engine::Util
