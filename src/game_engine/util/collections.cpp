/*
 * Builds integer ranges and removes white space from text.
 */
#include "game_engine/util/collections.h"

#include <cctype>

namespace game_engine::Util {

std::vector<std::int32_t> getRangeInt(std::int32_t low, std::int32_t high) {
    std::vector<std::int32_t> range;
    // The 64-bit counter can pass the largest 32-bit `high`; a 32-bit one would overflow there
    // before the loop could end.
    for (std::int64_t number = low; number <= high; ++number)
        range.push_back(static_cast<std::int32_t>(number));
    return range;
}

std::string stripSpaces(std::string_view text) {
    std::string kept;
    // `std::isspace` is undefined for negative values, hence the unsigned cast.
    for (const char letter : text)
        if (std::isspace(static_cast<unsigned char>(letter)) == 0)
            kept += letter;
    return kept;
}

} // namespace game_engine::Util
