#pragma once

#include "runtime/display/display_object.h"

namespace game_engine::Util {

// Small event chores.
//
// The runtime's listeners are held by the object they listen on and go with it, so none keeps an object alive that
// would otherwise be gone: the "weak" listeners of loose code are plain ones here. An event stopped by a listener
// still reaches the other listeners of the same object, as the runtime has no stop at once; `killEvent` and the
// guard of `stopInvisibleEnterFrame` stop it going on to any other object.

/// Puts `checkInvisibleEnterFrame` on the object's ticks ahead of every ordinary listener.
void stopInvisibleEnterFrame(runtime::DisplayObject& object);
void resumeInvisibleEnterFrame(runtime::DisplayObject& object);
/// Stops a tick whose target is off the stage.
void checkInvisibleEnterFrame(runtime::Event& event);
void killEvent(runtime::Event& event);
/// Listens at the target phase, at priority 0.
void addWeakEventListener(runtime::DisplayObject& source, runtime::EventType type, runtime::Handler listener);

} // namespace game_engine::Util
