#pragma once

#include "runtime/library/library.h"

#include <filesystem>

namespace package {

/// Reads a movie file. Bad bytes of any kind give nothing; pictures stay PNG bytes until they are drawn, and
/// sounds are handed to `decoder` when they are first played.
runtime::LibraryPtr readMovie(const runtime::Bytes& bytes, const runtime::Sound::Decoder& decoder);
/// The same, read from the file a member at a time, so that the file is never held whole.
runtime::LibraryPtr readMovieFile(const std::filesystem::path& file, const runtime::Sound::Decoder& decoder);

} // namespace package
