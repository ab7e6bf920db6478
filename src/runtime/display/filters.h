#pragma once

#include "runtime/library/picture.h"

#include <array>
#include <variant>
#include <vector>

namespace runtime {

/// Four rows of five, each giving red, green, blue and alpha from (r, g, b, a, 1) on a 0 to 255 scale.
struct ColourMatrix {
    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// The matrix of a colour adjustment. Brightness, contrast and saturation run from -100 to 100, hue from -180
    /// to 180 degrees; all 0 is the identity.
    static ColourMatrix adjusted(double brightness, double contrast, double saturation, double hue);

    friend bool operator==(const ColourMatrix&, const ColourMatrix&) = default;
};

/// A soft halo of one colour around the object's ink, or inside it.
struct Glow {
    Colour colour = 0xFFFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    /// How strongly the halo is pressed into the ink's edge, from 0 to 255.
    double strength = 2;
    /// How many passes of blur soften it, from 1 to 15.
    int quality = 1;
    bool inner = false;
    /// Draws only the halo.
    bool knockout = false;

    friend bool operator==(const Glow&, const Glow&) = default;
};

/// Applied after the object and its children are drawn, in the order listed.
using Filter = std::variant<ColourMatrix, Glow>;

} // namespace runtime
