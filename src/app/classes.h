#pragma once

#include "runtime/class_registry.h"
#include "runtime/services/ad_service.h"

#include <memory>

namespace app {

/// Every clip class of the app: the launcher's, bound to the ad service and the publisher's ad units, and each
/// game's under its movie's main class. The app and the puppet run the same.
runtime::ClassRegistry appClasses(std::shared_ptr<runtime::AdService> ads);

} // namespace app
