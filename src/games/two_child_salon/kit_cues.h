#pragma once

#include "salon_template/cues.h"

/// The frame cues of the kit's clips as this salon has them, for the rows of its levels.
namespace two_child_salon {

/// A spray rubbed along: it hisses on the frames where it puffs, over its 180 frames.
std::vector<salon::Cue> sprayPuffs();

/// A wait under a clock: it ticks from its third frame, and at its last it stops ticking, stops and calls the
/// step that ends the wait.
std::vector<salon::Cue> waitClock(int lastFrame, std::string_view end);

} // namespace two_child_salon
