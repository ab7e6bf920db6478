#pragma once

#include "runtime/display/display_object.h"

namespace game_engine {

/// Smoothing on for every bitmap in a subtree, so that none shows its pixels as blocks when it is scaled.
class BitmapSmooth {
public:
    explicit BitmapSmooth(runtime::DisplayObject& root) : root_(root) {}

    void activate() { walk(root_); }

private:
    static void walk(runtime::DisplayObject& under);

    runtime::DisplayObject& root_;
};

} // namespace game_engine
