#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// One line of the app's record of its frames (see `host::Figures`).
struct Line {
    double at = 0;
    std::string kind;
    double work = 0;
    double paint = 0;
    long long pixels = 0;
    /// The games' thread's own time since the line before.
    double cpu = 0;
    /// For a line of kind "show": how long the window took to draw.
    double show = 0;
};

std::vector<Line> readRecord(const std::filesystem::path& file);

/// A frame as the screen saw it: the game code and the paint of a tick or an input, and the window's drawing of what
/// that paint changed (one drawing may show several paints; it is counted to the last).
struct Frame {
    double at = 0;
    std::string kind;
    double cost = 0;
    double cpu = 0;
    long long pixels = 0;
};

std::vector<Frame> framesOf(const std::vector<Line>& lines);

struct Spread {
    std::size_t count = 0;
    double median = 0;
    double p99 = 0;
    double worst = 0;
    /// When the worst came, and what it was.
    double worstAt = 0;
    std::string worstKind;
};

/// Of the frames' costs, or of the games' thread's own time in them.
Spread spreadOf(const std::vector<Frame>& frames, bool cpu = false);
double median(std::vector<double> values);

/// When the menu was first on the screen whole: the window's drawing that followed the last paint of the first
/// screen to settle (nothing drawn for `quiet` ms after it).
std::optional<double> settledAt(const std::vector<Line>& lines, double from = 0, double quiet = 500);

/// From the first press after `from` to the end of the window's drawing of the first paint after the next movie
/// loaded: the first picture of the game that the press opened.
std::optional<double> pressToPicture(const std::vector<Line>& lines, double from);

/// Paints that changed any pixel, a second, between the two times.
double paintsPerSecond(const std::vector<Line>& lines, double from, double to);

} // namespace bench
