/*
 * Joins a fixed header and a body that comes from one of two sources into a single line.
 */
#include "game_engine/error/error_message.h"

namespace game_engine {

std::string ErrorMessage::msg() const {
    std::string sentence = std::string(ERROR_TITLE) + ERROR_HEADER_PRE + ERROR_TYPE_TAG + type + ERROR_HEADER_POST;
    sentence += std::string(ERROR_HEADER_PRE) + ERROR_CODE_TAG + std::to_string(code) + ERROR_HEADER_POST;
    if (!error_msg.empty())
        sentence += error_msg;
    else {
        const auto addPart = [&sentence](const auto& part) {
            if (part)
                sentence += part->msg();
        };
        // Subject first, as the other parts bring their own leading space; an unset part leaves no
        // gap.
        addPart(subject);
        addPart(action);
        addPart(prop);
        addPart(add);
    }
    return sentence + END_MARK;
}

} // namespace game_engine
