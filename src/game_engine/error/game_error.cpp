#include "game_engine/error/game_error.h"

#include "game_engine/warnings/debug_output.h"

#include <thread>

namespace game_engine {

void GameError::throwError(const runtime::Movie& movie, const ErrorMessage& error) {
    debugLine(movie, error.msg());
    debugLine(movie, EXIT_MESSAGE);
    // The wait holds the thread on the wall clock: the runtime's own clock stands still while game code runs, so a
    // wait on it would never end.
    std::this_thread::sleep_for(EXIT_DELAY);
    movie.services().application->exit(EXIT_CODE);
}

} // namespace game_engine
