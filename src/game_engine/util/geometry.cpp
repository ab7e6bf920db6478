/*
 * Converts points, rotations, matrices and bounds between an object's own space, its parent's and
 * the stage's. Bounds come from one recursive walk that carries a matrix down the tree, and the
 * corner and centre functions build on the result in the parent's space. The local variants then
 * take that point back through the object's inverse matrix.
 */
#include "game_engine/util/geometry.h"

#include "runtime/display/stage.h"
#include "runtime/movie.h"
#include "runtime/player.h"

namespace game_engine::Util {
namespace {

// `toSpace` leads from this object's own space to the wanted one. Each child's matrix is put
// before it, so a grandchild's box goes through child and object in turn. An object without
// content adds nothing, but its children are still walked.
void collectBounds(const runtime::DisplayObject& object, const runtime::Matrix& toSpace, runtime::Rect& box) {
    if (const auto own = object.contentBounds())
        box = box.united(toSpace.map(*own));
    for (const auto& child : object.children())
        collectBounds(*child, child->matrix().then(toSpace), box);
}

runtime::Rect boundsThrough(const runtime::DisplayObject& object, const runtime::Matrix& toSpace) {
    runtime::Rect box;
    collectBounds(object, toSpace, box);
    return box;
}

// A matrix without an inverse, such as one with a scale of 0, gives the default point.
runtime::Point fromParentSpace(const runtime::DisplayObject& object, runtime::Point point) {
    const auto inverse = object.matrix().inverted();
    return inverse ? inverse->map(point) : runtime::Point{};
}

} // namespace

runtime::Rect detail::boundsInParent(const runtime::DisplayObject& object) {
    return boundsThrough(object, object.matrix());
}

runtime::Matrix localizeMatrix(const runtime::DisplayObject& target, const runtime::DisplayObject& object) {
    const auto fromStage = target.stageMatrix().inverted();
    // Goes from the object to the stage, then from the stage into the target. If the target's
    // matrix has no inverse, the result stays in stage space.
    runtime::Matrix result = fromStage ? object.stageMatrix().then(*fromStage) : object.stageMatrix();
    if (target.cached() || object.cached()) {
        const runtime::Point origin = localizePoint(target, object);
        result.tx = origin.x;
        result.ty = origin.y;
    }
    return result;
}

runtime::Point localizePoint(const runtime::DisplayObject& target, const runtime::DisplayObject& source,
                             runtime::Point point) {
    return target.toLocal(source.toStage(point));
}

double localizeRotation(const runtime::DisplayObject& target, const runtime::DisplayObject& source, double rotation) {
    // With 10 given, a source at 30 and a target at 50 in global terms, the result is -10; it is
    // not brought into any range.
    return rotation + globalRotation(source) - globalRotation(target);
}

double globalRotation(const runtime::DisplayObject& object) {
    double sum = 0;
    for (const runtime::DisplayObject* each = &object; each != nullptr; each = each->parent())
        sum += each->rotation();
    return sum;
}

runtime::Rect bounds(const runtime::DisplayObject& object, bool /*withStrokes*/) {
    // The object's own matrix is left out, which keeps the box in its own space.
    return boundsThrough(object, {});
}

runtime::Point getUpperLeftCorner(const runtime::DisplayObject& object) {
    const runtime::Rect box = detail::boundsInParent(object);
    return {box.x, box.y};
}

runtime::Point getLocalUpperLeftCorner(const runtime::DisplayObject& object) {
    return fromParentSpace(object, getUpperLeftCorner(object));
}

runtime::Point getCenter(const runtime::DisplayObject& clip) {
    return detail::boundsInParent(clip).centre();
}

runtime::Point getLocalCenter(const runtime::DisplayObject& clip) {
    return fromParentSpace(clip, getCenter(clip));
}

runtime::Point getGlobalPoint(const runtime::DisplayObject& object, runtime::Point point) {
    return object.toStage(point);
}

runtime::Point getGlobalCenter(const runtime::DisplayObject& clip) {
    const runtime::Point centre = getCenter(clip);
    // The centre is in the parent's space, so the parent and not the clip must convert it; using
    // the clip would apply its matrix twice.
    return clip.parent() != nullptr ? clip.parent()->toStage(centre) : centre;
}

runtime::Rect globalRectToLocalRect(const runtime::DisplayObject& clip, const runtime::Rect& global) {
    // If the global corner falls at (50, 40) in the clip and the clip's own corner is (10, 5), the
    // result starts at (40, 35). Width and height are copied without scaling.
    const runtime::Point corner = clip.toLocal({global.x, global.y}) - getLocalUpperLeftCorner(clip);
    return {corner.x, corner.y, global.width, global.height};
}

runtime::Point getMouseStage(const runtime::DisplayObject& clip) {
    if (const runtime::Stage* stage = clip.stage())
        return stage->player().pointer();
    // An object off the stage may still belong to a movie, whose player knows the pointer too.
    if (const runtime::Movie* movie = clip.movie())
        return movie->player().pointer();
    return {};
}

// Unlike the rotations above, the angle is in radians: (1, 0) turned by pi / 2 becomes about (0,
// 1).
void rotateXY(runtime::Point& xy, double angle) {
    const runtime::Point old = xy;
    xy = {std::cos(angle) * old.x - std::sin(angle) * old.y, std::sin(angle) * old.x + std::cos(angle) * old.y};
}

} // namespace game_engine::Util
