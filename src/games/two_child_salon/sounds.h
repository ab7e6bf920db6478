#pragma once

#include "salon_template/tool_kit.h"

/// Every effect of the salon, by the name that its steps call it. One-shots share one channel; the loops each
/// keep the latest sound started on them, and stopping a loop stops only that one.
namespace two_child_salon::sounds {

using salon::Effect;

inline constexpr std::string_view clockLoop = "timesoundChannel";
inline constexpr std::string_view dryerLoop = "dryersoundChannel";
inline constexpr std::string_view waterLoop = "watersoundChannel";

inline constexpr Effect clicksound{.sound = "btns"};
inline constexpr Effect rollsound{.sound = "btn"};
/// The same button sound, for the chooser, replay, print and save.
inline constexpr Effect rollsound1{.sound = "btn"};
inline constexpr Effect iconsound{.sound = "introsud"};
inline constexpr Effect panel2sound{.sound = "panel2"};
inline constexpr Effect dressupsound{.sound = "dreeupsud1"};
inline constexpr Effect panelsound{.sound = "panel"};
inline constexpr Effect correctsound{.sound = "correct"};
inline constexpr Effect levelupsound{.sound = "levelup"};
inline constexpr Effect dropsound{.sound = "drop"};
inline constexpr Effect spraysound{.sound = "spray1"};
inline constexpr Effect mixsound{.sound = "mix"};
inline constexpr Effect giftsound{.sound = "gift"};
inline constexpr Effect timer1sound{.sound = "timer1", .loop = clockLoop, .repeats = 1000};
inline constexpr Effect mixersound{.sound = "mixer", .loop = clockLoop, .repeats = 100};
inline constexpr Effect dryersound{.sound = "dryer", .loop = dryerLoop, .repeats = 1000};
inline constexpr Effect showersound{.sound = "shower", .loop = waterLoop, .repeats = 1000};
inline constexpr Effect beepsound{.sound = "beep", .loop = waterLoop, .repeats = 50};

/// What the tool kit plays, here.
inline constexpr salon::KitSounds kit{.pick = rollsound,
                                      .drop = clicksound,
                                      .light = correctsound,
                                      .rub = dressupsound,
                                      .panel = panelsound,
                                      .bubble = panel2sound,
                                      .dim = levelupsound};

} // namespace two_child_salon::sounds
