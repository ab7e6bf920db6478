#pragma once

#include "game_engine/error/error_message.h"

namespace game_engine {

/// Code 1: an abstract class built directly.
class ErrorAbstractClass : public ErrorMessage {
public:
    explicit ErrorAbstractClass(Described object);
};

/// Code 2: a singleton built outside its getter.
class ErrorSingleton : public ErrorMessage {
public:
    explicit ErrorSingleton(Described object);
};

/// Code 3: a method given what it cannot work with.
class ErrorMethodIncompatibleParameters : public ErrorMessage {
public:
    ErrorMethodIncompatibleParameters(Described object, std::string method);
};

/// Code 5: a setting given before the one it depends on.
class ErrorParamDependency : public ErrorMessage {
public:
    ErrorParamDependency(const Described& object, const std::string& needed, const std::string& setting);
};

/// Code 100: authored content without a child that the code expects. With `name_flag` the container is named by
/// its instance name, with `frame_flag` the sentence tells the frame that a clip showed.
class ErrorNoChildNamed : public ErrorMessage {
public:
    ErrorNoChildNamed(const Described& container, std::string child, bool name_flag, bool frame_flag);

protected:
    ErrorNoChildNamed(std::uint32_t code, const Described& container, bool name_flag, bool frame_flag);
};

/// Code 101: no child of the class expected.
class ErrorNoChildType : public ErrorMessage {
public:
    ErrorNoChildType(const Described& container, std::string type, bool name_flag, bool frame_flag);
};

/// Code 102: a child of that name, but not of the class expected.
class ErrorNoChildNamedType : public ErrorNoChildNamed {
public:
    ErrorNoChildNamedType(const Described& container, std::string child, std::string type, bool name_flag,
                          bool frame_flag);
};

/// Code 107: an object standing where it cannot work.
class ErrorInvalidLocation : public ErrorMessage {
public:
    explicit ErrorInvalidLocation(const runtime::DisplayObject& object);
};

} // namespace game_engine
