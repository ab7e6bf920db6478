#pragma once

#include "salon_stand.h"

namespace salon::testing {

/// Adds hand-made clips of small squares to a library, each waiting on its first frame as the salon's art does,
/// unless it plays by itself.
struct SquareClips {
    std::vector<ClipDefinition>& clips;
    /// Half a square's side.
    double half;

    std::size_t define(ClipDefinition definition, bool plays = false) {
        if (!plays && definition.frameCount > 1)
            definition.stops.insert(definition.stops.begin(), 1);
        clips.push_back(std::move(definition));
        return clips.size() - 1;
    }
    /// A clip of a square, with more children.
    std::size_t square(int frames, std::string className = {}, std::vector<Placement> children = {},
                       std::vector<Label> labels = {}, bool plays = false) {
        children.insert(children.begin(), picture("", {-half, -half, 2 * half, 2 * half}));
        return define({.className = std::move(className),
                       .frameCount = frames,
                       .labels = std::move(labels),
                       .placements = std::move(children)},
                      plays);
    }
};

} // namespace salon::testing
