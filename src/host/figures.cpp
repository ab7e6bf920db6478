/*
 * Works out the process's age from /proc and writes measurements to a file, flushing each line as
 * it is written. The constructor opens the file and fixes the age at the given instant; a line's
 * time is that age plus what the steady clock has run since. Without an open file the writers do
 * nothing.
 */
#include "host/figures.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>

#include <time.h>
#include <unistd.h>

namespace host {

double processAgeAt(Figures::Clock::time_point since) {
    std::ifstream stat("/proc/self/stat");
    std::ifstream uptime("/proc/uptime");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    double upSeconds = 0;
    uptime >> upSeconds;
    // The fields after the command's name, which is in brackets and may hold spaces; the start is the 20th.
    const std::size_t after = text.rfind(')');
    if (after == std::string::npos || upSeconds <= 0)
        return 0;
    std::istringstream fields(text.substr(after + 2));
    std::string field;
    for (int index = 0; index < 19 && fields >> field; ++index) {
    }
    double startTicks = 0;
    if (!(fields >> startTicks))
        return 0;
    // The start is counted in ticks since boot: up 1000 s with a start at tick 99950, at 100 ticks
    // a second, gives 500 ms. A `since` that lies 20 ms back leaves 480.
    const double ageNow = (upSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000;
    return std::max(0.0, ageNow - millisecondsSince(since));
}

Figures::Figures(Clock::time_point started) : started_(started) {
    const char* path = std::getenv("LARKSPIRE_FIGURES");
    if (path == nullptr || *path == '\0')
        return;
    file_.open(path);
    beforeStart_ = processAgeAt(started);
}

namespace {

// Counts the calling thread alone, so `frame` must keep to one thread for its differences to mean
// anything.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double Figures::now() const {
    return beforeStart_ + millisecondsSince(started_);
}

void Figures::frame(std::string_view kind, double workMs, double paintMs, long long pixels) {
    if (!on())
        return;
    const double cpu = threadCpuMs();
    file_ << now() << ' ' << kind << ' ' << workMs + pendingWork_ << ' ' << paintMs << ' ' << pixels << ' '
          << cpu - cpuBefore_ << '\n'
          << std::flush;
    pendingWork_ = 0;
    // Before the first line this was 0, so that line holds all the CPU time the thread had used.
    cpuBefore_ = cpu;
}

void Figures::shown(double ms) {
    if (on())
        file_ << now() << " show " << ms << '\n' << std::flush;
}

void Figures::loaded() {
    if (on())
        file_ << now() << " loaded\n" << std::flush;
}

} // namespace host
