#pragma once

#include "game_engine/util/classes.h"
#include "game_engine/util/dispatch.h"

#include <string>

namespace game_engine {

/// Says once, beside a framework class, the qualified name it goes by in error sentences and lookups by name, and
/// the class it derives from: its folder path with ".", two colons, then the class, such as
/// "game_engine.sound::SoundManager". For the static that does so when the class's file is linked in.
template <class T, class Base = Object>
bool nameClass(std::string name) {
    ClassTable::add<T, Base>(std::move(name));
    return true;
}

} // namespace game_engine
