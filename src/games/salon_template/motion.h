#pragma once

#include "runtime/display/display_object.h"
#include "runtime/motion/transition.h"

#include <chrono>

namespace salon {

using namespace std::chrono_literals;
using runtime::Duration;

/// Start points of a fly on the screen's three by three grid: 4 the middle of the left edge, 6 of the right, 8 of
/// the bottom.
enum GridPoint : int { topLeft = 1, top, topRight, left, middle, right, bottomLeft, bottom, bottomRight };

// The salons' transitions, all with strong easing out. An in shows its object as it starts; an out hides it.

void zoomIn(runtime::DisplayObject& object, Duration time = 1s);
void zoomOut(runtime::DisplayObject& object, Duration time = 1s);
void flyIn(runtime::DisplayObject& object, GridPoint from, Duration time = 1s);
void flyOut(runtime::DisplayObject& object, GridPoint to, Duration time = 1s);
void fadeIn(runtime::DisplayObject& object, Duration time = 1s);
void fadeOut(runtime::DisplayObject& object, Duration time = 1s);
/// Comes in through a bright flash.
void photoIn(runtime::DisplayObject& object, Duration time = 1s);
/// A tween of x to `x`.
void slideTo(runtime::DisplayObject& object, double x, Duration time = 1s);
/// A tween of any one property.
void tweenTo(runtime::DisplayObject& object, runtime::Property property, double to, Duration time = 1s);

} // namespace salon
