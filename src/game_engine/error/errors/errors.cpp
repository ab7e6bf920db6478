/*
 * Fills in what each error class needs for its sentence, which is put together only when it is
 * read. Each constructor hands a type and a code to the base and then fills either the parts, some
 * of them through two shared helpers, or a template. Filling a template leaves the parts unset.
 */
#include "game_engine/error/errors/errors.h"

#include "game_engine/error/marker_replacer.h"

namespace game_engine {
namespace {

ErrorPartAdditional closing(const char* info) {
    ErrorPartAdditional add;
    add.info = info;
    return add;
}

// An argument passed as empty leaves its field unset, and the sentence then says nothing of it.
ErrorPartProperties properties(std::optional<std::string> name, std::optional<std::string> type) {
    ErrorPartProperties prop;
    prop.name = std::move(name);
    prop.type = std::move(type);
    return prop;
}

/// The sentence of a class that is not to be built directly: the class, what it is, and so.
void cannotBuild(ErrorMessage& error, Described object, const char* verb) {
    // The `false` makes the subject a class, not an object: `Class "Shape" is abstract and thus
    // cannot be directly instantiated`.
    error.subject.emplace(std::move(object), false);
    error.action.emplace(verb);
    error.add = closing(ErrorPartAdditional::CANNOT_DIRECTLY_INST);
}

/// The container expects a child, told by its name or its class, and on the frame it showed.
void expectsChild(ErrorMessage& error, const Described& container, bool name_flag, bool frame_flag) {
    error.subject.emplace(container, true, name_flag);
    error.action.emplace(ErrorPartAction::VERB_EXPECTS, ErrorPartAction::COMP_CHILD);
    // Both conditions count: a container that is not a clip has no frame to tell, so `add` stays
    // unset even when the flag asks for it.
    if (frame_flag && container.clip) {
        error.add.emplace();
        error.add->on_frame = container.clip;
    }
}

} // namespace

ErrorAbstractClass::ErrorAbstractClass(Described object) : ErrorMessage(TYPE_INTERNAL, CODE_ABSTRACT_CLASS) {
    cannotBuild(*this, std::move(object), ErrorPartAction::VERB_IS_ABSTRACT);
}

ErrorSingleton::ErrorSingleton(Described object) : ErrorMessage(TYPE_INTERNAL, CODE_SINGLETON_CLASS) {
    cannotBuild(*this, std::move(object), ErrorPartAction::VERB_IMPLEMENTS_SINGLETON);
}

ErrorMethodIncompatibleParameters::ErrorMethodIncompatibleParameters(Described object, std::string method)
    : ErrorMessage(TYPE_INTERNAL, CODE_INCOMPATIBLE_PARAMETERS) {
    // With class `Door` and method `open` the body reads `Class "Door" has a method named "open"
    // that received incompatible parameters`.
    subject.emplace(std::move(object), false);
    action.emplace(ErrorPartAction::VERB_HAS, ErrorPartAction::COMP_METHOD);
    prop = properties(std::move(method), {});
    add = closing(ErrorPartAdditional::INC_PARAMS);
}

ErrorParamDependency::ErrorParamDependency(const Described& object, const std::string& needed,
                                           const std::string& setting)
    : ErrorMessage(TYPE_INTERNAL, CODE_PARAM_DEPENDENCY) {
    // The values go in by position, so their order must follow the wording: class, needed
    // parameter, then the one being set.
    error_msg = MarkerReplacer().replace("Object of type % expects a set parameter % prior to setting the parameter %",
                                         {object.className, needed, setting});
}

// Leaves `prop` unset; the constructors that build on this one fill it in their own bodies, with
// the name alone or with name and class.
ErrorNoChildNamed::ErrorNoChildNamed(std::uint32_t code, const Described& container, bool name_flag, bool frame_flag)
    : ErrorMessage(TYPE_DESIGN, code) {
    expectsChild(*this, container, name_flag, frame_flag);
}

ErrorNoChildNamed::ErrorNoChildNamed(const Described& container, std::string child, bool name_flag, bool frame_flag)
    : ErrorNoChildNamed(CODE_NO_CHILD_NAMED, container, name_flag, frame_flag) {
    prop = properties(std::move(child), {});
}

ErrorNoChildType::ErrorNoChildType(const Described& container, std::string type, bool name_flag, bool frame_flag)
    : ErrorMessage(TYPE_DESIGN, CODE_NO_CHILD_TYPE) {
    expectsChild(*this, container, name_flag, frame_flag);
    prop = properties({}, std::move(type));
}

ErrorNoChildNamedType::ErrorNoChildNamedType(const Described& container, std::string child, std::string type,
                                             bool name_flag, bool frame_flag)
    : ErrorNoChildNamed(CODE_NO_CHILD_NAMED_TYPE, container, name_flag, frame_flag) {
    // Gives, for example, `expects a child named "door" and with type "Door"`.
    prop = properties(std::move(child), std::move(type));
}

ErrorInvalidLocation::ErrorInvalidLocation(const runtime::DisplayObject& object)
    : ErrorMessage(TYPE_DESIGN, CODE_INVALID_LOCATION) {
    const runtime::DisplayObject* parent = object.parent();
    // All three markers get a value even without a parent; the parent's type and name are then
    // empty text.
    error_msg = MarkerReplacer().replace(
        "Object of type % has an invalid location. Parent info [ type : % , name : % ]",
        {Util::getClass(object).name(), parent ? Util::getClass(*parent).name() : std::string(),
         parent ? parent->name() : ""});
}

} // namespace game_engine
