#pragma once

#include "runtime/library/picture.h"

namespace package {

/// Pixels of a PNG file, with alpha multiplied in; empty on bad bytes or a picture too big to be one of ours.
runtime::Bitmap decodePng(const runtime::Bytes& png);

} // namespace package
