#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace runtime {
class DisplayObject;
}

namespace game_engine {

/// Qualified class names: the folder path with "." between folders, two colons, then the class, such as
/// "game_engine.sound::SoundManager"; a class outside any folder goes by its bare name. Error sentences, lookups of a
/// class by its name and the sound registry's keys all use them.
///
/// The framework's classes say their names here once, beside their definitions. Any other class is named after its
/// C++ namespaces, so `game::puzzle::Tile` reads "game.puzzle::Tile".
class ClassNames {
public:
    /// What is known of a display class: its name and a test of whether an object is one of it or of a subclass.
    struct Entry {
        std::string name;
        std::function<bool(const runtime::DisplayObject&)> isInstance;
    };

    template <class T>
    static bool add(std::string name) {
        return add(typeid(T), std::move(name), [](const runtime::DisplayObject& object) {
            if constexpr (std::is_polymorphic_v<T> && std::is_base_of_v<runtime::DisplayObject, T>) {
                const runtime::DisplayObject* pointer = &object;
                return dynamic_cast<const T*>(pointer) != nullptr;
            } else
                return false;
        });
    }

    static std::string of(const std::type_info& type);
    template <class T>
    static std::string of() {
        return of(typeid(T));
    }
    /// The name of an object's own, most derived class.
    template <class T>
    static std::string of(const T& object) {
        return of(typeid(object));
    }
    /// The display class of that name, if it was said; nothing otherwise.
    static const Entry* find(std::string_view name);

private:
    static bool add(const std::type_info& type, std::string name,
                    std::function<bool(const runtime::DisplayObject&)> isInstance);
};

} // namespace game_engine
