#pragma once

#include "runtime/library/sound.h"

namespace package {

/// Ogg Vorbis to sixteen-bit samples, mono or stereo as it was made. No samples when the bytes are not a
/// sound that can be read, or would last more than five minutes whatever their header says.
runtime::Samples decodeOgg(const runtime::Bytes& ogg);

} // namespace package
