#pragma once

#include "runtime/library/clip_definition.h"
#include "runtime/library/sound.h"

namespace runtime {

/// All that a movie file holds, as plain data. No clip contains itself, however indirectly.
struct Library {
    /// The class of the clip that is the movie's main object.
    std::string mainClass;
    std::vector<ClipDefinition> clips;
    std::vector<SoundPtr> sounds;

    const ClipDefinition* findClip(std::string_view className) const;
    SoundPtr findSound(std::string_view name) const;
};

using LibraryPtr = std::shared_ptr<const Library>;

} // namespace runtime
