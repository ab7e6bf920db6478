#pragma once

#include "salon_template/cues.h"

namespace two_child_salon {

/// The spray's hiss, on the frames where the spray puffs: the same in both children's rub cues.
std::vector<salon::Cue> sprayPuffs();

/// The frame cues of the clips of the boy's salon.
std::vector<salon::CueRow> boySalonClips();

} // namespace two_child_salon
