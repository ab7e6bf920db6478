/*
 * Turns the text record of an app's frames into figures. The parsed lines feed two routes: they
 * are folded into frames whose costs are then summarised, or scanned directly for a moment or a
 * rate. Nothing is shared between the functions but the vectors passed along. The scans go through
 * the lines in the order given and compare their times, so they count on a record in order of
 * time.
 */
#include "bench/record.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bench {

// A file that cannot be opened gives an empty record, as the first getline fails.
std::vector<Line> readRecord(const std::filesystem::path& file) {
    std::vector<Line> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        Line line;
        if (!(words >> line.at >> line.kind))
            continue;
        if (line.kind == "loaded") {
            lines.push_back(line);
            continue;
        }
        if (line.kind == "show")
            words >> line.show;
        else
            words >> line.work >> line.paint >> line.pixels >> line.cpu;
        // A missing or unreadable figure has failed the stream, so a line cut short is dropped
        // whole.
        if (words)
            lines.push_back(line);
    }
    return lines;
}

std::vector<Frame> framesOf(const std::vector<Line>& lines) {
    std::vector<Frame> frames;
    for (const Line& line : lines) {
        if (line.kind == "show") {
            // Work 3 and paint 2 followed by a show of 4 make one frame of cost 9. A show before
            // the first frame has nothing to be added to and is dropped.
            if (!frames.empty())
                frames.back().cost += line.show;
            continue;
        }
        if (line.kind == "loaded")
            continue;
        frames.push_back({line.at, line.kind, line.work + line.paint, line.cpu, line.pixels});
    }
    return frames;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // With an even count this is the upper of the two middle values: of 1, 2, 3, 4 it gives 3.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

Spread spreadOf(const std::vector<Frame>& frames, bool cpu) {
    Spread spread;
    if (frames.empty())
        return spread;
    std::vector<double> costs;
    for (const Frame& frame : frames) {
        const double cost = cpu ? frame.cpu : frame.cost;
        costs.push_back(cost);
        // Of equal worst costs the earliest is kept.
        if (cost > spread.worst) {
            spread.worst = cost;
            spread.worstAt = frame.at;
            spread.worstKind = frame.kind;
        }
    }
    std::sort(costs.begin(), costs.end());
    spread.count = costs.size();
    spread.median = costs[costs.size() / 2];
    // Nearest rank, less one for the index: 50 costs give ceil(49.5) = 50, so index 49, the
    // largest.
    spread.p99 = costs[std::min(costs.size() - 1, static_cast<std::size_t>(std::ceil(0.99 * costs.size())) - 1)];
    return spread;
}

std::optional<double> settledAt(const std::vector<Line>& lines, double from, double quiet) {
    std::optional<double> lastShow;
    for (const Line& line : lines) {
        if (line.at < from)
            continue;
        // Any line can end the quiet, not just a show. Shows at 100 and 300 and a line at 800 give
        // 300; a record that stops sooner gives nothing.
        if (lastShow && line.at - *lastShow >= quiet)
            return lastShow;
        if (line.kind == "show")
            lastShow = line.at;
    }
    return std::nullopt;
}

std::optional<double> pressToPicture(const std::vector<Line>& lines, double from) {
    std::optional<double> pressed;
    bool loaded = false;
    bool painted = false;
    for (const Line& line : lines) {
        if (line.at < from)
            continue;
        if (!pressed) {
            // Starts the measure before the press was handled: at 1000 with work 5 and paint 3 it
            // is 992.
            if (line.kind == "down")
                pressed = line.at - line.work - line.paint;
        } else if (!loaded) {
            // Each line moves the search on by one stage at most: press, load, paint, show.
            loaded = line.kind == "loaded";
        } else if (painted && line.kind == "show") {
            return line.at - *pressed;
        } else if (line.kind != "show" && line.pixels > 0) {
            painted = true;
        }
    }
    return std::nullopt;
}

double paintsPerSecond(const std::vector<Line>& lines, double from, double to) {
    const auto count = std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
        return line.kind != "show" && line.at >= from && line.at < to && line.pixels > 0;
    });
    // The end time is excluded, so adjoining spans count no paint twice. 30 paints from 1000 to
    // 3000 make 15.
    return to > from ? static_cast<double>(count) * 1000 / (to - from) : 0;
}

} // namespace bench
