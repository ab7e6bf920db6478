/*
 * Reports a fatal error in a fixed order: both lines go out before the wait, and the exit request
 * comes last.
 */
#include "game_engine/error/game_error.h"

#include "game_engine/warnings/debug_output.h"

#include "game_engine/util/time.h"

namespace game_engine {

void GameError::throwError(const runtime::Movie& movie, const ErrorMessage& error) {
    debugLine(movie, error.msg());
    debugLine(movie, EXIT_MESSAGE);
    Util::sleep(static_cast<std::int32_t>(EXIT_DELAY.count()));
    movie.services().application->exit(EXIT_CODE);
}

} // namespace game_engine
