#pragma once

#include "package/movie_reader.h"
#include "package/sound_decoding.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace games::testing {

/// A game's own movie as the build baked it, read back as the app reads it: nothing when the file is missing or
/// not a movie.
inline runtime::LibraryPtr bakedMovie(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const runtime::Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    return package::readMovie(bytes, package::decodeOgg);
}

} // namespace games::testing
