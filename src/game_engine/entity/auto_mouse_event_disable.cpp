/*
 * Goes depth first through everything below the root and switches pointer input off wherever a
 * name carries a tag; the root itself is not tested.
 */
#include "game_engine/entity/auto_mouse_event_disable.h"

#include "game_engine/entity/container.h"

namespace game_engine {

void AutoMouseEventDisable::walk(runtime::DisplayObject& under) {
    for (const auto& child : under.children()) {
        if (Container::hasTag(*child, MOUSE_ENABLED_FALSE_TAG))
            child->setPointerEnabled(false);
        if (Container::hasTag(*child, MOUSE_CHILDREN_FALSE_TAG))
            child->setPointerChildren(false);
        walk(*child);
    }
}

} // namespace game_engine
