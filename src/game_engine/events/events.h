#pragma once

#include "runtime/display/display_object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game_engine {

/// What a framework event carries: a record whose `type` says which message it is.
struct EventParam {
    explicit EventParam(std::string type) : type(std::move(type)) {}
    virtual ~EventParam() = default;

    std::string type;
};

struct GameEventParameter : EventParam {
    using EventParam::EventParam;
};

/// A screen unit is done: show `next_frame`, or go back `count` screens, through `transition`.
struct GameEventUnitDoneParameter : GameEventParameter {
    static constexpr const char* TYPE_NEXT = "TYPE_NEXT";
    static constexpr const char* TYPE_BACK = "TYPE_BACK";
    using GameEventParameter::GameEventParameter;

    std::optional<std::string> next_frame;
    std::optional<std::string> transition;
    std::uint32_t count = 0;
};

/// A screen unit asks to save or print a clip, or the part `rect` of it.
struct GameEventUnitOutputParameter : GameEventParameter {
    static constexpr const char* TYPE_SAVE = "TYPE_SAVE";
    static constexpr const char* TYPE_PRINT = "TYPE_PRINT";
    using GameEventParameter::GameEventParameter;

    runtime::Ref<runtime::DisplayObject> mc;
    std::optional<runtime::Rect> rect;
};

/// The change of screen into a unit is over.
struct GameEventTransitionParameter : GameEventParameter {
    static constexpr const char* TYPE_DONE = "TYPE_DONE";
    using GameEventParameter::GameEventParameter;
};

/// A question for the zones around an object, and their answers.
struct ChildEventParam : EventParam {
    static constexpr const char* TYPE_QUERY = "TYPE_QUERY";
    static constexpr const char* TYPE_ANSWER = "TYPE_ANSWER";
    using EventParam::EventParam;

    std::optional<std::string> zone;
    std::function<void(const ChildEventParam&)> call_back;
};

struct AnimationEventParam : EventParam {
    static constexpr const char* TYPE_INFO = "TYPE_INFO";
    using EventParam::EventParam;

    std::string info;
};

/// A framework event: a custom event of the runtime whose detail is the shared record. Clones share it too.
class FrameworkEvent {
public:
    FrameworkEvent(std::string type, std::shared_ptr<EventParam> params, bool bubbles, bool cancelable)
        : type(std::move(type)), params(std::move(params)), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~FrameworkEvent() = default;

    /// Sends it from the object, through every listener of its type, before it returns.
    void dispatch(runtime::DisplayObject& on) const { on.emit(type, params, bubbles); }

    /// The record that a heard event carries, if it carries one of that kind.
    template <class Params = EventParam>
    static std::shared_ptr<Params> paramsOf(const runtime::Event& event) {
        const auto* held = std::any_cast<std::shared_ptr<EventParam>>(&event.detail);
        return held != nullptr ? std::dynamic_pointer_cast<Params>(*held) : nullptr;
    }

    std::string type;
    std::shared_ptr<EventParam> params;
    bool bubbles;
    bool cancelable;
};

/// A framework event whose record is of one kind, bubbling or not unless told otherwise.
template <class Params, bool bubblesByDefault>
class EventOf : public FrameworkEvent {
public:
    explicit EventOf(std::string type, std::shared_ptr<Params> params = nullptr, bool bubbles = bubblesByDefault,
                     bool cancelable = false)
        : FrameworkEvent(std::move(type), std::move(params), bubbles, cancelable) {}
    EventOf clone() const { return *this; }
};

class ChildEvent : public EventOf<ChildEventParam, true> {
public:
    static constexpr const char* CHILD = "EVENT_CHILD";
    using EventOf::EventOf;
};

class GameEvent : public EventOf<GameEventParameter, false> {
public:
    static constexpr const char* UNIT_DONE = "EVENT_GAME_UNIT_DONE";
    static constexpr const char* UNIT_OUTPUT = "UNIT_OUTPUT";
    static constexpr const char* UNIT_ERROR = "UNIT_ERROR";
    static constexpr const char* TRANSITION = "TRANSITION";
    using EventOf::EventOf;
};

class AnimationEvent : public EventOf<AnimationEventParam, true> {
public:
    static constexpr const char* ANIMATION_DONE = "EVENT_ANIMATION_DONE";
    static constexpr const char* ANIMATION_INFO = "EVENT_ANIMATION_INFO";
    using EventOf::EventOf;
};

} // namespace game_engine
