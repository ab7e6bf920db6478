/*
 * Cuts a count of milliseconds into minutes, seconds and sixtieths and joins these as two-digit
 * fields with colons; apart from that, it can block the calling thread.
 */
#include "game_engine/util/time.h"

#include <cmath>
#include <thread>

namespace game_engine::Util {
namespace {

std::string twoDigits(double number) {
    std::string text = std::to_string(static_cast<long long>(number));
    return text.size() < 2 ? "0" + text : text;
}

double seconds(double milliseconds) {
    return std::fmod(std::floor(milliseconds / 1000), 60);
}

// Drops whole seconds first, then rounds down: 61500 leaves 500, which gives 30; the highest
// result is 59.
double sixtieths(double milliseconds) {
    return std::floor(std::fmod(milliseconds, 1000) * 60 / 1000);
}

// Wraps at 100 to stay within two digits: 6060000 is 101 minutes and gives 1.
double minutes(double milliseconds) {
    return std::fmod(std::floor(milliseconds / 60000), 100);
}

} // namespace

void sleep(std::int32_t milliseconds) {
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string timeToString(double milliseconds) {
    return twoDigits(seconds(milliseconds)) + ":" + twoDigits(sixtieths(milliseconds));
}

std::string timeToString2(double milliseconds) {
    return twoDigits(minutes(milliseconds)) + ":" + twoDigits(seconds(milliseconds));
}

std::string timeToString3(double milliseconds) {
    return twoDigits(minutes(milliseconds)) + ":" + timeToString(milliseconds);
}

} // namespace game_engine::Util
