/*
 * Wraps the movie's transitions and tweens in short calls that differ only in kind, direction and
 * duration. Each call hands its request to the movie that the object belongs to and returns, so
 * the motion itself runs later, under the movie. The object must therefore already be in a movie.
 */
#include "salon_template/motion.h"

#include "runtime/movie.h"

namespace salon {
namespace {

using runtime::Direction;
using runtime::TransitionKind;

void start(runtime::DisplayObject& object, runtime::Transition transition) {
    object.movie()->transition(object, std::move(transition));
}

} // namespace

void zoomIn(runtime::DisplayObject& object, Duration time) {
    start(object, {.kind = TransitionKind::zoom, .direction = Direction::in, .duration = time});
}

void zoomOut(runtime::DisplayObject& object, Duration time) {
    start(object, {.kind = TransitionKind::zoom, .direction = Direction::out, .duration = time});
}

void flyIn(runtime::DisplayObject& object, GridPoint from, Duration time) {
    start(object, {.kind = TransitionKind::fly, .direction = Direction::in, .duration = time, .from = from});
}

// The grid point travels in the same `from` field as for a fly in; with the direction out it is
// the place the object leaves for.
void flyOut(runtime::DisplayObject& object, GridPoint to, Duration time) {
    start(object, {.kind = TransitionKind::fly, .direction = Direction::out, .duration = time, .from = to});
}

void fadeIn(runtime::DisplayObject& object, Duration time) {
    start(object, {.kind = TransitionKind::fade, .direction = Direction::in, .duration = time});
}

void fadeOut(runtime::DisplayObject& object, Duration time) {
    start(object, {.kind = TransitionKind::fade, .direction = Direction::out, .duration = time});
}

void photoIn(runtime::DisplayObject& object, Duration time) {
    start(object, {.kind = TransitionKind::photo, .direction = Direction::in, .duration = time});
}

void slideTo(runtime::DisplayObject& object, double x, Duration time) {
    tweenTo(object, runtime::Property::x, x, time);
}

// The value is where the property ends, not a distance: sliding to 300 from 100 moves by 200.
void tweenTo(runtime::DisplayObject& object, runtime::Property property, double to, Duration time) {
    object.movie()->tween(object, {.property = property, .to = to, .duration = time, .ease = runtime::Ease::strongOut});
}

} // namespace salon
