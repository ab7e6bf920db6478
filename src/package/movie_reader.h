#pragma once

#include "runtime/library/library.h"

namespace package {

/// Reads a movie file. Bad bytes of any kind give nothing; pictures stay PNG bytes until they are drawn, and
/// sounds are handed to `decoder` when they are first played.
runtime::LibraryPtr readMovie(const runtime::Bytes& bytes, const runtime::Sound::Decoder& decoder);

} // namespace package
