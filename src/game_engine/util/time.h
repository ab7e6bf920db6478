#pragma once

#include "game_engine/util/text.h"

#include "runtime/services/application.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace game_engine::Util {

/// Holds the thread, and so the frame loop with every frame, event and timer, for that many milliseconds; returns at
/// once for 0 or less. Its one use is the pause between a fatal error's report and the end of the app, in which
/// nothing may run. It waits on the device's steady clock: the runtime's clock moves only between calls into game
/// code, so a wait on that would never end.
void sleep(std::int32_t milliseconds);

/// Seconds within the minute and sixtieths of a second (not hundredths), two digits each: 61.5 s is "01:30".
std::string timeToString(double milliseconds);
/// Minutes modulo 100 and seconds within the minute: 61.5 s is "01:01".
std::string timeToString2(double milliseconds);
/// Minutes, seconds and sixtieths: 61.5 s is "01:01:30".
std::string timeToString3(double milliseconds);

/// Writes one debug line: the wall-clock time in milliseconds since the Unix epoch, then the values, with single
/// blanks between.
template <class... Values>
void traceTimeStamp(runtime::Application& debug, const Values&... values) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    debug.debug(std::to_string(now.count()) + detail::blankJoined(values...));
}

} // namespace game_engine::Util
