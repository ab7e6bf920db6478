#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

namespace host {

/// Wakes at every tick of the games' clock (24 a second) and hands over the time that has run, in whole
/// milliseconds. While it is held it stands still, and the time it stood still is never handed over.
class FrameLoop {
public:
    static constexpr int ticksPerSecond = 24;

    using Advance = std::function<void(std::int64_t milliseconds)>;

    explicit FrameLoop(Advance advance);

    void start();
    /// The games' time: real time since `start`, less the time held.
    std::int64_t now() const;

    /// Holds the loop as long as it lives. Holds nest.
    class Hold {
    public:
        explicit Hold(FrameLoop& loop);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        FrameLoop& loop_;
    };

    bool held() const { return holds_ > 0; }

    /// Runs game code from Qt's event loop: at once, or, while the loop is held, once it is let go, since Qt keeps
    /// delivering inside a dialog's own loop. Call it from the event loop, not from game code.
    void whenRunning(std::function<void()> job);

private:
    void wake();
    void scheduleNext();
    std::int64_t realNow() const;

    Advance advance_;
    QElapsedTimer clock_;
    QTimer timer_;
    std::int64_t handedOver_ = 0;
    std::int64_t heldTime_ = 0;
    std::int64_t heldSince_ = 0;
    int holds_ = 0;
    std::vector<std::function<void()>> deferred_;
};

} // namespace host
