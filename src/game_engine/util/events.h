#pragma once

#include "runtime/display/display_object.h"

namespace game_engine::Util {

// Small event chores.
//
// The runtime's listeners are held by the object they listen on and go with it, so none keeps an object alive that
// would otherwise be gone: a listener "held weakly" is a plain one here.
//
// `killEvent` stops an event at once, so that no later listener hears it; the guard of `stopInvisibleEnterFrame`
// runs ahead of the object's own tick listeners and so keeps a tick off the stage from all of them.

/// Puts `checkInvisibleEnterFrame` on the object's ticks ahead of every ordinary listener.
void stopInvisibleEnterFrame(runtime::DisplayObject& object);
void resumeInvisibleEnterFrame(runtime::DisplayObject& object);
/// Stops a tick whose target is off the stage.
void checkInvisibleEnterFrame(runtime::Event& event);
void killEvent(runtime::Event& event);
/// Listens at the target phase, at priority 0.
void addWeakEventListener(runtime::DisplayObject& source, runtime::EventType type, runtime::Handler listener);

} // namespace game_engine::Util
