#pragma once

#include "runtime/geometry.h"

#include <optional>

namespace host {

inline constexpr runtime::Size defaultWindow{1024, 800};

/// The window's inner size: the asked size as it is, the whole screen, or the default made smaller, keeping its
/// shape, until it and its frame fit the screen's free part.
runtime::Size windowSize(std::optional<runtime::Size> asked, bool fullscreen, runtime::Size screen,
                         runtime::Size available, runtime::Size frame);

} // namespace host
