#pragma once

#include "runtime/class_registry.h"

namespace mall_dress_up {

/// The mall game's main timeline, its screens, its malls and its music button.
void registerClasses(runtime::ClassRegistry& classes);

} // namespace mall_dress_up
