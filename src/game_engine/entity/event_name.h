#pragma once

#include "runtime/events/event.h"

#include <string>

namespace game_engine {

/// The type of an event that an entity listens for: one of the runtime's, or a custom event's name.
struct EventName {
    EventName(runtime::EventType type) : type(type) {}
    EventName(std::string name) : type(runtime::EventType::custom), name(std::move(name)) {}
    EventName(const char* name) : EventName(std::string(name)) {}

    runtime::EventType type;
    std::string name;

    friend bool operator==(const EventName&, const EventName&) = default;
};

} // namespace game_engine
