#pragma once

#include "runtime/library/library.h"

#include <filesystem>

namespace bake {

/// Writes the movie file: a zip of `movie.xml`, which lists the pictures, fonts, sounds and clips, beside the
/// pictures as PNG files with their hit masks and the sounds as Ogg files. The same library gives the same bytes.
void writeMovie(const runtime::Library& library, const std::filesystem::path& file);

} // namespace bake
