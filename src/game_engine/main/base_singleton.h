#pragma once

#include "game_engine/error/errors/errors.h"
#include "game_engine/error/game_error.h"

#include <memory>

namespace game_engine {

/// The base of the framework's singletons: one instance each for a running game, built only by the class's
/// `singleton` getter. The constructor lock is one for all the singleton classes; building one while it is locked
/// is fatal error 2.
class BaseSingleton {
public:
    BaseSingleton(const BaseSingleton&) = delete;
    BaseSingleton& operator=(const BaseSingleton&) = delete;
    virtual ~BaseSingleton() = default;

protected:
    explicit BaseSingleton(runtime::Movie& movie) : movie_(&movie) {}

    static void lock(runtime::Movie& movie) { movie.state<Lock>().locked = true; }
    static void unLock(runtime::Movie& movie) { movie.state<Lock>().locked = false; }
    bool isLocked() const { return movie_->state<Lock>().locked; }

    /// For the subclass's constructor: fatal 2 unless the getter is building it.
    template <class T>
    void checkSingleton(const T& self) const {
        if (isLocked())
            GameError::throwError(*movie_, ErrorSingleton(Described::of(self)));
    }

    /// The getter's work: the one instance of `T`, built under an open lock on the first call.
    template <class T>
    static T& singletonOf(runtime::Movie& movie) {
        auto& held = movie.state<Instance<T>>();
        if (!held._singleton) {
            unLock(movie);
            held._singleton = std::make_unique<T>(movie);
            lock(movie);
        }
        return *held._singleton;
    }

    runtime::Movie& movie() const { return *movie_; }

private:
    struct Lock {
        bool locked = true;
    };
    template <class T>
    struct Instance {
        std::unique_ptr<T> _singleton;
    };

    runtime::Movie* movie_;
};

} // namespace game_engine
