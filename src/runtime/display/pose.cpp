/*
 * Turns a pose into a matrix and back, and reaches six of its fields by property through one
 * table.
 */
#include "runtime/display/pose.h"

#include <cmath>
#include <numbers>

namespace runtime {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
// Indexed by the value of Property, so the order must match the enumeration; skew has no entry.
constexpr std::array members{&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha};

} // namespace

double& Pose::operator[](Property property) {
    return this->*members[static_cast<std::size_t>(property)];
}

double Pose::operator[](Property property) const {
    return this->*members[static_cast<std::size_t>(property)];
}

Matrix Pose::matrix() const {
    Matrix result = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0 || skew != 0) {
        const double across = rotation * radiansPerDegree;
        const double down = (rotation + skew) * radiansPerDegree;
        result = {scaleX * std::cos(across), scaleX * std::sin(across), -scaleY * std::sin(down),
                  scaleY * std::cos(down)};
    }
    // Subtracting the mapped pivot makes the finished matrix take pivot exactly to (x, y).
    const Point turnedPivot = result.map(pivot);
    result.tx = x - turnedPivot.x;
    result.ty = y - turnedPivot.y;
    return result;
}

void Pose::setMatrix(const Matrix& to) {
    // A negative determinant means a mirrored plane, which goes into scaleY alone. A pose with
    // scaleX -1 therefore comes back as scaleX 1, scaleY -1 and rotation 180.
    const double mirror = to.a * to.d - to.b * to.c < 0 ? -1 : 1;
    const Point place = to.map(pivot);
    x = place.x;
    y = place.y;
    scaleX = std::hypot(to.a, to.b);
    scaleY = mirror * std::hypot(to.c, to.d);
    rotation = std::atan2(to.b, to.a) / radiansPerDegree;
    skew = std::remainder(std::atan2(-mirror * to.c, mirror * to.d) / radiansPerDegree - rotation, 360);
}

} // namespace runtime
