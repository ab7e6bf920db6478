#pragma once

#include "salon_stand.h"

#include "one_child_salon/timeline.h"

namespace one_child_salon::testing {

using namespace salon::testing;

/// A hand-made library of the salon: its ten frames with every part that the shell and the care level name, each
/// a small square in a cell of its own, so that a press at a part's middle lands on it and boxes touch only where
/// a test moves the tool.
std::vector<ClipDefinition> salonClips();

/// Every sound of the salon's library.
std::vector<std::string> salonSounds();

/// A stand that plays the salon.
class Salon : public SalonOf<OneChildSalonTimeline> {
protected:
    Salon();
};

} // namespace one_child_salon::testing
