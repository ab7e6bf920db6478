#pragma once

#include "runtime/movie.h"

#include <string_view>

namespace game_engine {

/// One line to the device's debug output.
inline void debugLine(const runtime::Movie& movie, std::string_view line) {
    movie.services().application->debug(line);
}

} // namespace game_engine
