/*
 * Works out rectangle overlaps and unions, and maps, chains and inverts affine transforms. Empty
 * rectangles are settled apart from the rest, so their positions never leak into a result.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>

namespace runtime {

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative width or height here, which counts as empty and
    // becomes the default Rect.
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Adds only the negative parts of the two mapped edges to the corner. A quarter turn with a 0, b
// 1, c -1, d 0 takes a 10 by 20 box at the origin to x -20, y 0, width 20, height 10.
Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.map(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Turns away zero, subnormal, infinite and NaN determinants before anything is divided by
    // them.
    if (!std::isnormal(det))
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace runtime
