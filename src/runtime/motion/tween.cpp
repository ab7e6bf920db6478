/*
 * Moves one property of an object from a start value to an end value, until it arrives or the
 * object is gone.
 */
#include "runtime/motion/tween.h"

#include <algorithm>
#include <cmath>

namespace runtime {

Tween::Tween(DisplayObject& target, TweenOptions options, Duration start)
    : target_(target), options_(std::move(options)), start_(start),
      from_(options_.from.value_or(target.get(options_.property))) {
    target.set(options_.property, from_);
}

void Tween::update(Duration now) {
    const auto target = target_.lock();
    if (!running_ || target == nullptr) {
        running_ = false;
        return;
    }
    const double share = options_.duration.count() > 0 ? (now - start_) / options_.duration : 1;
    target->set(options_.property, std::lerp(from_, options_.to, eased(options_.ease, share)));
    if (share >= 1) {
        // A late step overshoots: 1000 ms updated at 1016 gives a share of 1.016, so the end is
        // set outright.
        target->set(options_.property, options_.to);
        running_ = false;
        if (options_.done)
            options_.done();
    }
}

} // namespace runtime
