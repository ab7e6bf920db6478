#pragma once

#include <cstdint>
#include <numbers>
#include <optional>
#include <type_traits>
#include <vector>

namespace game_engine::Util {

// Numbers, angles and easing. Angles are in degrees unless said otherwise.

inline constexpr double D2R = std::numbers::pi / 180;
inline constexpr double R2D = 180 / std::numbers::pi;
inline constexpr double PI2 = 2 * std::numbers::pi;

/// 1 above 0, -1 below, 0 for 0 and for not-a-number.
std::int32_t sign(double number);

/// Low when the value is below it, else high when the value is above that; low is tested first.
template <class T, class Low, class High>
std::common_type_t<T, Low, High> clamp(T value, Low low, High high) {
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

/// The angle equal to the target modulo 360 that lies within 180 of the current one; a difference of exactly 180 is
/// kept as it comes.
double findBetterAngleTarget(double current, double target);
/// The current angle moved by the step toward `findBetterAngleTarget`, never past it, in no range.
double incrementAngleToTarget(double current, double target, double step);

// Easing over the elapsed time t of the duration d, from the start value b by the change c: b at 0, b + c at d.

double linearEase(double t, double b, double c, double d);
/// Starts slowly, along a quarter cosine.
double sinEaseIn(double t, double b, double c, double d);
/// Ends slowly, along a quarter sine.
double sinEaseOut(double t, double b, double c, double d);
/// Along half a cosine wave.
double sinEaseInOut(double t, double b, double c, double d);

/// `count` values from first to last at equal steps, the last exactly `last`; nothing when first is above last.
std::optional<std::vector<double>> getEquidistantValues(double first, double last, unsigned count);

} // namespace game_engine::Util
