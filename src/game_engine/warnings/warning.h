#pragma once

#include "game_engine/warnings/debug_output.h"
#include "game_engine/warnings/text.h"

namespace game_engine {

/// A warning: one line to the debug output, after which work goes on.
class Warning {
public:
    static constexpr std::string_view HEADER = "Warning:";

    /// "[source] Warning: value value ...".
    template <class... Values>
    static void show(const runtime::Movie& movie, std::string_view source, const Values&... values) {
        debugLine(movie, joined("[" + std::string(source) + "]", HEADER, values...));
    }
};

} // namespace game_engine
