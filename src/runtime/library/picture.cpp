/*
 * Builds pictures from bitmaps, with a half-size bit mask that answers whether a point has ink.
 * Picture::inked scales a point by the bounds to the range 0 to 1, and HitMask::inked turns that
 * into a bit index laid out as HitMask::of wrote it.
 */
#include "runtime/library/picture.h"

#include <algorithm>

namespace runtime {
namespace {

/// Soft shadows and glows are fainter than this, and take no presses.
constexpr std::uint32_t leastInk = 96;

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

} // namespace

std::size_t HitMask::byteCount(Size size) {
    return (static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) + 7) / 8;
}

HitMask HitMask::of(const Bitmap& bitmap) {
    // Rounds up so that an odd last column or row keeps its own bit: 3 by 3 pixels give a 2 by 2
    // mask, where pixel (2, 2) sets bit 3.
    const Size size{(bitmap.size.width + 1) / 2, (bitmap.size.height + 1) / 2};
    HitMask mask{size, Bytes(byteCount(size))};
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x, ++pixel) {
            const int bit = y / 2 * size.width + x / 2;
            // One pixel with enough alpha marks the whole two by two block.
            mask.bits[bit / 8] |= (alphaOf(*pixel) >= leastInk ? 1 : 0) << bit % 8;
        }
    }
    return mask;
}

bool HitMask::inked(double u, double v) const {
    // Written as a negation so that NaN, as from zero-width bounds, also counts as no ink.
    if (!(u >= 0 && u < 1 && v >= 0 && v < 1) || bits.empty())
        return false;
    const int bit = static_cast<int>(v * size.height) * size.width + static_cast<int>(u * size.width);
    return (bits[bit / 8] >> bit % 8 & 1) != 0;
}

Picture Picture::of(Bitmap bitmap) {
    Picture picture{.bounds = {0, 0, static_cast<double>(bitmap.size.width), static_cast<double>(bitmap.size.height)},
                    .size = bitmap.size,
                    .opaque =
                        std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return alphaOf(pixel) == 255; }),
                    .hitMask = HitMask::of(bitmap)};
    // Moved last, because the opacity test and the hit mask above still read the pixels.
    picture.data = std::move(bitmap);
    return picture;
}

bool Picture::inked(Point point) const {
    return hitMask.inked((point.x - bounds.x) / bounds.width, (point.y - bounds.y) / bounds.height);
}

} // namespace runtime
