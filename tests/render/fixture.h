#pragma once

#include "runtime/display/display_object.h"

#include <QImage>

#include <sstream>

#include <gtest/gtest.h>

namespace render_test {

using runtime::DisplayObject;

inline std::shared_ptr<DisplayObject> fill(runtime::Rect box, runtime::Colour colour) {
    return std::make_shared<DisplayObject>(runtime::Fill{box, colour});
}

/// A picture of one colour, with twice as many pixels as units, as pictures are baked.
inline runtime::PicturePtr solidPicture(runtime::Rect bounds, runtime::Colour colour) {
    const runtime::Size size{static_cast<int>(bounds.width * 2), static_cast<int>(bounds.height * 2)};
    runtime::Picture picture{.name = "solid", .bounds = bounds, .size = size};
    picture.data =
        runtime::Bitmap{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height, colour)};
    return std::make_shared<const runtime::Picture>(std::move(picture));
}

/// The colour at a pixel of a premultiplied bitmap, as 0xAARRGGBB.
inline runtime::Colour colourAt(const runtime::Bitmap& bitmap, int x, int y) {
    return bitmap.pixels.at(static_cast<std::size_t>(y) * bitmap.size.width + x);
}

inline std::string hex(runtime::Colour colour) {
    std::ostringstream text;
    text << "0x" << std::hex << colour;
    return text.str();
}

/// Channels within a few steps of each other, to allow for rounding and smoothing.
inline testing::AssertionResult near(runtime::Colour seen, runtime::Colour wanted, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>(seen >> shift & 0xFF);
        const int b = static_cast<int>(wanted >> shift & 0xFF);
        if (std::abs(a - b) > tolerance)
            return testing::AssertionFailure() << hex(seen) << " is not near " << hex(wanted);
    }
    return testing::AssertionSuccess();
}

} // namespace render_test
