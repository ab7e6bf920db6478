/*
 * Guards an object's own tick listeners while it is off the stage, using a high-priority listener
 * that stops the event before they hear it.
 */
#include "game_engine/util/events.h"

namespace game_engine::Util {
namespace {

constexpr int guardPriority = 9999999;

// Adding and removing both take the handler from here, so that `off` is given the same name and
// function as `on`.
runtime::Handler invisibleGuard() {
    return {"checkInvisibleEnterFrame", &checkInvisibleEnterFrame};
}

} // namespace

void stopInvisibleEnterFrame(runtime::DisplayObject& object) {
    object.on(runtime::EventType::enterFrame, invisibleGuard(), {.capture = false, .priority = guardPriority});
}

void resumeInvisibleEnterFrame(runtime::DisplayObject& object) {
    object.off(runtime::EventType::enterFrame, invisibleGuard());
}

void checkInvisibleEnterFrame(runtime::Event& event) {
    // On the stage the event passes untouched to the remaining listeners.
    if (event.target().stage() == nullptr)
        killEvent(event);
}

void killEvent(runtime::Event& event) {
    event.stopNow();
}

void addWeakEventListener(runtime::DisplayObject& source, runtime::EventType type, runtime::Handler listener) {
    source.on(type, std::move(listener), {.capture = false, .priority = 0});
}

} // namespace game_engine::Util
