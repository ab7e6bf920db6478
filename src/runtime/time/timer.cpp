#include "runtime/time/timer.h"

namespace runtime {

void Timer::fire() {
    ++fired_;
    due_ += period_;
    // The action may cancel or drop the timer; it runs last, on a copy.
    const auto action = action_;
    action();
}

} // namespace runtime
