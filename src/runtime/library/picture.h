#pragma once

#include "runtime/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

/// 0xAARRGGBB, not premultiplied.
using Colour = std::uint32_t;
inline constexpr Colour transparent = 0x00000000;
inline constexpr Colour white = 0xFFFFFFFF;

/// Pixels row by row, each 0xAARRGGBB with its alpha multiplied in.
struct Bitmap {
    Size size;
    std::vector<std::uint32_t> pixels;
};

/// Where a picture has ink, one bit for each two by two pixels, so that a press can be placed without decoding it.
struct HitMask {
    Size size;
    /// Row by row without padding, lowest bit first; `byteCount(size)` bytes.
    Bytes bits;

    static HitMask of(const Bitmap& bitmap);
    static std::size_t byteCount(Size size);

    /// `u` and `v` run from 0 to 1 across the picture.
    bool inked(double u, double v) const;
};

struct Picture {
    std::string name;
    /// What the pixels cover, in the units of the clip that shows them.
    Rect bounds;
    Size size;
    /// No pixel lets anything show through.
    bool opaque = false;
    HitMask hitMask;
    /// A PNG file that is decoded when it is first drawn, or the pixels themselves.
    std::variant<Bytes, Bitmap> data;

    /// A picture of one unit a pixel with its top left corner at the origin.
    static Picture of(Bitmap bitmap);

    bool inked(Point point) const;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace runtime
