/*
 * Turns SVG path data into a list of points and answers where a given share of the path's length
 * lies and which way the path runs there. A reader splits the text into commands, numbers and
 * flags, and a flattener walks them, replacing curves and arcs by short straight lines. Parsing
 * then stores the running length at each point. Position and angle both find their segment through
 * those lengths, so equal steps of t cover equal distances along the flattened path, however
 * unevenly the points are spaced.
 */
#include "path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

using runtime::Point;

// Each curve or arc becomes this many straight pieces, whatever its size.
constexpr int curveSteps = 24;

// A cursor over the path text. It does not own the text, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view data) : data_(data) {}

    bool atEnd() {
        skipSeparators();
        return position_ >= data_.size();
    }
    // Only looks ahead and reads nothing but separators; the flattener uses it to tell a repeated
    // command from a new one.
    bool nextIsNumber() {
        skipSeparators();
        if (position_ >= data_.size())
            return false;
        const char c = data_[position_];
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '+' || c == '.';
    }
    // Must not be called at the end of the data, as it reads a character without checking; run()
    // tests atEnd() first.
    char command() {
        skipSeparators();
        const char c = data_[position_++];
        if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) == std::string_view::npos)
            throw std::invalid_argument(std::string("unknown path command ") + c);
        return c;
    }
    double number() {
        skipSeparators();
        double value = 0;
        const char* first = data_.data() + position_;
        // SVG allows a leading plus, but std::from_chars does not accept one.
        if (position_ < data_.size() && data_[position_] == '+')
            ++first;
        // Stops at the first character that cannot belong to the number, so "10-5" gives 10 and
        // then -5, and "1.5.5" gives 1.5 and then .5.
        const auto [end, error] = std::from_chars(first, data_.data() + data_.size(), value);
        if (error != std::errc())
            throw std::invalid_argument("a number is missing in a path");
        position_ = static_cast<std::size_t>(end - data_.data());
        return value;
    }
    /// Arc flags may be written without separators.
    bool flag() {
        skipSeparators();
        // Takes exactly one character: in "0110" the first two are the flags 0 and 1, and the
        // number that follows is 10. Reading flags with number() would swallow all four.
        if (position_ >= data_.size() || (data_[position_] != '0' && data_[position_] != '1'))
            throw std::invalid_argument("an arc flag is missing in a path");
        return data_[position_++] == '1';
    }

private:
    void skipSeparators() {
        while (position_ < data_.size() &&
               (std::isspace(static_cast<unsigned char>(data_[position_])) != 0 || data_[position_] == ','))
            ++position_;
    }

    std::string_view data_;
    std::size_t position_ = 0;
};

// The point at t on a cubic Bézier curve. The weights add up to 1; at t = 0.5 they are 1/8, 3/8,
// 3/8 and 1/8.
Point cubic(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// The angle from u to v in radians, with the sign of their cross product: from (1, 0) to (0, 1) it
// is plus a quarter turn. Rounding can put the cosine just past 1, where acos has no result, hence
// the clamp.
double angleBetween(Point u, Point v) {
    const double sign = u.x * v.y - u.y * v.x < 0 ? -1 : 1;
    const double cosine = (u.x * v.x + u.y * v.y) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
    return sign * std::acos(std::clamp(cosine, -1.0, 1.0));
}

/// Walks the commands, keeping the pen and the last control point.
class Flattener {
public:
    std::vector<Point> run(std::string_view data) {
        Reader reader(data);
        char command = 0;
        while (!reader.atEnd()) {
            // A number where a command could stand repeats the last command, so "L 1 1 2 2" draws
            // two lines.
            if (!reader.nextIsNumber())
                command = reader.command();
            else if (command == 0)
                throw std::invalid_argument("a path starts with a number");
            step(reader, command);
            // Further pairs after a move are lines: "M 0 0 10 0" moves to the origin and then
            // draws to (10, 0). The case is kept, so a relative move is followed by relative
            // lines.
            if (command == 'M')
                command = 'L';
            if (command == 'm')
                command = 'l';
        }
        // Hands the points over and leaves this object without them, so a Flattener serves for one
        // run.
        return std::move(points_);
    }

private:
    Point read(Reader& reader, bool relative) {
        // x and y are read in separate statements because each call advances the reader.
        const double x = reader.number();
        const double y = reader.number();
        return relative ? pen_ + Point{x, y} : Point{x, y};
    }

    void lineTo(Point to) {
        points_.push_back(to);
        pen_ = to;
        // With the control point on the pen, its reflection is the pen as well, so a smooth curve
        // after a line starts without a bend of its own.
        control_ = to;
    }

    void cubicTo(Point c1, Point c2, Point to) {
        // Starts at 1 because the pen's position is already in the list; the last step has t = 1
        // and lands on the end point. The pen must stay where it is until the loop is done.
        for (int i = 1; i <= curveSteps; ++i)
            points_.push_back(cubic(pen_, c1, c2, to, static_cast<double>(i) / curveSteps));
        pen_ = to;
        control_ = c2;
    }

    void quadTo(Point c, Point to) {
        const Point from = pen_;
        // Writes the quadratic curve as an equal cubic one, each control point two thirds of the
        // way to c. On one axis, from 0 over 3 to 6, they are 2 and 4.
        cubicTo(from + (c - from) * (2.0 / 3), to + (c - to) * (2.0 / 3), to);
        // Replaces the cubic control point that cubicTo() has just stored, since a following T
        // must reflect the quadratic one.
        control_ = c;
    }

    void arcTo(Reader& reader, bool relative);

    void step(Reader& reader, char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        // The last control point mirrored through the pen, worked out before a command moves
        // either: pen (10, 0) and control (8, 3) give (12, -3). S and T use it.
        const Point reflected = pen_ * 2 - control_;
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M':
            start_ = read(reader, relative);
            points_.push_back(start_);
            // Remembering the start lets Z return to it.
            pen_ = control_ = start_;
            break;
        case 'L':
            lineTo(read(reader, relative));
            break;
        case 'H':
            lineTo({reader.number() + (relative ? pen_.x : 0), pen_.y});
            break;
        case 'V':
            lineTo({pen_.x, reader.number() + (relative ? pen_.y : 0)});
            break;
        case 'C': {
            // The pen does not move until cubicTo(), so all three points of a relative curve are
            // measured from the same place.
            const Point c1 = read(reader, relative);
            const Point c2 = read(reader, relative);
            cubicTo(c1, c2, read(reader, relative));
            break;
        }
        case 'S': {
            const Point c2 = read(reader, relative);
            cubicTo(reflected, c2, read(reader, relative));
            break;
        }
        case 'Q': {
            const Point c = read(reader, relative);
            quadTo(c, read(reader, relative));
            break;
        }
        case 'T':
            quadTo(reflected, read(reader, relative));
            break;
        case 'A':
            arcTo(reader, relative);
            break;
        case 'Z':
            // Closing adds a segment of no length when the pen is already at the start.
            lineTo(start_);
            break;
        }
    }

    std::vector<Point> points_;
    Point pen_;
    Point control_;
    Point start_;
};

// SVG gives an arc by its end points, so the centre and the angles have to be found first. The
// work is done in axes turned by phi, with the origin halfway between the end points, and the
// results are turned back.
void Flattener::arcTo(Reader& reader, bool relative) {
    double rx = std::abs(reader.number());
    double ry = std::abs(reader.number());
    const double phi = reader.number() * std::numbers::pi / 180;
    const bool large = reader.flag();
    const bool sweep = reader.flag();
    const Point to = read(reader, relative);
    // An ellipse with a zero radius is no ellipse; SVG draws a straight line then, and the
    // divisions below need both radii.
    if (rx == 0 || ry == 0)
        return lineTo(to);
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const Point half = (pen_ - to) * 0.5;
    const Point p{cosPhi * half.x + sinPhi * half.y, -sinPhi * half.x + cosPhi * half.y};
    // Above 1, the radii are too small to reach both ends, and both grow by the same factor. With
    // radii of 5 and ends 20 apart, p.x is 10 in size, so grow is 100 / 25 = 4 and the radii
    // double to 10.
    const double grow = p.x * p.x / (rx * rx) + p.y * p.y / (ry * ry);
    if (grow > 1) {
        rx *= std::sqrt(grow);
        ry *= std::sqrt(grow);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * p.y * p.y - ry * ry * p.x * p.x;
    const double denominator = rx * rx * p.y * p.y + ry * ry * p.x * p.x;
    // Two ellipses pass through both ends, and the flags choose between their centres by the sign.
    // After the radii have grown, the numerator is about 0 and rounding may make it negative, so
    // it is held at 0 before the root.
    const double factor = (large == sweep ? -1 : 1) * std::sqrt(std::max(0.0, numerator / denominator));
    const Point c{factor * rx * p.y / ry, -factor * ry * p.x / rx};
    const Point middle = (pen_ + to) * 0.5;
    const Point centre{cosPhi * c.x - sinPhi * c.y + middle.x, sinPhi * c.x + cosPhi * c.y + middle.y};
    const double start = angleBetween({1, 0}, {(p.x - c.x) / rx, (p.y - c.y) / ry});
    double sweepAngle = angleBetween({(p.x - c.x) / rx, (p.y - c.y) / ry}, {(-p.x - c.x) / rx, (-p.y - c.y) / ry});
    // angleBetween() gives at most half a turn either way; a full turn is added or taken off where
    // the direction disagrees with the flag. With sweep set, -90 degrees becomes 270.
    if (!sweep && sweepAngle > 0)
        sweepAngle -= 2 * std::numbers::pi;
    if (sweep && sweepAngle < 0)
        sweepAngle += 2 * std::numbers::pi;
    for (int i = 1; i <= curveSteps; ++i) {
        const double angle = start + sweepAngle * i / curveSteps;
        const Point on{rx * std::cos(angle), ry * std::sin(angle)};
        points_.push_back({cosPhi * on.x - sinPhi * on.y + centre.x, sinPhi * on.x + cosPhi * on.y + centre.y});
    }
    // Uses the end point as given, so rounding in the sines and cosines does not carry over into
    // the next command.
    pen_ = control_ = to;
}

} // namespace

Path Path::parse(std::string_view data) {
    Path path;
    path.points_ = Flattener().run(data);
    if (path.points_.empty())
        throw std::invalid_argument("the path is empty");
    // lengths_ has one entry for each point, the distance from the start: (0, 0), (3, 4), (3, 10)
    // give 0, 5, 11. It never decreases, which the binary search in segmentAt() relies on.
    double total = 0;
    for (std::size_t i = 0; i < path.points_.size(); ++i) {
        if (i > 0)
            total += std::hypot(path.points_[i].x - path.points_[i - 1].x, path.points_[i].y - path.points_[i - 1].y);
        path.lengths_.push_back(total);
    }
    return path;
}

// Returns the index of the point that ends the segment. With lengths 0, 5, 11, a distance of 5
// gives 2, the segment that begins there, and 11 finds nothing beyond it and is brought back to 2.
// It needs at least two points, so callers deal with a single one first.
std::size_t Path::segmentAt(double distance) const {
    const auto after = std::ranges::upper_bound(lengths_, distance);
    const auto index = static_cast<std::size_t>(after - lengths_.begin());
    return std::clamp<std::size_t>(index, 1, points_.size() - 1);
}

Point Path::at(double t) const {
    if (points_.size() == 1)
        return points_.front();
    // A t outside 0 to 1 gives the nearest end of the path.
    const double distance = std::clamp(t, 0.0, 1.0) * length();
    const std::size_t i = segmentAt(distance);
    const double span = lengths_[i] - lengths_[i - 1];
    // Points may coincide, and then the segment has no length to divide by. For lengths 0, 5, 11
    // and t = 0.5, the distance is 5.5 and the share 0.5 / 6.
    const double share = span > 0 ? (distance - lengths_[i - 1]) / span : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * share;
}

// The angle is in degrees, measured from the x axis towards positive y, so a segment along (0, 5)
// gives 90. A path of a single point has no direction and gives 0.
double Path::angleAt(double t) const {
    if (points_.size() == 1)
        return 0;
    std::size_t i = segmentAt(std::clamp(t, 0.0, 1.0) * length());
    // A segment of no length has no direction; look for the nearest one that has.
    while (i + 1 < points_.size() && lengths_[i] == lengths_[i - 1])
        ++i;
    const Point d = points_[i] - points_[i - 1];
    return std::atan2(d.y, d.x) * 180 / std::numbers::pi;
}

} // namespace bake
