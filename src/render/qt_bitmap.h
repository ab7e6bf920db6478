/*
 * Passes pixels between the runtime's bitmaps and Qt images, both as premultiplied 32-bit ARGB:
 * one way by sharing, the other by copying.
 */
#pragma once

#include "runtime/library/picture.h"

#include <QImage>

namespace render {

/// The image shares the bitmap's pixels, which must outlive it.
inline QImage imageOver(const runtime::Bitmap& bitmap) {
    return {reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.size.width, bitmap.size.height,
            bitmap.size.width * 4, QImage::Format_ARGB32_Premultiplied};
}

inline runtime::Bitmap bitmapOf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    runtime::Bitmap bitmap{{image.width(), image.height()}, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    // Row by row, since constScanLine finds a row by the image's own stride, while the bitmap's
    // rows stand without gaps.
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + image.width());
    }
    return bitmap;
}

} // namespace render
