#pragma once

#include "runtime/class_registry.h"

namespace one_child_salon {

/// The salon's main timeline, its clips that act by themselves, and the frame cues of its levels' clips.
void registerClasses(runtime::ClassRegistry& classes);

} // namespace one_child_salon
