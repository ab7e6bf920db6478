#pragma once

#include "story_dress_up/com/dressup/data/settings.h"

#include "runtime/class_registry.h"

namespace story_dress_up {

/// The story dress-up game's main class and the clips whose frames drive its screens.
void registerClasses(runtime::ClassRegistry& classes, const Settings& settings);

} // namespace story_dress_up
