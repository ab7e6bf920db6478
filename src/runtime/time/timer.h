#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace runtime {

/// Time as the runtime counts it, in milliseconds from the start of the player. It moves only when the host
/// advances it.
using Duration = std::chrono::duration<double, std::milli>;

/// Timelines tick this many times a second.
inline constexpr int ticksPerSecond = 24;
inline constexpr Duration tickLength{1000.0 / ticksPerSecond};

/// A one-shot delay or a repeating timer. It belongs to the movie that made it and is dropped with it.
class Timer {
public:
    /// `repeats` 0 fires until cancelled.
    Timer(Duration due, Duration period, int repeats, std::function<void()> action)
        : due_(due), period_(period), repeats_(repeats), action_(std::move(action)) {}

    void cancel() { cancelled_ = true; }
    /// Whether it will fire again.
    bool pending() const { return !cancelled_ && (repeats_ == 0 || fired_ < repeats_); }
    int fired() const { return fired_; }
    Duration due() const { return due_; }

    /// For the player: fires once and works out when it is due next.
    void fire();

private:
    Duration due_;
    Duration period_;
    int repeats_;
    int fired_ = 0;
    bool cancelled_ = false;
    std::function<void()> action_;
};

} // namespace runtime
