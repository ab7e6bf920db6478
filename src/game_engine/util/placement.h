#pragma once

#include "game_engine/util/xy.h"

#include "runtime/display/clip.h"

#include <functional>
#include <memory>
#include <optional>

namespace game_engine::Util {

// Display tree placement and copying. An object taken out of its parent is gone unless someone else keeps it, as
// the runtime's parents own their children; the functions that move an object keep it alive while they do.

/// Takes the object out of its parent; nothing when it is none or has no parent.
void remove(runtime::DisplayObject* object);
/// Moves the object under the new parent so that it keeps its place, scale and turn on the stage; at the index, or
/// on top for -1. `beforeAdding` runs once it is out of its old parent.
void relocate(runtime::DisplayObject& object, runtime::DisplayObject& newParent, int index = -1,
              const std::function<void()>& beforeAdding = {});

/// Adds the delta's x and y to the target's.
template <HasXY Target, HasXY Delta>
void setDiffPos(Target& target, const Delta& delta) {
    setXY(target, xyOf(target) + xyOf(delta));
}

template <HasXY Target, HasXY Source>
void setPos(Target& target, const Source& source) {
    setXY(target, xyOf(source));
}

template <HasXY Source>
runtime::Point getPos(const Source& source) {
    return xyOf(source);
}

/// Sets the rotation to the degrees brought into [0, 360).
void setRot(runtime::DisplayObject& object, double degrees);

/// Places the child at the position, then adds it on top (-1) or at the index.
void addChildAtPos(runtime::DisplayObject& container, runtime::DisplayObject& child, runtime::Point position,
                   int index = -1);
template <HasXY Position>
void addChildAtPos(runtime::DisplayObject& container, runtime::DisplayObject& child, const Position& position,
                   int index = -1) {
    addChildAtPos(container, child, xyOf(position), index);
}
/// As `addChildAtPos`, at the offset (the origin by default) of the reference, seen from the container.
void addChildAtPosOf(runtime::DisplayObject& container, runtime::DisplayObject& child,
                     const runtime::DisplayObject& reference, int index = -1,
                     std::optional<runtime::Point> offset = std::nullopt);

/// Puts the object just below the reference in the reference's parent, and there, with `copyPosition`, on the
/// reference's x and y; nothing when the reference has no parent.
void addChildUnder(runtime::DisplayObject& object, runtime::DisplayObject& reference, bool copyPosition = true);
void addChildAbove(runtime::DisplayObject& object, runtime::DisplayObject& reference, bool copyPosition = true);
/// The same beside the child of the ancestor that holds the descendant; nothing when it is not below the ancestor.
void addChildUnderNested(const runtime::DisplayObject& ancestor, runtime::DisplayObject& object,
                         runtime::DisplayObject& descendant, bool copyPosition = true);
void addChildAboveNested(const runtime::DisplayObject& ancestor, runtime::DisplayObject& object,
                         runtime::DisplayObject& descendant, bool copyPosition = true);

void removeChildren(runtime::DisplayObject& container);
/// Puts the new object at the old one's index in the old one's parent, then takes the old one out; the position is
/// not copied. Nothing when the old one has no parent.
void replace(runtime::DisplayObject& oldObject, runtime::DisplayObject& newObject);

/// Copies x, y, both scales and the rotation.
void copyInfo(runtime::DisplayObject& target, const runtime::DisplayObject& source);
/// Sets every clip inside the target to the frame of the clip at the same place inside the source, stopped, all the
/// way down; false, changing nothing, when the two are of different classes.
bool clone(const runtime::Clip& source, runtime::Clip& target);
/// The same walk, copying visibility.
bool copyVisibilities(const runtime::Clip& source, runtime::Clip& target);

/// Adds on top of the clip's children a box of the colour (0xRRGGBB) at the alpha over the clip's bounds, in its
/// own unscaled units. Unseen at alpha 0, it still takes part in the clip's hit tests.
void applyBoundingBox(runtime::DisplayObject& clip, double alpha = 0, std::uint32_t colour = 0xFF0000);

/// A new object, in no parent, showing a bitmap of the object drawn as the stage shows it, scaled by 1.284 and
/// centred on the position, or with its top left corner there. With `mirror` the drawing is flipped about the
/// object's origin. Nothing for an object less than one pixel wide or high on the stage, as no bitmap can be that
/// small.
std::shared_ptr<runtime::DisplayObject> createBitmapClone(const runtime::DisplayObject& object, runtime::Point position,
                                                          bool atCorner = false, bool mirror = false);
template <HasXY Position>
std::shared_ptr<runtime::DisplayObject> createBitmapClone(const runtime::DisplayObject& object,
                                                          const Position& position, bool atCorner = false,
                                                          bool mirror = false) {
    return createBitmapClone(object, xyOf(position), atCorner, mirror);
}

} // namespace game_engine::Util
