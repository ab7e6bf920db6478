#pragma once

#include "cache.h"
#include "element.h"

#include <filesystem>
#include <optional>

#include "runtime/library/clip_definition.h"

namespace bake {

/// Bakes the glyphs of `<font name font-family font-size ... chars>` as pictures, drawn with its SVG text
/// attributes. Without `chars` it has the printable ASCII letters.
runtime::FontPtr bakeFont(const Element& font, const PictureCache& cache);

/// The licence of the font that `<font>` draws with, which goes into the package with the letters made from it;
/// nothing for a family that bake does not know.
std::optional<std::filesystem::path> licenceOf(const Element& font);

} // namespace bake
