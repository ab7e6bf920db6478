#pragma once

#include "salon_template/sounds.h"
#include "salon_template/tool_kit.h"

/// Every effect of the salon: the salons' own, and those below. One-shots sound to their end.
namespace one_child_salon::sounds {

using namespace salon::sounds;
using salon::Effect;

inline constexpr std::string_view showerLoop = "showersoundChannel";

inline constexpr Effect magicsound{.sound = "magicsud"};
inline constexpr Effect iconsound1{.sound = "iconsud1"};
inline constexpr Effect bubblesound{.sound = "bubble"};
inline constexpr Effect pointsound{.sound = "correct"};
inline constexpr Effect dressupsound{.sound = "dsound"};
inline constexpr Effect cutsound{.sound = "cut"};
inline constexpr Effect mixersound{.sound = "mixer"};
inline constexpr Effect finalsound{.sound = "finalsnd"};
inline constexpr Effect showersound1{.sound = "shower1", .loop = showerLoop, .repeats = loopRepeats};

/// What the tool kit plays, here: picks, drops and marker presses share the button sound, a tool lights with a
/// chime, and a thought bubble comes with the "correct" sound.
inline constexpr salon::KitSounds kit{.pick = rollsound,
                                      .drop = rollsound,
                                      .light = iconsound1,
                                      .rub = bubblesound,
                                      .panel = dressupsound,
                                      .bubble = pointsound,
                                      .dim = dressupsound};

} // namespace one_child_salon::sounds
