/*
 * Copies the template into a new string, so a marker inside a filled-in value is not replaced in
 * turn.
 */
#include "game_engine/error/marker_replacer.h"

#include <regex>

namespace game_engine {

std::string MarkerReplacer::replace(const std::string& text, const std::vector<std::string>& values) {
    // Each call starts again at the first value, so one replacer can fill several templates.
    _counter = 0;
    const std::regex marker(_marker);
    std::string filled;
    auto rest = text.cbegin();
    for (std::sregex_iterator match(text.cbegin(), text.cend(), marker), end; match != end; ++match) {
        const auto& found = (*match)[0];
        filled.append(rest, found.first);
        filled += _counter < values.size() ? values[_counter++] : found.str();
        rest = found.second;
    }
    filled.append(rest, text.cend());
    return filled;
}

} // namespace game_engine
