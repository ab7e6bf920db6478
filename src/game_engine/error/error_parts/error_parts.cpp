/*
 * Turns each part of an error sentence into text, with a leading space on all but the subject.
 */
#include "game_engine/error/error_parts/error_parts.h"

namespace game_engine {

std::string EPSObjectClass::msg() const {
    if (!is_object)
        return build(CLASS, object.className);
    // An object without an instance name falls back to its class, even when the name was asked
    // for.
    if (object_name && object.instanceName)
        return build(OBJECT_NAME, *object.instanceName);
    return build(OBJECT_TYPE, object.className);
}

std::string ErrorPartAction::msg() const {
    return SEP + verb + (comp ? SEP + *comp : "");
}

std::string ErrorPartProperties::msg() const {
    std::string text;
    if (name)
        text = NAMED + formatName(*name);
    else if (contained_name)
        text = CONTAINING_NAME_PRE + formatName(*contained_name) + CONTAINING_NAME_POST;
    // The "and" needs something before it: ` named "door" and with type "Clip"`, but ` with type
    // "Clip"` alone.
    if (type)
        text += (text.empty() ? "" : AND) + (WITH_TYPE + formatName(*type));
    return text;
}

std::string ErrorPartAdditional::msg() const {
    if (info)
        return *info;
    if (const auto* clip = on_frame.get())
        return ON_FRAME + std::to_string(clip->frame());
    return {};
}

} // namespace game_engine
