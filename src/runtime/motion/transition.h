#pragma once

#include "runtime/display/display_object.h"
#include "runtime/time/timer.h"

namespace runtime {

enum class TransitionKind : std::uint8_t {
    /// Grows from nothing, or shrinks to nothing, about the object's origin.
    zoom,
    /// Comes from, or goes to, a point of the stage: `from` in a three by three grid, 1 top left to 9 bottom right.
    fly,
    fade,
    /// Comes in through a burst of light, or goes out into one.
    photo,
};

enum class Direction : std::uint8_t { in, out };

struct Transition {
    TransitionKind kind = TransitionKind::fade;
    /// In shows the object at its start; out hides it at its end.
    Direction direction = Direction::in;
    Duration duration{1000};
    Ease ease = Ease::strongOut;
    /// For fly: 1 to 9, 5 being the middle.
    int from = 4;
    /// Runs at the end.
    std::function<void()> done;
};

/// Transitions of one object. Different kinds combine; a new one takes over from a running one of its kind.
/// However they overlap, the object ends at the place, scale and alpha it had when the first one that moves them
/// began. Zoom moves the scales, fly the place, fade and photo the alpha; a tween of anything else runs alongside.
class Transitions {
public:
    explicit Transitions(DisplayObject& target) : target_(target) {}

    DisplayObject* target() const { return target_.get(); }
    void start(Transition transition, Duration now);
    bool running() const { return !running_.empty(); }
    /// For the player: shows the state at the time given, ending what is due.
    void update(Duration now);

private:
    bool holds(Property property) const;

    struct Running {
        Transition transition;
        Duration start;
        /// Where a flight comes from or goes to, in the parent's units.
        Point away;
    };

    Ref<DisplayObject> target_;
    /// Where each property that a transition moves is at rest.
    Pose rest_;
    std::vector<Running> running_;
};

} // namespace runtime
