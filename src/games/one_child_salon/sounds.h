#pragma once

#include "salon_template/tool_kit.h"

/// Every effect of the salon, by the name that its steps call it. One-shots share one channel and sound to their
/// end; the three loops each keep the latest sound started on them, and stopping a loop stops only that one.
namespace one_child_salon::sounds {

using salon::Effect;

inline constexpr std::string_view timerLoop = "timesoundChannel";
inline constexpr std::string_view dryerLoop = "dryersoundChannel";
inline constexpr std::string_view showerLoop = "showersoundChannel";
/// A loop plays on until it is stopped.
inline constexpr int loopRepeats = 1000;

inline constexpr Effect clicksound{.sound = "btns"};
inline constexpr Effect rollsound{.sound = "btn"};
/// The same button sound, for the ways out of the care level, replay, print and save.
inline constexpr Effect rollsound1{.sound = "btn"};
inline constexpr Effect magicsound{.sound = "magicsud"};
inline constexpr Effect iconsound1{.sound = "iconsud1"};
inline constexpr Effect bubblesound{.sound = "bubble"};
inline constexpr Effect pointsound{.sound = "correct"};
inline constexpr Effect dressupsound{.sound = "dsound"};
inline constexpr Effect giftsound{.sound = "gift"};
inline constexpr Effect spraysound{.sound = "spray1"};
inline constexpr Effect cutsound{.sound = "cut"};
inline constexpr Effect mixsound{.sound = "mix"};
inline constexpr Effect mixersound{.sound = "mixer"};
inline constexpr Effect finalsound{.sound = "finalsnd"};
inline constexpr Effect timer1sound{.sound = "timer1", .loop = timerLoop, .repeats = loopRepeats};
inline constexpr Effect dryersound{.sound = "dryer", .loop = dryerLoop, .repeats = loopRepeats};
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
