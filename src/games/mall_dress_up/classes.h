#pragma once

#include "mall_dress_up/portal.h"

#include "runtime/class_registry.h"

namespace mall_dress_up {

/// The mall game's main timeline, its screens, its malls, its music button and its links to the portal.
void registerClasses(runtime::ClassRegistry& classes, const Portal& portal = {});

} // namespace mall_dress_up
