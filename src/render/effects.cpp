/*
 * Recolours, glows, brightens and masks 32-bit premultiplied layers in place, and tells how far
 * halos spread. A glow copies the layer's alpha into a plane of floats, blurs it with repeated box
 * passes, colours the result and composes it with the layer. The reach functions mirror the blur's
 * arithmetic, so a change to the radii has to be carried over to them. The pixel loops read rows
 * as words with alpha in the top byte, and no state is kept between calls.
 */
#include "render/effects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {
namespace {

using Plane = std::vector<float>;

// scanLine gives a shared image its own copy of the pixels first, so writing here changes no other
// QImage.
std::uint32_t* row(QImage& image, int y) {
    return reinterpret_cast<std::uint32_t*>(image.scanLine(y));
}

/// A running mean over 2 r + 1 values, along rows (step 1) or columns (step = width).
void boxPass(Plane& plane, int length, int count, int step, int stride, int radius) {
    // With radius 0 the mean of each value is the value itself, so the plane stays as it is.
    if (radius <= 0)
        return;
    // The results overwrite the plane while the window still needs the old values, so each lane is
    // read from a copy.
    std::vector<float> line(static_cast<std::size_t>(length));
    // The divisor stays the same at the ends, where missing values count as 0. With radius 1, the
    // lane 3, 6, 9 has the sums 9, 18, 15 and becomes 3, 6, 5.
    const float scale = 1.0F / static_cast<float>(2 * radius + 1);
    for (int lane = 0; lane < count; ++lane) {
        float* first = plane.data() + static_cast<std::ptrdiff_t>(lane) * stride;
        for (int i = 0; i < length; ++i)
            line[i] = first[static_cast<std::ptrdiff_t>(i) * step];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[i] : 0;
        for (int i = 0; i < length; ++i) {
            first[static_cast<std::ptrdiff_t>(i) * step] = sum * scale;
            const int leaving = i - radius;
            const int coming = i + radius + 1;
            sum += (coming < length ? line[coming] : 0) - (leaving >= 0 ? line[leaving] : 0);
        }
    }
}

/// Three box passes each way come close to a Gaussian blur whose width is the blur given.
void blur(Plane& plane, int width, int height, double blurX, double blurY) {
    // Three passes of radius r spread 3 r, about half the blur. A blur of 10 gives radius 2 and a
    // spread of 6; a blur under 3 rounds to radius 0 and does nothing.
    const int radiusX = static_cast<int>(std::lround(blurX / 6));
    const int radiusY = static_cast<int>(std::lround(blurY / 6));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(plane, width, height, 1, width, radiusX);
        boxPass(plane, height, width, width, 1, radiusY);
    }
}

std::uint8_t clampByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

// Rounding the radius can add up to 1.5 pixels to half the blur, which the 2 spare pixels cover: a
// blur of 10 spreads 6 and gives 7 here.
int glowReach(const runtime::Glow& glow) {
    return static_cast<int>(std::ceil(std::max(glow.blurX, glow.blurY) / 2)) + 2;
}

// The reaches are added because a glow takes its ink from the layer's alpha, which may already
// hold the halo of an earlier one. Inner halos are multiplied by the ink and so add nothing
// outside it.
int outerReach(const std::vector<runtime::Filter>& filters) {
    int reach = 0;
    for (const runtime::Filter& filter : filters)
        if (const auto* glow = std::get_if<runtime::Glow>(&filter); glow && !glow->inner)
            reach += glowReach(*glow);
    return reach;
}

int haloReach(const std::vector<runtime::Filter>& filters) {
    int reach = 0;
    for (const runtime::Filter& filter : filters)
        if (const auto* glow = std::get_if<runtime::Glow>(&filter))
            reach += glowReach(*glow);
    return reach;
}

void applyColourMatrix(QImage& layer, const runtime::ColourMatrix& matrix) {
    const auto& m = matrix.values;
    for (int y = 0; y < layer.height(); ++y) {
        std::uint32_t* pixels = row(layer, y);
        for (int x = 0; x < layer.width(); ++x) {
            const std::uint32_t pixel = pixels[x];
            const double a = pixel >> 24;
            // A clear pixel has no colour, so its new alpha is the offset alone; at 0 or less it
            // stays clear.
            if (a == 0 && m[19] <= 0)
                continue;
            // The matrix works on plain colour, so the alpha is divided out first: a stored red of
            // 64 at alpha 128 counts as 127.5.
            const double unpremultiply = a > 0 ? 255 / a : 0;
            const double r = (pixel >> 16 & 0xFF) * unpremultiply;
            const double g = (pixel >> 8 & 0xFF) * unpremultiply;
            const double b = (pixel & 0xFF) * unpremultiply;
            const double outA = std::clamp(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19], 0.0, 255.0);
            const double premultiply = outA / 255;
            const auto channel = [&](int first) {
                // Clamping comes before multiplying by the alpha, so that no channel ends above
                // it, as the premultiplied format requires: 300 at alpha 128 gives 128, not 151.
                return clampByte(
                    std::clamp(m[first] * r + m[first + 1] * g + m[first + 2] * b + m[first + 3] * a + m[first + 4],
                               0.0, 255.0) *
                    premultiply);
            };
            pixels[x] = static_cast<std::uint32_t>(clampByte(outA)) << 24 | std::uint32_t{channel(0)} << 16 |
                        std::uint32_t{channel(5)} << 8 | channel(10);
        }
    }
}

void applyGlow(QImage& layer, const runtime::Glow& glow) {
    const int width = layer.width();
    const int height = layer.height();
    // The sharp alpha is kept beside the blurred one, to cut the halo along the ink's edge later.
    Plane ink(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* pixels = row(layer, y);
        for (int x = 0; x < width; ++x)
            ink[static_cast<std::size_t>(y) * width + x] = static_cast<float>(pixels[x] >> 24) / 255.0F;
    }
    Plane halo = ink;
    if (glow.inner)
        std::ranges::transform(halo, halo.begin(), [](float a) { return 1 - a; });
    blur(halo, width, height, glow.blurX, glow.blurY);

    QImage haloImage(width, height, QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t red = glow.colour >> 16 & 0xFF;
    const std::uint32_t green = glow.colour >> 8 & 0xFF;
    const std::uint32_t blue = glow.colour & 0xFF;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* pixels = row(haloImage, y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            // The gain is capped before the alpha is applied: a halo of 0.25 at strength 2 and
            // alpha 0.5 gives 0.25.
            double strength = std::min(1.0, halo[at] * glow.strength) * glow.alpha;
            // An inner halo stays inside the ink; a knocked-out outer one stays outside it.
            if (glow.inner)
                strength *= ink[at];
            else if (glow.knockout)
                strength *= 1 - ink[at];
            const double a = strength * 255;
            pixels[x] = std::uint32_t{clampByte(a)} << 24 | std::uint32_t{clampByte(red * strength)} << 16 |
                        std::uint32_t{clampByte(green * strength)} << 8 | clampByte(blue * strength);
        }
    }
    // A knockout leaves the halo alone, without the ink that cast it.
    if (glow.knockout) {
        layer = haloImage;
        return;
    }
    // An inner halo is laid over the ink without changing its alpha; an outer one goes beneath it.
    QPainter painter(&layer);
    painter.setCompositionMode(glow.inner ? QPainter::CompositionMode_SourceAtop
                                          : QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, haloImage);
}

void applyBrightness(QImage& layer, double brightness) {
    const double amount = std::clamp(brightness, 0.0, 1.0);
    if (amount == 0)
        return;
    for (int y = 0; y < layer.height(); ++y) {
        std::uint32_t* pixels = row(layer, y);
        for (int x = 0; x < layer.width(); ++x) {
            const std::uint32_t pixel = pixels[x];
            const double a = pixel >> 24;
            const auto toWhite = [&](int shift) {
                const double c = pixel >> shift & 0xFF;
                // White in a premultiplied pixel equals its alpha, so each channel moves towards
                // that: 40 at alpha 128 and amount 0.5 becomes 84.
                return std::uint32_t{clampByte(c + (a - c) * amount)} << shift;
            };
            pixels[x] = (pixel & 0xFF000000) | toWhite(16) | toWhite(8) | toWhite(0);
        }
    }
}

void applyMask(QImage& layer, const QImage& mask) {
    QPainter painter(&layer);
    // This multiplies the layer by the mask's alpha; the mask's colours play no part.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}

} // namespace render
