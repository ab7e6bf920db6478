/*
 * Moves display objects within and between parents, and copies the state or the picture of one
 * object to another. Insertion at an optional index and insertion next to a reference each go
 * through one shared helper, which holds the object by shared pointer while it changes place. The
 * two copying walks over clip trees share a template that takes the copying step as an argument.
 * Nothing is kept between calls: the functions read and write only the trees they are given.
 */
#include "game_engine/util/placement.h"

#include "game_engine/util/dispatch.h"
#include "game_engine/util/geometry.h"
#include "game_engine/util/lookups.h"

#include "runtime/movie.h"

#include <cmath>

namespace game_engine::Util {
namespace {

// A negative index means on top. It has to be caught before the cast, which would turn -1 into a
// huge unsigned index.
void addAt(runtime::DisplayObject& container, const std::shared_ptr<runtime::DisplayObject>& child, int index) {
    if (index < 0)
        container.addChild(child);
    else
        container.addChildAt(child, static_cast<std::size_t>(index));
}

void addBeside(runtime::DisplayObject& object, runtime::DisplayObject& reference, bool copyPosition, bool above) {
    runtime::DisplayObject* parent = reference.parent();
    if (parent == nullptr)
        return;
    // The parent may hold the last other reference, so without this pointer the removal below
    // could destroy the object.
    const auto kept = object.shared_from_this();
    // Taking the object out first keeps the index honest, as the removal can shift the reference
    // down. In [object, reference, other] the reference moves from 1 to 0, so "above" inserts at 1
    // and gives [reference, object, other].
    if (object.parent() == parent)
        parent->removeChild(object);
    parent->addChildAt(kept, parent->childIndex(reference) + (above ? 1 : 0));
    // Both objects now share a parent, so x and y carry over without conversion.
    if (copyPosition)
        setPos(object, reference);
}

void addBesideNested(const runtime::DisplayObject& ancestor, runtime::DisplayObject& object,
                     runtime::DisplayObject& descendant, bool copyPosition, bool above) {
    // The reference becomes the ancestor's direct child on the way to the descendant, or the
    // descendant itself when it is that child.
    if (runtime::DisplayObject* reference = findChildContaining(ancestor, descendant))
        addBeside(object, *reference, copyPosition, above);
}

/// Walks the clips of the two trees at the same places, as long as both have a clip there.
template <class Copy>
bool walkSame(const runtime::Clip& source, runtime::Clip& target, const Copy& copy) {
    // Only a class mismatch of the two top clips reaches the caller as false. The result of the
    // nested calls is dropped, so a mismatch further down just ends the walk in that branch, after
    // the pair itself has been copied.
    if (!(getClass(source) == getClass(target)))
        return false;
    for (std::size_t index = 0; index < source.childCount(); ++index) {
        const auto* from = dynamic_cast<const runtime::Clip*>(source.childAt(index));
        auto* to = index < target.childCount() ? dynamic_cast<runtime::Clip*>(target.childAt(index)) : nullptr;
        // Places are matched by index over all children, so a shape or a missing partner uses up
        // its index and is skipped. The top clips themselves are never passed to `copy`.
        if (from == nullptr || to == nullptr)
            continue;
        // Copying comes before descending, so the nested walk sees the children the target has
        // after the step, which matters when the step changes its frame.
        copy(*from, *to);
        walkSame(*from, *to, copy);
    }
    return true;
}

} // namespace

void remove(runtime::DisplayObject* object) {
    if (object != nullptr && object->parent() != nullptr)
        object->removeFromParent();
}

void relocate(runtime::DisplayObject& object, runtime::DisplayObject& newParent, int index,
              const std::function<void()>& beforeAdding) {
    runtime::Pose pose = object.pose();
    // Worked out while the object still hangs in its old parent, since its place on the stage
    // depends on that chain.
    pose.setMatrix(localizeMatrix(newParent, object));
    // The runtime takes no skew from code, so a skewed object keeps its own.
    for (const runtime::Property property : {runtime::Property::x, runtime::Property::y, runtime::Property::scaleX,
                                             runtime::Property::scaleY, runtime::Property::rotation})
        object.set(property, pose[property]);
    // The returned pointer keeps the object alive through `beforeAdding`. The index applies after
    // this removal, so within the same parent it counts the children without the object.
    const auto kept = object.removeFromParent();
    if (beforeAdding)
        beforeAdding();
    addAt(newParent, kept ? kept : object.shared_from_this(), index);
}

void setRot(runtime::DisplayObject& object, double degrees) {
    // Rounding down, not towards zero, brings negative angles into range: -90 gives floor(-0.25) =
    // -1 and so 270, while 720 gives 0.
    object.setRotation(degrees - 360 * std::floor(degrees / 360));
}

void addChildAtPos(runtime::DisplayObject& container, runtime::DisplayObject& child, runtime::Point position,
                   int index) {
    const auto kept = child.shared_from_this();
    child.moveTo(position);
    addAt(container, kept, index);
}

void addChildAtPosOf(runtime::DisplayObject& container, runtime::DisplayObject& child,
                     const runtime::DisplayObject& reference, int index, std::optional<runtime::Point> offset) {
    // The offset is in the reference's own space and is converted to the container's before the
    // child is placed.
    addChildAtPos(container, child, localizePoint(container, reference, offset.value_or(runtime::Point{})), index);
}

void addChildUnder(runtime::DisplayObject& object, runtime::DisplayObject& reference, bool copyPosition) {
    addBeside(object, reference, copyPosition, false);
}

void addChildAbove(runtime::DisplayObject& object, runtime::DisplayObject& reference, bool copyPosition) {
    addBeside(object, reference, copyPosition, true);
}

void addChildUnderNested(const runtime::DisplayObject& ancestor, runtime::DisplayObject& object,
                         runtime::DisplayObject& descendant, bool copyPosition) {
    addBesideNested(ancestor, object, descendant, copyPosition, false);
}

void addChildAboveNested(const runtime::DisplayObject& ancestor, runtime::DisplayObject& object,
                         runtime::DisplayObject& descendant, bool copyPosition) {
    addBesideNested(ancestor, object, descendant, copyPosition, true);
}

void removeChildren(runtime::DisplayObject& container) {
    // Removing at 0 until none are left avoids stepping over children as the indices shift. A
    // child that nobody else holds is destroyed here.
    while (container.childCount() > 0)
        container.removeChild(*container.childAt(0));
}

void replace(runtime::DisplayObject& oldObject, runtime::DisplayObject& newObject) {
    runtime::DisplayObject* parent = oldObject.parent();
    if (parent == nullptr)
        return;
    // Inserting first pushes the old object up by one: [a, old, b] becomes [a, new, old, b], and
    // the removal then leaves the new one at the old index.
    parent->addChildAt(newObject.shared_from_this(), parent->childIndex(oldObject));
    remove(&oldObject);
}

void copyInfo(runtime::DisplayObject& target, const runtime::DisplayObject& source) {
    for (const runtime::Property property : {runtime::Property::x, runtime::Property::y, runtime::Property::scaleX,
                                             runtime::Property::scaleY, runtime::Property::rotation})
        target.set(property, source.get(property));
}

bool clone(const runtime::Clip& source, runtime::Clip& target) {
    return walkSame(source, target, [](const runtime::Clip& from, runtime::Clip& to) { to.gotoAndStop(from.frame()); });
}

bool copyVisibilities(const runtime::Clip& source, runtime::Clip& target) {
    return walkSame(source, target,
                    [](const runtime::Clip& from, runtime::Clip& to) { to.setVisible(from.visible()); });
}

void applyBoundingBox(runtime::DisplayObject& clip, double alpha, std::uint32_t colour) {
    const runtime::Rect seen = detail::boundsInParent(clip);
    const double across = clip.scaleX();
    const double down = clip.scaleY();
    // Undoes the clip's position and scale, as the box becomes its child and gets both again. With
    // the clip at x 100 and scale 2, bounds from 110 and 40 wide give a box at 5, 20 wide.
    const runtime::Rect box{(seen.x - clip.x()) / across, (seen.y - clip.y()) / down, seen.width / across,
                            seen.height / down};
    // Clamping keeps the opacity within one byte: 0.5 gives 128, so red becomes 0x80FF0000. The
    // mask stops high bits in the colour from altering the opacity.
    const auto opacity = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    clip.addChild(std::make_shared<runtime::DisplayObject>(
        runtime::Fill{.box = box, .colour = (opacity << 24) | (colour & 0xFFFFFF)}));
}

std::shared_ptr<runtime::DisplayObject> createBitmapClone(const runtime::DisplayObject& object, runtime::Point position,
                                                          bool atCorner, bool mirror) {
    constexpr double enlargement = 1.284;
    runtime::Matrix toBitmap = object.stageMatrix();
    // Bitmap x is a*x + c*y + tx, so negating a and c flips the drawing left to right.
    if (mirror) {
        toBitmap.a = -toBitmap.a;
        toBitmap.c = -toBitmap.c;
        toBitmap.tx = -toBitmap.tx;
    }
    const runtime::Rect seen = object.bounds();
    const runtime::Point origin = object.toStage({});
    // Shifts the drawing so that the corner of the bounds falls on pixel 0, 0. Unmirrored, an
    // origin at stage x 100 with bounds from 80 gives tx 20.
    toBitmap.tx = origin.x - seen.x;
    toBitmap.ty = origin.y - seen.y;
    const runtime::Size size{static_cast<int>(seen.width), static_cast<int>(seen.height)};
    if (size.width < 1 || size.height < 1)
        return nullptr;
    // The zeroed pixels stay when the object has no movie or the drawing comes back in another
    // size, so the caller still gets an object of the expected size.
    runtime::Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height)};
    if (runtime::Movie* movie = object.movie())
        if (runtime::Bitmap drawn = movie->draw(object, toBitmap, size); drawn.size == size)
            bitmap = std::move(drawn);
    auto clone = std::make_shared<runtime::DisplayObject>(std::make_shared<const runtime::Bitmap>(std::move(bitmap)));
    clone->setScale(enlargement);
    clone->setSmoothing(true);
    // Half of the enlarged size: 100 by 50 pixels give 64.2 and 32.1.
    const runtime::Point half{size.width * enlargement / 2, size.height * enlargement / 2};
    clone->moveTo(atCorner ? position : position - half);
    return clone;
}

} // namespace game_engine::Util
