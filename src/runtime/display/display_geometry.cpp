/*
 * Measures display objects and tests points against them. Boxes are gathered by carrying a matrix
 * from the object to the wanted space down the tree, while ink tests carry the inverse, from the
 * stage to each object. What differs by kind of content sits in two visitors, one for bounds and
 * one for ink, and both use layOut() for text, so measured and tested glyphs stand in the same
 * places.
 */
#include "runtime/display/display_object.h"

#include <algorithm>
#include <functional>

namespace runtime {
namespace {

Rect unitBox(Size size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

bool bitmapInked(const Bitmap& bitmap, Point point) {
    if (!unitBox(bitmap.size).contains(point))
        return false;
    // Cutting off the fractions picks the pixel, row by row: (2.7, 1.2) in a bitmap 10 wide is
    // index 12.
    const auto index = static_cast<std::size_t>(point.y) * static_cast<std::size_t>(bitmap.size.width) +
                       static_cast<std::size_t>(point.x);
    // The size check covers a pixel list shorter than the bitmap's size claims. Only the top eight
    // bits count as ink: 0x00FFFFFF has none, 0x01000000 has some.
    return index < bitmap.pixels.size() && (bitmap.pixels[index] >> 24) != 0;
}

bool textInked(const Text& text, Point point) {
    return std::ranges::any_of(layOut(text), [point](const PlacedGlyph& placed) {
        // Subtracting the pen moves the point into the glyph's own coordinates.
        return placed.glyph->picture && placed.glyph->picture->inked(point - placed.pen);
    });
}

struct ContentBounds {
    std::optional<Rect> operator()(std::monostate) const { return std::nullopt; }
    std::optional<Rect> operator()(const PicturePtr& picture) const {
        return picture ? std::optional(picture->bounds) : std::nullopt;
    }
    std::optional<Rect> operator()(const Fill& fill) const { return fill.box; }
    // Text gives a box even when no glyph has a picture, unlike a null picture or bitmap, which
    // gives none.
    std::optional<Rect> operator()(const Text& text) const {
        Rect box;
        for (const PlacedGlyph& placed : layOut(text))
            if (placed.glyph->picture)
                box = box.united(Matrix::translation(placed.pen).map(placed.glyph->picture->bounds));
        return box;
    }
    std::optional<Rect> operator()(const BitmapPtr& bitmap) const {
        return bitmap ? std::optional(unitBox(bitmap->size)) : std::nullopt;
    }
};

struct ContentInk {
    Point point;

    bool operator()(std::monostate) const { return false; }
    bool operator()(const PicturePtr& picture) const { return picture && picture->inked(point); }
    bool operator()(const Fill& fill) const { return fill.box.contains(point); }
    bool operator()(const Text& text) const { return textInked(text, point); }
    bool operator()(const BitmapPtr& bitmap) const { return bitmap && bitmapInked(*bitmap, point); }
};

// `toSpace` already includes the object's own matrix, so a child's matrix is applied before it.
// Visibility is not looked at: hidden children widen the box too.
void collectBounds(const DisplayObject& object, const Matrix& toSpace, Rect& box) {
    if (const auto own = object.contentBounds())
        box = box.united(toSpace.map(*own));
    for (const auto& child : object.children())
        collectBounds(*child, child->matrix().then(toSpace), box);
}

// The point stays in stage units all the way down; only the matrix changes from level to level.
// Like the bounds, this counts hidden children.
bool inkedBelow(const DisplayObject& object, const Matrix& fromStage, Point onStage) {
    const Point local = fromStage.map(onStage);
    if (std::visit(ContentInk{local}, object.content()))
        return true;
    return std::ranges::any_of(object.children(), [&](const auto& child) {
        // A child scaled to nothing has no inverse, so it is passed over with all it holds.
        const auto inverse = child->matrix().inverted();
        return inverse && inkedBelow(*child, fromStage.then(*inverse), onStage);
    });
}

} // namespace

// The result points into the font's glyphs, so the font must outlive it. Letters that the font
// lacks are left out and take no width.
std::vector<PlacedGlyph> layOut(const Text& text) {
    std::vector<PlacedGlyph> placed;
    if (!text.font)
        return placed;
    double pen = 0;
    for (const char letter : text.text) {
        const auto glyph = text.font->glyphs.find(letter);
        if (glyph == text.font->glyphs.end())
            continue;
        placed.push_back({&glyph->second, {pen, 0}});
        pen += glyph->second.advance;
    }
    // After the loop `pen` is the width of the whole line. For a width of 30, centred text moves
    // by -15 and right-aligned text by -30, so the origin is the anchor of the alignment.
    const double shift = text.align == Align::left ? 0 : text.align == Align::center ? -pen / 2 : -pen;
    for (PlacedGlyph& glyph : placed)
        glyph.pen.x += shift;
    return placed;
}

Matrix DisplayObject::stageMatrix() const {
    Matrix result = matrix();
    // Applies the object's own matrix first, then each parent's going outward; the other order
    // would give wrong positions.
    for (const DisplayObject* above = parent_; above != nullptr; above = above->parent_)
        result = result.then(above->matrix());
    return result;
}

Point DisplayObject::toLocal(Point onStage) const {
    const auto inverse = stageMatrix().inverted();
    // Without an inverse, as when a scale is zero, the default point is returned.
    return inverse ? inverse->map(onStage) : Point{};
}

std::optional<Rect> DisplayObject::contentBounds() const {
    return std::visit(ContentBounds{}, content_);
}

Rect DisplayObject::bounds() const {
    Rect box;
    collectBounds(*this, stageMatrix(), box);
    return box;
}

Rect DisplayObject::bounds(const DisplayObject& space) const {
    const auto fromStage = space.stageMatrix().inverted();
    if (!fromStage)
        return {};
    Rect box;
    // Goes by way of the stage, so the two objects may stand in different branches. If `space` has
    // no inverse, the result is the default Rect.
    collectBounds(*this, stageMatrix().then(*fromStage), box);
    return box;
}

bool DisplayObject::hitTest(Point onStage, bool shape) const {
    // The plain test takes the upright box around everything, so a rotated object is also hit near
    // the empty corners. The shape test needs ink under the point.
    if (!shape)
        return bounds().contains(onStage);
    const auto fromStage = stageMatrix().inverted();
    return fromStage && inkedBelow(*this, *fromStage, onStage);
}

std::vector<DisplayObject*> DisplayObject::objectsUnder(Point onStage) {
    std::vector<DisplayObject*> found;
    // A std::function because the lambda calls itself by name. A hidden object ends the search for
    // its whole subtree, and parents come before their children in the result.
    const std::function<void(DisplayObject&)> look = [&](DisplayObject& object) {
        if (!object.visible_)
            return;
        if (const auto fromStage = object.stageMatrix().inverted();
            fromStage && object.inkedAt(fromStage->map(onStage)))
            found.push_back(&object);
        for (const auto& child : object.children_)
            look(*child);
    };
    look(*this);
    return found;
}

bool DisplayObject::inkedAt(Point local) const {
    return std::visit(ContentInk{local}, content_);
}

} // namespace runtime
