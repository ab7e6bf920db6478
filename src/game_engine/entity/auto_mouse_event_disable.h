#pragma once

#include "runtime/display/display_object.h"

namespace game_engine {

/// The pointer tags of the names in a subtree: an object named with "mef" takes no presses itself, and one with
/// "mcf" takes them for everything inside it. It only turns switches off, and goes on down whatever it found.
class AutoMouseEventDisable {
public:
    explicit AutoMouseEventDisable(runtime::DisplayObject& root) : root_(root) {}

    void activate() { walk(root_); }

private:
    static constexpr const char* MOUSE_ENABLED_FALSE_TAG = "mef";
    static constexpr const char* MOUSE_CHILDREN_FALSE_TAG = "mcf";

    static void walk(runtime::DisplayObject& under);

    runtime::DisplayObject& root_;
};

} // namespace game_engine
