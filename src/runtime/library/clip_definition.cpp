/*
 * Finds a track's value at a frame by easing between the keys around it, and tells whether a
 * placement stands on a frame.
 */
#include "runtime/library/clip_definition.h"

#include <algorithm>
#include <cmath>

namespace runtime {

double Track::valueAt(int frame) const {
    // The first key strictly after the frame, so the divisor below is never zero.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    const double share = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, eased(next->ease, share));
}

bool Placement::standsOn(int frame) const {
    return std::ranges::any_of(spans, [frame](FrameSpan span) { return span.first <= frame && frame <= span.last; });
}

} // namespace runtime
