#pragma once

#include "runtime/display/display_object.h"

#include <concepts>

namespace game_engine::Util {

/// Anything with a numeric x and y: a point with plain fields, or a display object with its pose.
template <class T>
concept HasXY = requires(const T& value) {
    { value.x } -> std::convertible_to<double>;
    { value.y } -> std::convertible_to<double>;
}
|| requires(const T& value) {
    { value.x() } -> std::convertible_to<double>;
    { value.y() } -> std::convertible_to<double>;
};

template <HasXY T>
runtime::Point xyOf(const T& value) {
    if constexpr (requires { value.x(); })
        return {value.x(), value.y()};
    else
        return {static_cast<double>(value.x), static_cast<double>(value.y)};
}

template <HasXY T>
void setXY(T& target, runtime::Point to) {
    if constexpr (requires { target.x(); }) {
        target.setX(to.x);
        target.setY(to.y);
    } else {
        target.x = to.x;
        target.y = to.y;
    }
}

} // namespace game_engine::Util
