#pragma once

#include "runtime/geometry.h"

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace runtime {

class DisplayObject;

enum class EventType : std::uint8_t {
    // The pointer, at the object under it (the target), captured from the stage down and bubbling back up.
    pointerDown,
    pointerUp,
    pointerMove,
    /// A press and a release on the same target.
    click,
    /// The target changed: out on the old one, then over on the new one. Both bubble.
    pointerOver,
    pointerOut,
    /// The pointer came onto, or left, the object or something inside it. Sent to that object only.
    rollOver,
    rollOut,
    /// A device key, at the stage.
    keyDown,
    /// Once a tick, before the timelines step, at every object that listens: on the stage, or off it when it
    /// belongs to a movie.
    enterFrame,
    /// A load finished, at its loader.
    complete,
    failed,
    /// The object came onto the stage or left it, with its parent or by itself. Sent to it and to everything
    /// inside it, outer before inner, once the change is made.
    addedToStage,
    removedFromStage,
    /// An event that code names and sends itself, with what it carries.
    custom,
};

enum class Phase : std::uint8_t { capture, target, bubble };

enum class DeviceKey : std::uint8_t { back, menu, search, other };

/// One event on its way through the tree. Target and current object are kept alive while it travels, so a handler
/// may remove either.
class Event {
public:
    Event(EventType type, std::shared_ptr<DisplayObject> target) : type_(type), target_(std::move(target)) {}
    /// A custom event, which bubbles unless told not to.
    Event(std::string name, std::shared_ptr<DisplayObject> target, std::any detail = {}, bool bubbles = true)
        : detail(std::move(detail)), type_(EventType::custom), name_(std::move(name)), bubbles_(bubbles),
          target_(std::move(target)) {}

    EventType type() const { return type_; }
    /// A custom event's name; empty for the others.
    const std::string& name() const { return name_; }
    bool bubbles() const { return bubbles_; }
    Phase phase() const { return phase_; }
    /// Where the event is aimed: the object under the pointer, the stage, or the loader.
    DisplayObject& target() const { return *target_; }
    /// The object whose listener runs now.
    DisplayObject& current() const { return *current_; }

    /// The pointer in stage pixels, for pointer events.
    Point stagePoint;
    DeviceKey key = DeviceKey::other;
    /// What a custom event carries, shared by all that hear it.
    std::any detail;

    /// Lets the listeners of the current object finish and goes no further.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    /// Goes no further at all, not even to the current object's later listeners.
    void stopNow() {
        stopped_ = true;
        stoppedNow_ = true;
    }
    bool stoppedNow() const { return stoppedNow_; }

    /// For the dispatch.
    void enter(Phase phase, std::shared_ptr<DisplayObject> current) {
        phase_ = phase;
        current_ = std::move(current);
    }

private:
    EventType type_;
    std::string name_;
    bool bubbles_ = true;
    Phase phase_ = Phase::target;
    std::shared_ptr<DisplayObject> target_;
    std::shared_ptr<DisplayObject> current_;
    bool stopped_ = false;
    bool stoppedNow_ = false;
};

class Handler;

/// Something that can hear an event, other than a handler itself.
template <class F>
concept EventFunction = std::is_invocable_v<F&, Event&> && !std::is_same_v<std::decay_t<F>, Handler>;

/// A listener with an identity, so that adding the same one twice keeps one, and removing it finds it. A method of
/// an object is itself the identity; a function is known by the key given with it.
class Handler {
public:
    using Function = std::function<void(Event&)>;

    template <class T>
    Handler(T* owner, void (T::*method)(Event&))
        : owner_(owner), key_(keyOf(method)), call_([owner, method](Event& event) { (owner->*method)(event); }) {}
    template <class T>
    Handler(T* owner, void (T::*method)())
        : owner_(owner), key_(keyOf(method)), call_([owner, method](Event&) { (owner->*method)(); }) {}
    /// A key names the handler among all that use keys; with an owner, among that owner's.
    Handler(std::string key, Function call) : key_(std::move(key)), call_(std::move(call)) {}
    Handler(const void* owner, std::string key, Function call)
        : owner_(owner), key_(std::move(key)), call_(std::move(call)) {}
    /// Each such handler is its own identity: it cannot be added twice, and goes when its object or movie goes.
    template <EventFunction F>
    Handler(F call) : key_(freshKey()), call_(std::move(call)) {}

    bool sameAs(const Handler& other) const { return owner_ == other.owner_ && key_ == other.key_; }
    void operator()(Event& event) const { call_(event); }

private:
    template <class Method>
    static std::string keyOf(Method method) {
        std::string key(sizeof method, '\0');
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    static std::string freshKey();

    const void* owner_ = nullptr;
    std::string key_;
    Function call_;
};

struct ListenOptions {
    /// Runs on the way down to the target instead of at it and on the way back up.
    bool capture = false;
    /// Higher runs first; equal ones run in the order added.
    int priority = 0;
};

} // namespace runtime
