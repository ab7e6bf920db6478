#include "game_engine/error/error_handler.h"

namespace game_engine {

void ErrorHandler::fail(const runtime::DisplayObject& container, const ErrorMessage& error) {
    // A container outside any movie has no device to speak to; it can only be a mistake of the code.
    const runtime::Movie* movie = container.movie();
    if (movie == nullptr)
        throw std::logic_error(error.msg());
    GameError::throwError(*movie, error);
}

} // namespace game_engine
