#pragma once

#include "salon_template/sound_board.h"

/// The effects that both salons have, by the names that their steps call them. One-shots share one channel; a
/// loop keeps the latest sound started on it, and stopping a loop stops only that one. Each salon's own `sounds`
/// holds these and its own.
namespace salon::sounds {

inline constexpr std::string_view timerLoop = "timesoundChannel";
inline constexpr std::string_view dryerLoop = "dryersoundChannel";
/// A loop plays on until it is stopped.
inline constexpr int loopRepeats = 1000;

inline constexpr Effect clicksound{.sound = "btns"};
inline constexpr Effect rollsound{.sound = "btn"};
/// The same button sound, for the ways on and out: the chooser or the menu button, replay, print and save.
inline constexpr Effect rollsound1{.sound = "btn"};
inline constexpr Effect giftsound{.sound = "gift"};
inline constexpr Effect spraysound{.sound = "spray1"};
inline constexpr Effect mixsound{.sound = "mix"};
inline constexpr Effect timer1sound{.sound = "timer1", .loop = timerLoop, .repeats = loopRepeats};
inline constexpr Effect dryersound{.sound = "dryer", .loop = dryerLoop, .repeats = loopRepeats};

} // namespace salon::sounds
