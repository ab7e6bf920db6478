#pragma once

#include "runtime/library/picture.h"

namespace runtime {

class DisplayObject;

class Imaging {
public:
    virtual ~Imaging() = default;

    /// Draws the object from its own coordinates, through `toBitmap`, over `background`. Its own place, scale,
    /// alpha and visibility play no part.
    virtual Bitmap draw(const DisplayObject& /*object*/, const Matrix& /*toBitmap*/, Size /*size*/,
                        Colour /*background*/) {
        return {};
    }

    /// Baseline JPEG at a quality from 0 to 100; no bytes when it fails.
    virtual Bytes encodeJpeg(const Bitmap& /*bitmap*/, int /*quality*/) { return {}; }
};

} // namespace runtime
