/*
 * Turns smoothing on for each bitmap below the root, going down through children of whatever kind.
 */
#include "game_engine/entity/bitmap_smooth.h"

namespace game_engine {

void BitmapSmooth::walk(runtime::DisplayObject& under) {
    for (const auto& child : under.children()) {
        if (std::holds_alternative<runtime::BitmapPtr>(child->content()))
            child->setSmoothing(true);
        walk(*child);
    }
}

} // namespace game_engine
