#pragma once

#include "one_child_salon/sounds.h"

#include <memory>

namespace one_child_salon {

class OneChildSalonTimeline;

/// A level after the care level: braiding, accessories, finishing. The timeline runs the common part of its
/// screen (the wipe, the parked cursor, the menu button) and then `enter`, which registers the level's stage
/// handlers and schedules its first step. The menu button leaves it through `toMenu`.
class LaterLevel : public salon::ToolLevel {
public:
    LaterLevel(OneChildSalonTimeline& timeline, std::string screen);

    /// The menu button's way out: the stage handlers go, and the chooser comes.
    void toMenu() { leave("selectionpage"); }

protected:
    OneChildSalonTimeline& timeline_;
};

/// The three later levels, each made by its own file.
struct LaterLevels {
    std::unique_ptr<LaterLevel> braiding;
    std::unique_ptr<LaterLevel> accessories;
    std::unique_ptr<LaterLevel> finishing;
};

LaterLevels makeLaterLevels(OneChildSalonTimeline& timeline);

} // namespace one_child_salon
