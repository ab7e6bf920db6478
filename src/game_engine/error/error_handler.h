#pragma once

#include "game_engine/error/errors/errors.h"
#include "game_engine/error/game_error.h"

#include <typeinfo>

namespace game_engine {

/// Child lookups that end the app when authored content lacks what the code expects, and the test of abstract
/// classes. The class asked for is the template argument; `DisplayObject` asks for any child.
class ErrorHandler {
public:
    /// The child of that instance name: fatal 100 when there is none, 102 when it is not a `T`.
    template <class T = runtime::DisplayObject>
    static T* getChildByName(const runtime::DisplayObject& container, std::string_view name, bool name_flag = false,
                             bool frame_flag = false) {
        runtime::DisplayObject* child = container.find(name);
        if (child == nullptr) {
            fail(container, ErrorNoChildNamed(Described::of(container), std::string(name), name_flag, frame_flag));
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(child);
        if (typed == nullptr)
            fail(container, ErrorNoChildNamedType(Described::of(container), std::string(name),
                                                  qualifiedClassName(typeid(T)), name_flag, frame_flag));
        return typed;
    }

    /// The child of the lowest index that is a `T`: fatal 101 when there is none.
    template <class T>
    static T* getChildByType(const runtime::DisplayObject& container, bool name_flag = false, bool frame_flag = false) {
        for (const auto& child : container.children())
            if (auto* typed = dynamic_cast<T*>(child.get()))
                return typed;
        fail(container,
             ErrorNoChildType(Described::of(container), qualifiedClassName(typeid(T)), name_flag, frame_flag));
        return nullptr;
    }

    /// Fatal 1 when the object is exactly of the class `Abstract`; its subclasses pass.
    template <class Abstract, class T>
    static void checkAbstract(const runtime::Movie& movie, const T& object) {
        if (typeid(object) == typeid(Abstract))
            GameError::throwError(movie, ErrorAbstractClass(Described::of(object)));
    }

private:
    static void fail(const runtime::DisplayObject& container, const ErrorMessage& error);
};

} // namespace game_engine
