#include "game_engine/error/errors/errors.h"

#include "game_engine/error/marker_replacer.h"

namespace game_engine {
namespace {

ErrorPartAdditional closing(const char* info) {
    ErrorPartAdditional add;
    add.info = info;
    return add;
}

ErrorPartProperties properties(std::optional<std::string> name, std::optional<std::string> type) {
    ErrorPartProperties prop;
    prop.name = std::move(name);
    prop.type = std::move(type);
    return prop;
}

} // namespace

ErrorAbstractClass::ErrorAbstractClass(Described object) : ErrorMessage(TYPE_INTERNAL, CODE_ABSTRACT_CLASS) {
    subject.emplace(std::move(object), false);
    action.emplace(ErrorPartAction::VERB_IS_ABSTRACT);
    add = closing(ErrorPartAdditional::CANNOT_DIRECTLY_INST);
}

ErrorSingleton::ErrorSingleton(Described object) : ErrorMessage(TYPE_INTERNAL, CODE_SINGLETON_CLASS) {
    subject.emplace(std::move(object), false);
    action.emplace(ErrorPartAction::VERB_IMPLEMENTS_SINGLETON);
    add = closing(ErrorPartAdditional::CANNOT_DIRECTLY_INST);
}

ErrorMethodIncompatibleParameters::ErrorMethodIncompatibleParameters(Described object, std::string method)
    : ErrorMessage(TYPE_INTERNAL, CODE_INCOMPATIBLE_PARAMETERS) {
    subject.emplace(std::move(object), false);
    action.emplace(ErrorPartAction::VERB_HAS, ErrorPartAction::COMP_METHOD);
    prop = properties(std::move(method), {});
    add = closing(ErrorPartAdditional::INC_PARAMS);
}

ErrorParamDependency::ErrorParamDependency(const Described& object, const std::string& needed,
                                           const std::string& setting)
    : ErrorMessage(TYPE_INTERNAL, CODE_PARAM_DEPENDENCY) {
    error_msg = MarkerReplacer().replace("Object of type % expects a set parameter % prior to setting the parameter %",
                                         {object.className, needed, setting});
}

ErrorNoChildNamed::ErrorNoChildNamed(std::uint32_t code, const Described& container, bool name_flag, bool frame_flag)
    : ErrorMessage(TYPE_DESIGN, code) {
    subject.emplace(container, true, name_flag);
    action.emplace(ErrorPartAction::VERB_EXPECTS, ErrorPartAction::COMP_CHILD);
    if (frame_flag && container.clip) {
        add.emplace();
        add->on_frame = container.clip;
    }
}

ErrorNoChildNamed::ErrorNoChildNamed(const Described& container, std::string child, bool name_flag, bool frame_flag)
    : ErrorNoChildNamed(CODE_NO_CHILD_NAMED, container, name_flag, frame_flag) {
    prop = properties(std::move(child), {});
}

ErrorNoChildType::ErrorNoChildType(const Described& container, std::string type, bool name_flag, bool frame_flag)
    : ErrorMessage(TYPE_DESIGN, CODE_NO_CHILD_TYPE) {
    // The same subject, action and frame as for a child missing by name.
    const ErrorNoChildNamed like(container, {}, name_flag, frame_flag);
    subject = like.subject;
    action = like.action;
    add = like.add;
    prop = properties({}, std::move(type));
}

ErrorNoChildNamedType::ErrorNoChildNamedType(const Described& container, std::string child, std::string type,
                                             bool name_flag, bool frame_flag)
    : ErrorNoChildNamed(CODE_NO_CHILD_NAMED_TYPE, container, name_flag, frame_flag) {
    prop = properties(std::move(child), std::move(type));
}

ErrorInvalidLocation::ErrorInvalidLocation(const runtime::DisplayObject& object)
    : ErrorMessage(TYPE_DESIGN, CODE_INVALID_LOCATION) {
    const runtime::DisplayObject* parent = object.parent();
    error_msg = MarkerReplacer().replace(
        "Object of type % has an invalid location. Parent info [ type : % , name : % ]",
        {Util::getClass(object).name(), parent ? Util::getClass(*parent).name() : std::string(),
         parent ? parent->name() : ""});
}

} // namespace game_engine
