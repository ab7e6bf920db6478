/*
 * Turns brightness, contrast, saturation and hue settings into one colour matrix. Each setting is
 * clamped to its range and becomes a square matrix of its own; these are multiplied in a fixed
 * order, and the first four rows of the product are the result.
 */
#include "runtime/display/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

/// A colour matrix with its implied last row (0 0 0 0 1), so that two can be chained.
using Square = std::array<std::array<double, 5>, 5>;

Square square(const std::array<double, 20>& values) {
    Square result{};
    for (std::size_t row = 0; row < 4; ++row)
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(row * 5), 5, result[row].begin());
    result[4][4] = 1;
    return result;
}

/// `second` applied after `first`.
Square chain(const Square& first, const Square& second) {
    // The product is second times first, as the colour is a column to the right of it. Brightness
    // 50 and then contrast 100 give an offset of 2 * 127.5 - 127.5 = 127.5.
    Square result{};
    for (std::size_t row = 0; row < 5; ++row)
        for (std::size_t column = 0; column < 5; ++column)
            for (std::size_t k = 0; k < 5; ++k)
                result[row][column] += second[row][k] * first[k][column];
    return result;
}

// How much red, green and blue each add to the brightness that the eye sees.
constexpr double red = 0.213;
// The three weights add up to 1, which keeps greys unchanged in saturated() and turned().
constexpr double green = 0.715;
constexpr double blue = 0.072;

Square brightened(double amount) {
    const double offset = std::clamp(amount, -100.0, 100.0) * 255 / 100;
    return square({1, 0, 0, 0, offset, 0, 1, 0, 0, offset, 0, 0, 1, 0, offset, 0, 0, 0, 1, 0});
}

Square contrasted(double amount) {
    const double gain = 1 + std::clamp(amount, -100.0, 100.0) / 100;
    // Holds the middle of the scale still: 127.5 * gain + offset is 127.5 for any gain.
    const double offset = 127.5 * (1 - gain);
    return square({gain, 0, 0, 0, offset, 0, gain, 0, 0, offset, 0, 0, gain, 0, offset, 0, 0, 0, 1, 0});
}

Square saturated(double amount) {
    // At -100, s is 0 and the three colour rows are the same weights, so the picture turns grey;
    // at 0, s is 1 and the matrix is the identity.
    const double s = 1 + std::clamp(amount, -100.0, 100.0) / 100;
    const double r = red * (1 - s);
    const double g = green * (1 - s);
    const double b = blue * (1 - s);
    return square({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

/// Turns colours around the grey axis, keeping their brightness.
Square turned(double degrees) {
    const double angle = std::clamp(degrees, -180.0, 180.0) * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return square({red + c * (1 - red) - s * red,
                   green - c * green - s * green,
                   blue - c * blue + s * (1 - blue),
                   0,
                   0,
                   red - c * red + s * 0.143,
                   green + c * (1 - green) + s * 0.140,
                   blue - c * blue - s * 0.283,
                   0,
                   0,
                   red - c * red - s * (1 - red),
                   green - c * green + s * green,
                   blue + c * (1 - blue) + s * blue,
                   0,
                   0,
                   0,
                   0,
                   0,
                   1,
                   0});
}

} // namespace

ColourMatrix ColourMatrix::adjusted(double brightness, double contrast, double saturation, double hue) {
    const Square all =
        chain(chain(chain(brightened(brightness), contrasted(contrast)), saturated(saturation)), turned(hue));
    ColourMatrix result;
    // The fifth row stays 0 0 0 0 1 through each product, so nothing is lost by leaving it out.
    for (std::size_t row = 0; row < 4; ++row)
        std::copy_n(all[row].begin(), 5, result.values.begin() + static_cast<std::ptrdiff_t>(row * 5));
    return result;
}

} // namespace runtime
