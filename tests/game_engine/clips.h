#pragma once

#include "runtime/library/clip_definition.h"

#include <string>

namespace game_engine::testing {

/// What the test libraries are made of: boxes of ink and clips within clips, placed at a point.
inline runtime::Placement box(std::string name, runtime::Rect area, runtime::Point at = {}) {
    runtime::Placement placement{
        .name = std::move(name), .content = runtime::Fill{.box = area, .colour = 0xFF336699}, .spans = {{1, 10000}}};
    placement.pose.x = at.x;
    placement.pose.y = at.y;
    return placement;
}

inline runtime::Placement nested(std::string name, std::size_t definition, runtime::Point at = {},
                                 runtime::FrameSpan span = {1, 10000}) {
    runtime::Placement placement{
        .name = std::move(name), .content = runtime::NestedClip{.definition = definition}, .spans = {span}};
    placement.pose.x = at.x;
    placement.pose.y = at.y;
    return placement;
}

/// A button's clip: a box 80 by 40 around its origin on each of its frames.
inline runtime::ClipDefinition buttonClip(std::string className, int frames) {
    return {.className = std::move(className), .frameCount = frames, .placements = {box("face", {-40, -20, 80, 40})}};
}

} // namespace game_engine::testing
