/*
 * Picks the window's inner size, where fullscreen wins over an asked size and only the default is
 * fitted to the screen.
 */
#include "host/window_size.h"

#include <algorithm>
#include <cmath>

namespace host {

runtime::Size windowSize(std::optional<runtime::Size> asked, bool fullscreen, runtime::Size screen,
                         runtime::Size available, runtime::Size frame) {
    if (fullscreen)
        return screen;
    if (asked)
        return *asked;
    const double room = std::min(static_cast<double>(available.width - frame.width) / defaultWindow.width,
                                 static_cast<double>(available.height - frame.height) / defaultWindow.height);
    // Never enlarges, nor shrinks below a tenth: 1300 by 700 of room gives min(1.27, 0.875), so
    // 896 by 700.
    const double factor = std::clamp(room, 0.1, 1.0);
    return {static_cast<int>(std::floor(defaultWindow.width * factor)),
            static_cast<int>(std::floor(defaultWindow.height * factor))};
}

} // namespace host
