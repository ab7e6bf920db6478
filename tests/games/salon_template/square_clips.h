#pragma once

#include "salon_stand.h"

#include <array>

namespace salon::testing {

/// Hands out the cells of one screen, left to right and down, from the cell `next`.
struct Grid {
    Point origin;
    double cell = 62;
    int columns = 12;
    int next = 0;

    Point take() {
        const int column = next % columns;
        const int row = next / columns;
        const Point at{origin.x + column * cell, origin.y + row * cell};
        ++next;
        return at;
    }
};

/// Adds hand-made clips of small squares to a library, each waiting on its first frame as the salon's art does,
/// unless it plays by itself.
struct SquareClips {
    std::vector<ClipDefinition>& clips;
    /// Half a square's side.
    double half;

    std::size_t define(ClipDefinition definition, bool plays = false) {
        if (!plays && definition.frameCount > 1)
            definition.stops.insert(definition.stops.begin(), 1);
        clips.push_back(std::move(definition));
        return clips.size() - 1;
    }
    /// A clip of a square, with more children.
    std::size_t square(int frames, std::string className = {}, std::vector<Placement> children = {},
                       std::vector<Label> labels = {}, bool plays = false) {
        children.insert(children.begin(), picture("", {-half, -half, 2 * half, 2 * half}));
        return define({.className = std::move(className),
                       .frameCount = frames,
                       .labels = std::move(labels),
                       .placements = std::move(children)},
                      plays);
    }
    /// An unseen box the size of a square, around the point.
    Placement zone(std::string name, Point at, FrameSpan on = always) const {
        return area(std::move(name), {at.x - half, at.y - half, 2 * half, 2 * half}, on);
    }
    Placement zone(std::string name, Grid& grid, FrameSpan on = always) const {
        return zone(std::move(name), grid.take(), on);
    }
};

/// The clips of a hand-made library, the main timeline's place first.
struct OwnClips {
    std::vector<ClipDefinition> owned{{}};
};

/// Makes a hand-made library of a salon: every part that the code names a square in a cell of its own, so that a
/// press at a part's middle lands on it and boxes touch only where a test moves the tool.
struct SalonBuilder : OwnClips, SquareClips {
    explicit SalonBuilder(double half) : SquareClips{owned, half} {}

    /// A named square part in its own cell.
    Placement part(std::string name, Grid& grid, int frames = 4, FrameSpan on = always, std::string className = {},
                   std::vector<Placement> children = {}, std::vector<Label> labels = {}) {
        return clip(std::move(name), square(frames, std::move(className), std::move(children), std::move(labels)), on,
                    grid.take());
    }
    /// A part that plays by itself from its first frame wherever it is shown.
    Placement player(std::string name, int frames, std::string className, FrameSpan on) {
        return clip(std::move(name), square(frames, std::move(className), {}, {}, true), on);
    }
    /// What every screen past the loading shows: the wipe, the star burst, and the music and effects toggles,
    /// each with the child that a press on it names.
    std::vector<Placement> shellParts(FrameSpan screens, std::array<Point, 2> toggles,
                                      std::array<std::string, 2> toggleClasses = {}) {
        const auto toggle = [&](std::size_t which, std::string child) {
            return define({.className = toggleClasses.at(which),
                           .frameCount = 2,
                           .placements = {picture(std::move(child), {-half, -half, 2 * half, 2 * half})}});
        };
        return {clip("maskanim", define({.frameCount = 10}), screens),
                clip("starMc", define({.frameCount = 10}), screens),
                clip("snd_mc", toggle(0, "snd1_mc"), screens, toggles[0]),
                clip("snd_mc1", toggle(1, "snd1_mc1"), screens, toggles[1])};
    }
};

inline void append(std::vector<Placement>& to, std::vector<Placement> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace salon::testing
