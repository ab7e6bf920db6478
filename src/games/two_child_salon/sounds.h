/*
 * Binds the salon's effects to sound names as compile-time constants, adding a loop name and a
 * repeat count where a sound goes on. The kit table then hands some of them to the tool kit by
 * role.
 */
#pragma once

#include "salon_template/sounds.h"
#include "salon_template/tool_kit.h"

/// Every effect of the salon: the salons' own, and those below.
namespace two_child_salon::sounds {

using namespace salon::sounds;
using salon::Effect;

// The timeline lists this name among the loops silenced when effects are turned off; a new loop
// name needs adding there too.
inline constexpr std::string_view waterLoop = "watersoundChannel";

inline constexpr Effect iconsound{.sound = "introsud"};
inline constexpr Effect panel2sound{.sound = "panel2"};
inline constexpr Effect dressupsound{.sound = "dreeupsud1"};
inline constexpr Effect panelsound{.sound = "panel"};
inline constexpr Effect correctsound{.sound = "correct"};
inline constexpr Effect levelupsound{.sound = "levelup"};
inline constexpr Effect dropsound{.sound = "drop"};
inline constexpr Effect mixersound{.sound = "mixer", .loop = timerLoop, .repeats = 100};
inline constexpr Effect showersound{.sound = "shower", .loop = waterLoop, .repeats = loopRepeats};
// Shares its loop name with showersound, so whatever acts on that name reaches both.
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
