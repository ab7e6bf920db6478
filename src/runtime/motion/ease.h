#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace runtime {

// clang-format off
enum class Ease : std::uint8_t {
    linear, hold,
    sineIn, sineOut, sineInOut,
    quadIn, quadOut, quadInOut,
    strongIn, strongOut, strongInOut,
    backIn, backOut, backInOut,
    bounceIn, bounceOut, bounceInOut,
    elasticIn, elasticOut, elasticInOut,
};
// clang-format on

/// How far along a motion is when the share `t` of its time has passed: exactly 0 up to 0 and 1 from 1 on.
double eased(Ease ease, double t);

std::string_view nameOf(Ease ease);
std::optional<Ease> easeNamed(std::string_view name);

} // namespace runtime
