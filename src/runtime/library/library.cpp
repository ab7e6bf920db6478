/*
 * Looks up clips by class and sounds by name with linear searches, where the first match wins.
 */
#include "runtime/library/library.h"

#include <algorithm>

namespace runtime {

const ClipDefinition* Library::findClip(std::string_view className) const {
    const auto found = std::ranges::find(clips, className, &ClipDefinition::className);
    // An empty name would otherwise match a clip that has no class.
    return found == clips.end() || className.empty() ? nullptr : &*found;
}

SoundPtr Library::findSound(std::string_view name) const {
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    return found == sounds.end() ? nullptr : *found;
}

} // namespace runtime
