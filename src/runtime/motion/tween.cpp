#include "runtime/motion/tween.h"

#include <algorithm>
#include <cmath>

namespace runtime {

Tween::Tween(DisplayObject& target, TweenSpec spec, Duration start)
    : target_(target), spec_(std::move(spec)), start_(start), from_(spec_.from.value_or(target.get(spec_.property))) {
    target.set(spec_.property, from_);
}

void Tween::update(Duration now) {
    DisplayObject* target = target_.get();
    if (!running_ || target == nullptr) {
        running_ = false;
        return;
    }
    const double share = spec_.duration.count() > 0 ? (now - start_) / spec_.duration : 1;
    target->set(spec_.property, std::lerp(from_, spec_.to, eased(spec_.ease, share)));
    if (share >= 1) {
        target->set(spec_.property, spec_.to);
        running_ = false;
        if (spec_.done)
            spec_.done();
    }
}

} // namespace runtime
