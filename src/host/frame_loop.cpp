/*
 * Drives the games from a single-shot timer that is set anew after each wake. `wake` hands over
 * the games' time less what was handed over before, so a late wake loses nothing. A hold stops the
 * timer; when the last one ends, it sets the timer again and queues the deferred jobs.
 */
#include "host/frame_loop.h"

#include <utility>

namespace host {

FrameLoop::FrameLoop(Advance advance) : advance_(std::move(advance)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void FrameLoop::start() {
    clock_.start();
    handedOver_ = heldTime_ = 0;
    scheduleNext();
}

std::int64_t FrameLoop::realNow() const {
    return clock_.isValid() ? clock_.elapsed() : 0;
}

// Stands still during a hold, as both terms grow alike: held from 1000 with 200 held earlier, it
// stays at 800.
std::int64_t FrameLoop::now() const {
    return realNow() - heldTime_ - (held() ? realNow() - heldSince_ : 0);
}

void FrameLoop::wake() {
    if (held())
        return;
    const std::int64_t time = now();
    if (time > handedOver_) {
        const std::int64_t step = time - handedOver_;
        handedOver_ = time;
        advance_(step);
    }
    scheduleNext();
}

void FrameLoop::scheduleNext() {
    if (held() || !clock_.isValid())
        return;
    // Wake just past the next tick, so that every wake finds one due.
    const std::int64_t time = now();
    // At 100 ms, 2 ticks have passed and the 3rd is at 125, so the wake is set for 126, in 26 ms.
    // The last 1 makes up for the division rounding down.
    const std::int64_t nextTick = (time * ticksPerSecond / 1000 + 1) * 1000 / ticksPerSecond + 1;
    timer_.start(static_cast<int>(nextTick - time));
}

void FrameLoop::whenRunning(std::function<void()> job) {
    if (held())
        deferred_.push_back(std::move(job));
    else
        job();
}

FrameLoop::Hold::Hold(FrameLoop& loop) : loop_(loop) {
    if (loop_.holds_++ == 0) {
        loop_.heldSince_ = loop_.realNow();
        loop_.timer_.stop();
    }
}

FrameLoop::Hold::~Hold() {
    if (--loop_.holds_ == 0) {
        // Must come before `scheduleNext`, which reckons from `now()`.
        loop_.heldTime_ += loop_.realNow() - loop_.heldSince_;
        loop_.scheduleNext();
        // The hold ends inside the game code that took it: what waited runs later, from the event loop.
        for (std::function<void()>& job : std::exchange(loop_.deferred_, {}))
            QMetaObject::invokeMethod(
                &loop_.timer_, [&loop = loop_, job = std::move(job)] { loop.whenRunning(job); }, Qt::QueuedConnection);
    }
}

} // namespace host
