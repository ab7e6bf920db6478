/*
 * Draws an object tree with QPainter, passing matrix, opacity and cull rectangle down as arguments
 * while the painter's own state is restored after each piece of content. Plain objects go straight
 * onto the target; those with a mask, filters or brightness are first drawn into a transparent
 * image, worked on there and then laid down whole. Pictures come from the cache, upright ones as
 * copies at screen size where it has them. A second walk, asks, draws nothing and lists pictures
 * in advance, so it has to choose sizes by the same rule as the painting.
 */
#include "render/tree_painter.h"

#include "render/effects.h"
#include "render/qt_bitmap.h"

#include <cmath>
#include <optional>

namespace render {
namespace {

using runtime::DisplayObject;
using runtime::Matrix;

QTransform qtTransform(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

QRectF qtRect(const runtime::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

bool drawn(const DisplayObject& object) {
    return object.visible() && !object.isMask();
}

Matrix shiftedBy(const QPoint& offset) {
    return Matrix::translation({static_cast<double>(-offset.x()), static_cast<double>(-offset.y())});
}

/// The picture's pixels in the units of the object that shows it.
Matrix pixelsToUnits(const runtime::Picture& picture) {
    // Callers have to turn away empty sizes first, as these are divisions. A picture 100 pixels
    // wide with bounds 50 wide gives a scale of 0.5.
    return {picture.bounds.width / picture.size.width,
            0,
            0,
            picture.bounds.height / picture.size.height,
            picture.bounds.x,
            picture.bounds.y};
}

/// Where an upright picture stands on the device, pixel for pixel, and how large it is there; nothing for one that
/// is turned or mirrored.
std::optional<QRect> uprightPlace(const runtime::Picture& picture, const Matrix& full) {
    if (full.b != 0 || full.c != 0 || full.a <= 0 || full.d <= 0)
        return std::nullopt;
    // A copy as large as the screen many times over would only be clipped again: such a picture is drawn through
    // its transform instead, from its own pixels.
    constexpr double largestCopy = 4096;
    const double width = full.a * picture.size.width;
    const double height = full.d * picture.size.height;
    // The limits also keep the rounded values well within an int, and the negated test turns away
    // a NaN. A width of 0.4 passes but rounds to 0: callers have to skip such an empty place.
    if (!(width <= largestCopy && height <= largestCopy && std::abs(full.tx) <= largestCopy * 4 &&
          std::abs(full.ty) <= largestCopy * 4))
        return std::nullopt;
    // Its size follows from its scale alone, so that moving it keeps the same copy.
    return QRect(QPoint(static_cast<int>(std::lround(full.tx)), static_cast<int>(std::lround(full.ty))),
                 QSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))));
}

} // namespace

// Only the children are tested for being drawn, not the object itself, since a mask with a layer
// of its own is measured here too. The reach is added after the children are joined, as the halo
// runs round the whole group.
QRectF deviceBounds(const DisplayObject& object, const Matrix& toDevice) {
    QRectF bounds;
    if (const auto content = object.contentBounds(); content && !content->empty())
        bounds = qtRect(toDevice.map(*content));
    for (const auto& child : object.children())
        if (drawn(*child))
            bounds |= deviceBounds(*child, child->matrix().then(toDevice));
    const int reach = outerReach(object.filters());
    return bounds.isEmpty() || reach == 0 ? bounds : bounds.adjusted(-reach, -reach, reach, reach);
}

// These effects work on the object and its children as one finished image. Opacity is not among
// them: without a layer it multiplies down the tree, so a child at 0.5 under a parent at 0.5 is
// drawn at 0.25.
bool TreePainter::needsLayer(const DisplayObject& object) {
    return object.mask() != nullptr || !object.filters().empty() || object.brightness() > 0;
}

void TreePainter::paint(QPainter& painter, const DisplayObject& object, const Matrix& toDevice, double alpha,
                        const QRect& cull) {
    const double combined = alpha * object.alpha();
    if (!drawn(object) || combined <= 0)
        return;
    if (needsLayer(object))
        paintLayer(painter, object, toDevice, combined, cull);
    else
        paintDirectly(painter, object, toDevice, combined, cull);
}

// The way in for masks, which paint would turn away. The root's own visibility and opacity are
// passed over, while its children go through paint as usual.
void TreePainter::paintItself(QPainter& painter, const DisplayObject& object, const Matrix& toDevice,
                              const QRect& cull) {
    if (needsLayer(object))
        paintLayer(painter, object, toDevice, 1, cull);
    else
        paintDirectly(painter, object, toDevice, 1, cull);
}

void TreePainter::paintDirectly(QPainter& painter, const DisplayObject& object, const Matrix& toDevice, double alpha,
                                const QRect& cull) {
    if (const auto content = object.contentBounds(); content && qtRect(toDevice.map(*content)).intersects(cull))
        paintContent(painter, object, toDevice, alpha);
    // Children are visited even when the object's own content misses the cull, as they may lie
    // elsewhere.
    for (const auto& child : object.children())
        paint(painter, *child, child->matrix().then(toDevice), alpha, cull);
}

void TreePainter::paintLayer(QPainter& painter, const DisplayObject& object, const Matrix& toDevice, double alpha,
                             const QRect& cull) {
    // A halo near the edge of what is painted needs what lies just beyond it, and an inner one needs room
    // around the ink to see where it ends.
    const int reach = haloReach(object.filters());
    // deviceBounds has already added the outer reach, so only the rest is added here. With a reach
    // of 6 that is all inner, outerReach gives 0 and room is 6; when it is all outer, room is 0.
    // The cull grows by the full reach either way.
    const int room = reach - outerReach(object.filters());
    const QRect area = deviceBounds(object, toDevice).toAlignedRect().adjusted(-room, -room, room, room) &
                       cull.adjusted(-reach, -reach, reach, reach);
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const Matrix toLayer = toDevice.then(shiftedBy(area.topLeft()));
    {
        // Painted at opacity 1, since the finished layer is faded once at the end. The block ends
        // this painter before the mask and filters change the image.
        QPainter layerPainter(&layer);
        paintDirectly(layerPainter, object, toLayer, 1, area.translated(-area.topLeft()));
    }
    if (const DisplayObject* mask = object.mask())
        applyMask(layer, maskLayer(*mask, area));
    // Filters run in their listed order on the image already masked, and brightness comes last;
    // another order could give other pixels.
    for (const runtime::Filter& filter : object.filters()) {
        if (const auto* matrix = std::get_if<runtime::ColourMatrix>(&filter))
            applyColourMatrix(layer, *matrix);
        else
            applyGlow(layer, std::get<runtime::Glow>(filter));
    }
    applyBrightness(layer, object.brightness());
    painter.save();
    // The layer may reach past the cull by the halo's reach, so it is cut back here. Intersecting
    // keeps the clip that the caller has set.
    painter.setClipRect(cull, Qt::IntersectClip);
    painter.setOpacity(alpha);
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

QImage TreePainter::maskLayer(const DisplayObject& mask, const QRect& area) {
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    const Matrix toLayer = mask.stageMatrix().then(stageToDevice_).then(shiftedBy(area.topLeft()));
    paintItself(painter, mask, toLayer, layer.rect());
    return layer;
}

void TreePainter::paintContent(QPainter& painter, const DisplayObject& object, const Matrix& toDevice, double alpha) {
    const runtime::Content& content = object.content();
    if (const auto* picture = std::get_if<runtime::PicturePtr>(&content)) {
        paintPicture(painter, *picture, toDevice, alpha);
    } else if (const auto* fill = std::get_if<runtime::Fill>(&content)) {
        painter.save();
        painter.setTransform(qtTransform(toDevice));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(alpha);
        painter.fillRect(qtRect(fill->box), QColor::fromRgba(fill->colour));
        painter.restore();
    } else if (const auto* text = std::get_if<runtime::Text>(&content)) {
        // A glyph is a picture moved to its pen position, so it takes the same path through the
        // cache. Glyphs without a picture are passed over.
        for (const runtime::PlacedGlyph& placed : runtime::layOut(*text))
            if (placed.glyph->picture)
                paintPicture(painter, placed.glyph->picture, Matrix::translation(placed.pen).then(toDevice), alpha);
    } else if (const auto* bitmap = std::get_if<runtime::BitmapPtr>(&content); bitmap && *bitmap) {
        painter.save();
        painter.setTransform(qtTransform(toDevice));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, object.smoothing());
        painter.setOpacity(alpha);
        painter.drawImage(0, 0, imageOver(**bitmap));
        painter.restore();
    }
}

void TreePainter::paintPicture(QPainter& painter, const runtime::PicturePtr& picture, const Matrix& toDevice,
                               double alpha) {
    if (picture->size.width <= 0 || picture->size.height <= 0)
        return;
    const Matrix full = pixelsToUnits(*picture).then(toDevice);
    painter.save();
    painter.setOpacity(alpha);
    if (const std::optional<QRect> place = uprightPlace(*picture, full)) {
        // Upright: drawn pixel for pixel from a copy at the size it has on the screen.
        if (place->isEmpty()) {
            painter.restore();
            return;
        }
        // A null image falls through to the transformed drawing below, so a picture whose size
        // changes at each frame is still shown, without a new copy each time.
        if (const QImage image = pictures_.scaledOnceSettled(picture, place->size()); !image.isNull()) {
            painter.drawImage(place->topLeft(), image);
            painter.restore();
            return;
        }
    }
    painter.setTransform(qtTransform(full));
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.drawImage(0, 0, pictures_.decoded(picture));
    painter.restore();
}

std::vector<PictureCache::Ask> TreePainter::asks(const DisplayObject& object, const QRect& cull) const {
    std::vector<PictureCache::Ask> found;
    collect(object, {}, cull, found);
    return found;
}

void TreePainter::collect(const DisplayObject& object, const Matrix& toDevice, const QRect& cull,
                          std::vector<PictureCache::Ask>& found) const {
    if (!drawn(object) || object.alpha() <= 0)
        return;
    // A mask is drawn with the object that it masks, wherever it stands.
    if (const DisplayObject* mask = object.mask())
        collect(*mask, mask->stageMatrix().then(stageToDevice_), cull, found);
    if (const auto content = object.contentBounds(); content && qtRect(toDevice.map(*content)).intersects(cull)) {
        if (const auto* picture = std::get_if<runtime::PicturePtr>(&object.content()))
            collectPicture(*picture, toDevice, found);
        else if (const auto* text = std::get_if<runtime::Text>(&object.content()))
            for (const runtime::PlacedGlyph& placed : runtime::layOut(*text))
                if (placed.glyph->picture)
                    collectPicture(placed.glyph->picture, Matrix::translation(placed.pen).then(toDevice), found);
    }
    for (const auto& child : object.children())
        collect(*child, child->matrix().then(toDevice), cull, found);
}

void TreePainter::collectPicture(const runtime::PicturePtr& picture, const Matrix& toDevice,
                                 std::vector<PictureCache::Ask>& found) {
    if (!picture || picture->size.width <= 0 || picture->size.height <= 0)
        return;
    // The same rule as in paintPicture, so the size listed is the size later asked for. A picture
    // of 100 by 80 at a scale of 0.5 is listed as 50 by 40, a turned one without a size.
    const std::optional<QRect> place = uprightPlace(*picture, pixelsToUnits(*picture).then(toDevice));
    if (place && place->isEmpty())
        return;
    found.push_back({picture, place ? std::optional(place->size()) : std::nullopt});
}

} // namespace render
