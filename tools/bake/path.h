#pragma once

#include "runtime/geometry.h"

#include <string_view>
#include <vector>

namespace bake {

/// An SVG path flattened to lines, to be walked along by length.
class Path {
public:
    /// Throws std::invalid_argument on a path that cannot be read.
    static Path parse(std::string_view data);

    double length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    /// `t` runs from 0 at the start to 1 at the end, by length.
    runtime::Point at(double t) const;
    /// The direction of travel at `t`, in degrees clockwise from the x axis.
    double angleAt(double t) const;

private:
    std::size_t segmentAt(double distance) const;

    std::vector<runtime::Point> points_;
    /// The length up to each point.
    std::vector<double> lengths_;
};

} // namespace bake
