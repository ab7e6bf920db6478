#pragma once

#include "runtime/display/display_object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace game_engine {

/// The root of all classes: every class extends it, though no C++ class derives from it.
struct Object {};

/// The qualified name of a C++ class: its namespaces joined by ".", two colons, then its own name, such as
/// "game_engine.sound::SoundManager"; a class outside any namespace goes by its bare name.
std::string qualifiedClassName(const std::type_info& type);

/// A class as the framework names and compares classes. C++ knows an object's class at run time; what it cannot
/// tell is which library class a clip without code of its own was made from, so such a clip's class is the pair of
/// `runtime::Clip` and that library name, and two clips of different library classes differ.
struct Class {
    std::type_index type;
    std::string name;

    template <class T>
    static Class of() {
        return {typeid(T), qualifiedClassName(typeid(T))};
    }

    friend bool operator==(const Class& a, const Class& b) { return a.type == b.type && a.name == b.name; }
};

/// The classes that can be found by their qualified names: the class that each derives from, and how to build one
/// without arguments. Only display objects are built by name here, since only they are made from a name by a game.
/// The runtime's display classes are in it from the start; the framework adds its own.
class ClassTable {
public:
    struct Entry {
        Class type;
        /// Nothing: it derives from `Object` alone.
        std::optional<Class> base;
        std::function<std::shared_ptr<runtime::DisplayObject>()> make;
    };

    /// Adds `T`, which derives from `Base`; a later entry of the same name replaces the earlier.
    template <class T, class Base = Object>
    static void add() {
        Entry entry{Class::of<T>(), std::nullopt, nullptr};
        if constexpr (!std::same_as<Base, Object>) {
            static_assert(std::derived_from<T, Base>);
            entry.base = Class::of<Base>();
        }
        if constexpr (std::derived_from<T, runtime::DisplayObject> && std::default_initializable<T>)
            entry.make = [] { return std::make_shared<T>(); };
        add(std::move(entry));
    }
    static void add(Entry entry);
    /// Nothing when no class bears the name.
    static const Entry* find(std::string_view name);
};

} // namespace game_engine
