#pragma once

#include "game_engine/main/class_names.h"

#include "runtime/display/clip.h"

#include <optional>
#include <string>
#include <type_traits>

namespace game_engine {

/// What an error sentence knows of the object it speaks about: its own class and, for a display object, its name.
struct Described {
    std::string className;
    std::optional<std::string> instanceName;
    /// The frame that a clip shows when the sentence is read.
    runtime::Ref<runtime::Clip> clip;

    template <class T>
    static Described of(const T& object) {
        Described described{.className = Util::getClass(object).name()};
        if constexpr (std::is_base_of_v<runtime::DisplayObject, T>) {
            described.instanceName = object.name();
            if (const auto* clip = dynamic_cast<const runtime::Clip*>(&object))
                described.clip = std::const_pointer_cast<runtime::Clip>(
                    std::static_pointer_cast<const runtime::Clip>(clip->weak_from_this().lock()));
        }
        return described;
    }
};

/// A piece of an error sentence. Each builds its text afresh at every read.
class ErrorPart {
public:
    virtual ~ErrorPart() = default;
    virtual std::string msg() const { return {}; }

protected:
    static constexpr const char* SEP = " ";
    static std::string formatName(const std::string& name) { return PRE_NAME + name + POST_NAME; }

private:
    static constexpr const char* PRE_NAME = "\"";
    static constexpr const char* POST_NAME = "\"";
};

/// What the sentence is about.
class ErrrorPartSubject : public ErrorPart {
protected:
    static std::string build(const std::string& lead, const std::string& name) { return lead + SEP + formatName(name); }
};

/// An object by its name or its class, or a class.
class EPSObjectClass : public ErrrorPartSubject {
public:
    explicit EPSObjectClass(Described object, bool is_object = true, bool object_name = false)
        : is_object(is_object), object(std::move(object)), object_name(object_name) {}

    std::string msg() const override;

    bool is_object;
    Described object;
    bool object_name;

private:
    static constexpr const char* OBJECT_NAME = "Object named";
    static constexpr const char* OBJECT_TYPE = "Object of type";
    static constexpr const char* CLASS = "Class";
};

/// The verb and what it takes.
class ErrorPartAction : public ErrorPart {
public:
    static constexpr const char* VERB_EXPECTS = "expects";
    static constexpr const char* VERB_HAS = "has";
    static constexpr const char* VERB_IS_ABSTRACT = "is abstract";
    static constexpr const char* VERB_IMPLEMENTS_SINGLETON = "implements singleton";
    static constexpr const char* COMP_CHILD = "a child";
    static constexpr const char* COMP_METHOD = "a method";
    static constexpr const char* COMP_COMPONENT_PARAMETER = "a component parameter";

    explicit ErrorPartAction(std::string verb, std::optional<std::string> comp = {})
        : verb(std::move(verb)), comp(std::move(comp)) {}

    std::string msg() const override;

    std::string verb;
    std::optional<std::string> comp;
};

/// The name, part of a name or class of what was expected.
class ErrorPartProperties : public ErrorPart {
public:
    std::string msg() const override;

    std::optional<std::string> name;
    std::optional<std::string> contained_name;
    /// The qualified name of the class.
    std::optional<std::string> type;

private:
    static constexpr const char* AND = " and";
    static constexpr const char* NAMED = " named ";
    static constexpr const char* CONTAINING_NAME_PRE = " containing string ";
    static constexpr const char* CONTAINING_NAME_POST = " in its name";
    static constexpr const char* WITH_TYPE = " with type ";
};

/// A closing remark, or the frame that a clip showed.
class ErrorPartAdditional : public ErrorPart {
public:
    static constexpr const char* INC_PARAMS = " that received incompatible parameters";
    static constexpr const char* CANNOT_DIRECTLY_INST = " and thus cannot be directly instantiated";
    static constexpr const char* INVALID_VALUE = " that has an invalid value";

    std::string msg() const override;

    std::optional<std::string> info;
    runtime::Ref<runtime::Clip> on_frame;

private:
    static constexpr const char* ON_FRAME = " on frame ";
};

} // namespace game_engine
