#pragma once

#include "game_engine/util/xy.h"

#include <cmath>

namespace game_engine::Util {

// Coordinate spaces. An object's own space is that of its content and children; its parent's space is the one its
// x and y are given in; global is the stage's (or, off the stage, that of the top of its chain).
//
// The runtime draws no line strokes of their own, so bounds with strokes and without are the same.

/// The object's whole transform as seen from the target's space. For an object or target that may be kept as a
/// bitmap, the translation is that of the object's origin carried through the stage.
runtime::Matrix localizeMatrix(const runtime::DisplayObject& target, const runtime::DisplayObject& object);
/// The point of the source's space (its origin by default) in the target's space.
runtime::Point localizePoint(const runtime::DisplayObject& target, const runtime::DisplayObject& source,
                             runtime::Point point = {});
double localizeRotation(const runtime::DisplayObject& target, const runtime::DisplayObject& source,
                        double rotation = 0);
/// The rotations of the object and all its ancestors added up, in degrees, in no range.
double globalRotation(const runtime::DisplayObject& object);

/// What the object and all below it cover, in its own space.
runtime::Rect bounds(const runtime::DisplayObject& object, bool withStrokes = false);
/// The top left corner of its bounds, in its parent's space.
runtime::Point getUpperLeftCorner(const runtime::DisplayObject& object);
/// That corner in the object's own space.
runtime::Point getLocalUpperLeftCorner(const runtime::DisplayObject& object);
/// The centre of its bounds, in its parent's space.
runtime::Point getCenter(const runtime::DisplayObject& clip);
runtime::Point getLocalCenter(const runtime::DisplayObject& clip);
runtime::Point getGlobalPoint(const runtime::DisplayObject& object, runtime::Point point);
runtime::Point getGlobalCenter(const runtime::DisplayObject& clip);

template <HasXY A, HasXY B>
double getDistance(const A& a, const B& b) {
    const runtime::Point d = xyOf(a) - xyOf(b);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

namespace detail {

/// What the object and all below it cover, in its parent's space.
runtime::Rect boundsInParent(const runtime::DisplayObject& object);

} // namespace detail

/// A rectangle of the global rectangle's size at its top left corner seen from the clip, less the clip's local upper
/// left corner.
runtime::Rect globalRectToLocalRect(const runtime::DisplayObject& clip, const runtime::Rect& global);
/// Where the pointer is, in stage pixels; the origin for a clip of no player.
runtime::Point getMouseStage(const runtime::DisplayObject& clip);
/// Turns the pair in place by the angle in radians.
void rotateXY(runtime::Point& xy, double angle);

} // namespace game_engine::Util
