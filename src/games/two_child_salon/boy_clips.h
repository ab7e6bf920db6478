#pragma once

#include "salon_template/cues.h"

namespace two_child_salon {

/// The frame cues of the clips of the boy's salon.
std::vector<salon::CueRow> boySalonClips();

} // namespace two_child_salon
