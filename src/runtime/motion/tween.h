#pragma once

#include "runtime/display/display_object.h"
#include "runtime/time/timer.h"

namespace runtime {

struct TweenOptions {
    Property property = Property::x;
    double to = 0;
    Duration duration{1000};
    Ease ease = Ease::linear;
    /// Where it starts; the property's present value when left out.
    std::optional<double> from;
    /// Runs once the end value is set.
    std::function<void()> done;
};

/// A property moved over time, a step each tick. A new tween of the same property of the same object replaces it.
/// What a tween sets counts as set by code.
class Tween {
public:
    Tween(DisplayObject& target, TweenOptions options, Duration start);

    DisplayObject* target() const { return target_.get(); }
    Property property() const { return options_.property; }
    bool running() const { return running_; }
    /// Leaves the property where it is now.
    void stop() { running_ = false; }

    /// For the player: sets the value for the time given; at or past the end, sets the end value and finishes.
    void update(Duration now);

private:
    Ref<DisplayObject> target_;
    TweenOptions options_;
    Duration start_;
    double from_;
    bool running_ = true;
};

} // namespace runtime
