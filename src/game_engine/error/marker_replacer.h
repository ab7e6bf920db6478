#pragma once

#include <string>
#include <vector>

namespace game_engine {

/// Fills the markers of a template, left to right, with the values in turn. The marker is a regular expression;
/// markers beyond the values stay as they are, and values beyond the markers are ignored.
class MarkerReplacer {
public:
    explicit MarkerReplacer(std::string marker = {}) : _marker(marker.empty() ? DEFAULT_MARKER : std::move(marker)) {}

    std::string replace(const std::string& text, const std::vector<std::string>& values);

private:
    static constexpr const char* DEFAULT_MARKER = "%";

    std::string _marker;
    std::size_t _counter = 0;
};

} // namespace game_engine
