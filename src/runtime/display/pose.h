#pragma once

#include "runtime/geometry.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace runtime {

/// What keyframes and tweens can change.
enum class Property : std::uint8_t { x, y, scaleX, scaleY, rotation, alpha };

/// In the order of the enumeration.
inline constexpr std::array<std::string_view, 6> propertyNames{"x", "y", "scaleX", "scaleY", "rotation", "alpha"};

/// Where and how an object stands in its parent. Angles are degrees, clockwise.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    /// How much further than the x axis the y axis is turned.
    double skew = 0;
    /// The object's own point that lies on (x, y), and that it turns and scales around.
    Point pivot;

    double& operator[](Property property);
    double operator[](Property property) const;

    Matrix matrix() const;
    /// Changes all but alpha and pivot so that `matrix()` gives `to`.
    void setMatrix(const Matrix& to);

    friend bool operator==(const Pose&, const Pose&) = default;
};

} // namespace runtime
