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

/// The qualified name of a C++ class: the name it was given in the `ClassTable`, or else its namespaces joined by
/// ".", two colons, then its own name, such as "game.puzzle::Tile"; a class outside any namespace goes by its bare
/// name.
std::string qualifiedClassName(std::type_index type);

/// A class as the framework names and compares classes. C++ knows an object's class at run time; what it cannot
/// tell is which library class a clip without code of its own was made from, so such a clip's class is
/// `runtime::Clip` with that library name, and two clips of different library classes differ.
struct Class {
    std::type_index type;
    /// Empty for a class of code.
    std::string libraryClass;

    template <class T>
    static Class of() {
        return {typeid(T), {}};
    }

    /// The qualified name; a library class goes by its bare name.
    std::string name() const;

    friend bool operator==(const Class& a, const Class& b) {
        return a.type == b.type && a.libraryClass == b.libraryClass;
    }
};

/// The classes that can be found by their qualified names: the name each goes by, the class it derives from, and
/// how to build one without arguments. Only display objects are built by name here, since only they are made from a
/// name by a game. The runtime's display classes are in it from the start, in the folders they live in
/// ("runtime.display::Clip"); the framework adds its own.
class ClassTable {
public:
    struct Entry {
        std::type_index type;
        std::string name;
        /// Nothing: it derives from `Object` alone.
        std::optional<std::type_index> base;
        std::function<std::shared_ptr<runtime::DisplayObject>()> make;
    };

    /// Adds `T`, which derives from `Base`, under the name, or under the name of its namespaces when none is given;
    /// a later entry for the same class or name replaces the earlier.
    template <class T, class Base = Object>
    static void add(std::string name = {}) {
        Entry entry{typeid(T), std::move(name), std::nullopt, nullptr};
        if constexpr (!std::same_as<Base, Object>) {
            static_assert(std::derived_from<T, Base>);
            entry.base = typeid(Base);
        }
        if constexpr (std::derived_from<T, runtime::DisplayObject> && std::default_initializable<T>)
            entry.make = [] { return std::make_shared<T>(); };
        add(std::move(entry));
    }
    /// An entry without a name takes that of the class's namespaces.
    static void add(Entry entry);
    /// Nothing when no class bears the name, or the class was never added.
    static const Entry* find(std::string_view name);
    static const Entry* find(std::type_index type);
};

} // namespace game_engine
