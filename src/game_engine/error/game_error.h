#pragma once

#include "game_engine/error/error_message.h"

#include "runtime/movie.h"

#include <chrono>

namespace game_engine {

/// Ends the app over a fatal error: the sentence and "Forced program termination." go to the debug output, the
/// thread waits half a second, and the app is asked to end with exit code 1. Nothing is thrown: where the device
/// lets the app run on to its end, the caller goes on with its next step.
class GameError {
public:
    static constexpr std::chrono::milliseconds EXIT_DELAY{500};
    static constexpr std::string_view EXIT_MESSAGE = "Forced program termination.";
    /// A failure, for whoever watches how the app ended.
    static constexpr int EXIT_CODE = 1;

    static void throwError(const runtime::Movie& movie, const ErrorMessage& error);
};

} // namespace game_engine
