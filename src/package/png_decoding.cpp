#include "package/png_decoding.h"

#include <png.h>

#include <array>
#include <cstring>

namespace package {
namespace {

/// Our largest picture is 3840 by 2085; a picture far larger is not one of ours, and is refused before its pixels
/// are given room.
constexpr png_uint_32 widest = 8192;
constexpr std::uint64_t mostPixels = 4096ULL * 4096ULL;

std::uint32_t premultiplied(const std::uint8_t* rgba) {
    const std::uint32_t alpha = rgba[3];
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(rgba[0]) << 16 | scaled(rgba[1]) << 8 | scaled(rgba[2]);
}

} // namespace

runtime::Bitmap decodePng(const runtime::Bytes& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return {};
    if (image.width == 0 || image.height == 0 || image.width > widest || image.height > widest ||
        std::uint64_t{image.width} * image.height > mostPixels) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    // The bytes are read straight into the pixels and each is then turned in place, so that a picture takes its
    // own size once while it is decoded, not twice.
    runtime::Bitmap bitmap{{static_cast<int>(image.width), static_cast<int>(image.height)}, {}};
    bitmap.pixels.resize(std::size_t{image.width} * image.height);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    for (std::uint32_t& pixel : bitmap.pixels) {
        std::array<std::uint8_t, 4> rgba{};
        std::memcpy(rgba.data(), &pixel, rgba.size());
        pixel = premultiplied(rgba.data());
    }
    return bitmap;
}

} // namespace package
