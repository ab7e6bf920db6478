#pragma once

#include "runtime/services/imaging.h"

namespace render {

class PictureCache;

/// Draws objects into bitmaps with the renderer's own painter, and encodes them.
class QtImaging : public runtime::Imaging {
public:
    /// The pictures come from the renderer's cache.
    explicit QtImaging(PictureCache& pictures) : pictures_(pictures) {}

    runtime::Bitmap draw(const runtime::DisplayObject& object, const runtime::Matrix& toBitmap, runtime::Size size,
                         runtime::Colour background) override;
    runtime::Bytes encodeJpeg(const runtime::Bitmap& bitmap, int quality) override;

private:
    PictureCache& pictures_;
};

} // namespace render
