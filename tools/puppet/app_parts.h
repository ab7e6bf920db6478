#pragma once

#include "puppet/puppet.h"

namespace puppet {

/// The app's own launcher, games, package reader and renderer, for a screen of this size.
AppParts appParts(runtime::Size screen);

/// Writes the bitmap as a PNG file; false when it cannot.
bool writePng(const runtime::Bitmap& bitmap, const std::filesystem::path& file);

} // namespace puppet
