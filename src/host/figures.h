#pragma once

#include <chrono>
#include <fstream>
#include <string_view>

namespace host {

/// A record of what each frame cost, for measuring the app from outside: one line a frame, written only when
/// `LARKSPIRE_FIGURES` names a file. Times are milliseconds since the process started.
///
///     T tick|down|move|up|key WORK PAINT PIXELS CPU
///                                 game code, then the renderer's paint, and what it changed; and the time that the
///                                 games' thread ran since the last such line, which is less on a busy machine
///     T show MS                                   the window drew the changed pixels to the screen
///     T loaded                                    a movie was loaded, and is about to be built
///
/// Work that runs outside a frame (answers of loads, which build a new screen) is counted into the next frame.
class Figures {
public:
    using Clock = std::chrono::steady_clock;

    explicit Figures(Clock::time_point started);

    bool on() const { return file_.is_open(); }
    void outside(double workMs) { pendingWork_ += workMs; }
    void frame(std::string_view kind, double workMs, double paintMs, long long pixels);
    void shown(double ms);
    void loaded();

private:
    double now() const;

    Clock::time_point started_;
    double beforeStart_ = 0;
    double pendingWork_ = 0;
    double cpuBefore_ = 0;
    std::ofstream file_;
};

/// Milliseconds from `then` to now.
inline double millisecondsSince(Figures::Clock::time_point then) {
    return std::chrono::duration<double, std::milli>(Figures::Clock::now() - then).count();
}

/// How long the process had run before `since`, from the kernel's record of its start; 0 where that is unknown.
double processAgeAt(Figures::Clock::time_point since);

} // namespace host
