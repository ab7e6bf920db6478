#pragma once

#include "runtime/display/clip.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace runtime {

/// A game's class for clips of the library: a clip, made without arguments.
template <class T>
concept ClipClass = std::derived_from<T, Clip> && std::default_initializable<T>;

/// Binds clip class names to code. A game adds its classes once, under its movie's main class so that two games
/// may use the same names; a class added without a movie serves every movie. A name that is not bound makes a
/// plain clip.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;
    /// For a class whose code is only a few frame scripts: a plain clip, set up by a function.
    using SetUp = std::function<void(Clip&)>;

    /// The classes of one movie, found by the main class in its library.
    class Scope {
    public:
        template <ClipClass T>
        Scope& add(std::string className) {
            factories_[std::move(className)] = [] { return std::make_shared<T>(); };
            return *this;
        }
        Scope& add(std::string className, SetUp setUp);
        /// For a class whose objects are made with settings of the app.
        Scope& add(std::string className, Factory factory) {
            factories_[std::move(className)] = std::move(factory);
            return *this;
        }

    private:
        friend class ClassRegistry;
        std::map<std::string, Factory, std::less<>> factories_;
        std::map<std::string, SetUp, std::less<>> setUps_;
    };

    /// Classes for every movie.
    Scope& shared() { return scopes_[""]; }
    /// Classes for the movie whose main class is `mainClass`.
    Scope& movie(std::string mainClass) { return scopes_[std::move(mainClass)]; }

    /// A clip of the class, unbuilt, and the set-up function to run with its own set-up, if any.
    struct Made {
        std::shared_ptr<Clip> clip;
        SetUp setUp;
    };
    Made make(std::string_view mainClass, std::string_view className) const;

private:
    std::map<std::string, Scope, std::less<>> scopes_;
};

} // namespace runtime
