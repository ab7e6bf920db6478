#include "package/png_decoding.h"

#include <png.h>

namespace package {
namespace {

constexpr png_uint_32 mostPixels = 8192;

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
    if (image.width == 0 || image.height == 0 || image.width > mostPixels || image.height > mostPixels) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    runtime::Bitmap bitmap{{static_cast<int>(image.width), static_cast<int>(image.height)}, {}};
    bitmap.pixels.reserve(rgba.size() / 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        bitmap.pixels.push_back(premultiplied(&rgba[i]));
    return bitmap;
}

} // namespace package
