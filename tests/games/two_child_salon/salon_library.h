#pragma once

#include "salon_stand.h"

#include "two_child_salon/timeline.h"

namespace two_child_salon::testing {

using namespace salon::testing;

/// A hand-made library of the salon: its eight frames with every part that the code names, each a small square
/// or box in a cell of its own, so that a press at a part's middle lands on it and boxes touch only where a test
/// moves the tool.
std::vector<ClipDefinition> salonClips();

/// Every sound of the salon's library.
std::vector<std::string> salonSounds();

/// A stand that plays the salon.
class Salon : public SalonOf<TwoChildSalonTimeline> {
protected:
    Salon();
};

} // namespace two_child_salon::testing
