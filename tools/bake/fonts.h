#pragma once

#include "cache.h"
#include "element.h"

#include "runtime/library/clip_definition.h"

namespace bake {

/// Bakes the glyphs of `<font name font-family font-size ... chars>` as pictures, drawn with its SVG text
/// attributes. Without `chars` it has the printable ASCII letters.
runtime::FontPtr bakeFont(const Element& font, const PictureCache& cache);

} // namespace bake
