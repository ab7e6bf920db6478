#pragma once

#include "runtime/display/display_object.h"

#include <string>

namespace salon {

/// The finished picture of a salon, printed or saved as the player asks. Neither reports anything back.
struct FinalPicture {
    static constexpr runtime::Size savedSize{800, 480};
    static constexpr int jpegQuality = 100;

    /// Prints the picture from its origin in page-high bands, at its own scale, or at the page's width when it is
    /// wider; it is back at its own size before anything is drawn again. Nothing happens when the dialog is declined.
    static void print(runtime::DisplayObject& picture);
    /// Offers an 800 by 480 JPEG of the picture, drawn in its own units over white, under the file name.
    static void save(const runtime::DisplayObject& picture, const std::string& fileName);
};

} // namespace salon
