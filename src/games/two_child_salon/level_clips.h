#pragma once

#include "salon_template/cues.h"

namespace two_child_salon {

/// The frame cues of the clips of each level: what they sound, hide and arm, and the steps they call.
std::vector<salon::CueRow> girlSalonClips();
std::vector<salon::CueRow> girlBraidsClips();
std::vector<salon::CueRow> boySalonClips();

} // namespace two_child_salon
