/*
 * Builds the three later levels, handing each the same timeline, both as the shell it runs in and
 * for the shared game state. The levels keep a reference to it, so it must outlive them.
 */
#include "one_child_salon/later_level.h"

#include "one_child_salon/accessories.h"
#include "one_child_salon/braiding.h"
#include "one_child_salon/finishing.h"
#include "one_child_salon/timeline.h"

namespace one_child_salon {

LaterLevel::LaterLevel(OneChildSalonTimeline& timeline, std::string screen)
    : ToolLevel(timeline, std::move(screen), sounds::kit), timeline_(timeline) {}

LaterLevels makeLaterLevels(OneChildSalonTimeline& timeline) {
    return {.braiding = std::make_unique<Braiding>(timeline),
            .accessories = std::make_unique<Accessories>(timeline),
            .finishing = std::make_unique<Finishing>(timeline)};
}

} // namespace one_child_salon
