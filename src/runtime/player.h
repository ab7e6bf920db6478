#pragma once

#include "runtime/class_registry.h"
#include "runtime/display/stage.h"
#include "runtime/movie.h"

#include <random>

namespace runtime {

/// What is alive now, for tools that look in from outside.
struct Stats {
    std::size_t objects = 0;
    std::size_t listeners = 0;
    std::size_t tweens = 0;
    std::size_t channels = 0;
    bool pointerShown = true;
};

/// Runs the games: the host hands it time, the pointer and keys, and paints its stage. All game code runs inside
/// its calls, on the caller's thread, so the same calls give the same frames and sounds, with or without a device.
/// A fault that reaches it goes to `Application::fault`, and it goes on.
class Player {
public:
    Player(Services services, ClassRegistry classes, std::uint64_t seed, Size stageSize);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// Makes the app's main object from the library's main class and puts it on the stage.
    void start(LibraryPtr library);

    /// Runs, in the order they fall due, the ticks, delays, timers and tweens of the next `time`.
    void advance(Duration time);
    Duration now() const { return now_; }
    /// Ticks run so far.
    std::uint64_t ticks() const { return ticks_; }

    /// One finger, in stage pixels. A press or release moves the pointer there first.
    void pointerDown(Point at);
    void pointerUp(Point at);
    void pointerMove(Point at);
    Point pointer() const { return pointer_; }
    void key(DeviceKey key);

    Stage& stage() const { return *stage_; }
    void resize(Size size);
    /// The object that a press at the point would land on: the stage when no object takes it.
    DisplayObject& target(Point at) const;
    /// Whether the system pointer should be drawn.
    bool pointerShown() const;
    /// Whether the pointer is over an object in button mode, or inside one, so that it shows as a hand.
    bool overButton() const;
    Stats stats() const;

    const Services& services() const { return services_; }
    const ClassRegistry& classes() const { return classes_; }
    /// The app's main movie; nothing before `start`.
    Movie* movie() const { return movie_.get(); }
    /// Uniform in [0, 1).
    double random();
    /// Stops every channel and stream of every movie.
    void stopAllSounds();

    /// For movies: the clock that channels read, fresh voice ids, and the movies to serve.
    const Duration& clock() const { return now_; }
    AudioOut::VoiceId nextVoice() { return ++lastVoice_; }
    void enrol(const std::shared_ptr<Movie>& movie);
    /// For the tree: something left the stage. An object that the pointer was over hears its out now, so that
    /// every over is followed by its out even when the object is gone by the next pointer event.
    void noticeRemoval();
    /// Runs game code, sending a fault to the application.
    void guarded(const std::function<void()>& code) const;

private:
    friend class Movie;

    void tick();
    /// After each step: streams are asked for what has come due, and what has ended is let go.
    void settle();
    void dispatchPointer(EventType type, const std::shared_ptr<DisplayObject>& target);
    std::shared_ptr<DisplayObject> pick(Point at) const;
    void hover(const std::shared_ptr<DisplayObject>& target);
    void showButtons();
    void roll(EventType type, const std::shared_ptr<DisplayObject>& object);
    void follow();
    std::vector<std::shared_ptr<Movie>> movies() const;

    Services services_;
    ClassRegistry classes_;
    std::mt19937_64 random_;
    Duration now_{0};
    std::uint64_t ticks_ = 0;
    AudioOut::VoiceId lastVoice_ = 0;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Movie> movie_;
    std::vector<std::weak_ptr<Movie>> movies_;
    Point pointer_;
    bool pressed_ = false;
    Ref<DisplayObject> pressTarget_;
    Ref<DisplayObject> overTarget_;
    std::vector<Ref<DisplayObject>> rolledOver_;
};

} // namespace runtime
