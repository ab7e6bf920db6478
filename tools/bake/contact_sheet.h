#pragma once

#include "runtime/library/picture.h"

namespace bake {

/// The pictures side by side on a checked ground, each at its baked size but no bigger than a cell, with its name.
runtime::Bitmap contactSheet(const std::vector<runtime::PicturePtr>& pictures);

} // namespace bake
