#pragma once

#include "runtime/library/picture.h"

namespace render {

/// Baseline JPEG at a quality from 0 to 100, or no bytes. Pixels that are not opaque come out as if over black.
runtime::Bytes encodeJpeg(const runtime::Bitmap& bitmap, int quality);

/// Whether the bytes are a JPEG file whose frame is baseline (the only kind every viewer and printer reads).
bool isBaselineJpeg(const runtime::Bytes& bytes);

} // namespace render
