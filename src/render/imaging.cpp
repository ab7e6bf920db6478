/*
 * Paints one object into a fresh image with the tree painter and returns it as a bitmap, and
 * passes JPEG encoding on.
 */
#include "render/imaging.h"

#include "render/jpeg.h"
#include "render/qt_bitmap.h"
#include "render/tree_painter.h"

namespace render {

// An object whose stage matrix has no inverse gets the identity in its place.
runtime::Bitmap QtImaging::draw(const runtime::DisplayObject& object, const runtime::Matrix& toBitmap,
                                runtime::Size size, runtime::Colour background) {
    if (size.width <= 0 || size.height <= 0)
        return {};
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background));
    // Masks elsewhere in the tree are placed through the stage, relative to the object's own units.
    const runtime::Matrix stageToBitmap = object.stageMatrix().inverted().value_or(runtime::Matrix{}).then(toBitmap);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        TreePainter(pictures_, stageToBitmap).paintItself(painter, object, toBitmap, image.rect());
    }
    return bitmapOf(image);
}

runtime::Bytes QtImaging::encodeJpeg(const runtime::Bitmap& bitmap, int quality) {
    return render::encodeJpeg(bitmap, quality);
}

} // namespace render
