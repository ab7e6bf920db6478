/*
 * Draws a list of pictures into one bitmap with cairo, six to a row, each centred in a square cell
 * with its caption below. The sheet is sized from the number of pictures, painted with checks so
 * that transparent parts show, and then filled cell by cell. Pixels pass between bitmaps and cairo
 * surfaces by copying rows, since the two may differ in row length.
 */
#include "contact_sheet.h"

#include "rasterising.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

// In pixels, as is `caption`, so a full row of the sheet is 256 + 22 = 278 high.
constexpr int cell = 256;
constexpr int caption = 22;
constexpr int columns = 6;

void paintChecks(cairo_t* cairo, int width, int height) {
    constexpr int square = 16;
    // The sheet's height need not be a multiple of 16; cairo clips the squares that run over the
    // edge.
    for (int y = 0; y < height; y += square) {
        for (int x = 0; x < width; x += square) {
            // Column and row are added, so neighbours differ: the square at (16, 0) gives 1 and is
            // darker, the one at (16, 16) gives 2 and is light.
            const double grey = (x / square + y / square) % 2 == 0 ? 0.93 : 0.82;
            cairo_set_source_rgb(cairo, grey, grey, grey);
            cairo_rectangle(cairo, x, y, square, square);
            cairo_fill(cairo);
        }
    }
}

// The caller owns the surface and must destroy it. Pixels are copied as they are, so the bitmap
// must already have the layout of `CAIRO_FORMAT_ARGB32`, with colour premultiplied by alpha.
cairo_surface_t* surfaceOf(const runtime::Bitmap& bitmap) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.size.width, bitmap.size.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < bitmap.size.height; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.width],
                    static_cast<std::size_t>(bitmap.size.width) * 4);
    // Tells cairo that the pixels were changed behind its back; `cairo_surface_flush` is its
    // counterpart before direct access.
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The picture's data must hold encoded bytes, as `std::get` throws for anything else. If decoding
// gives no pixels the cell stays empty, though its caption is still drawn.
void drawPicture(cairo_t* cairo, const runtime::Picture& picture, double left, double top) {
    const runtime::Bitmap bitmap = decodePng(std::get<runtime::Bytes>(picture.data));
    if (bitmap.pixels.empty())
        return;
    // Shrinks to leave 4 pixels on each side but never enlarges: 496 by 100 is halved to 248 by
    // 50, while 100 by 50 keeps its size.
    const double fit = std::min(1.0, static_cast<double>(cell - 8) / std::max(bitmap.size.width, bitmap.size.height));
    cairo_surface_t* image = surfaceOf(bitmap);
    cairo_save(cairo);
    cairo_translate(cairo, left + (cell - bitmap.size.width * fit) / 2, top + (cell - bitmap.size.height * fit) / 2);
    cairo_scale(cairo, fit, fit);
    cairo_set_source_surface(cairo, image, 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(image);
}

void drawCaption(cairo_t* cairo, const std::string& name, double left, double top) {
    cairo_set_source_rgb(cairo, 0.15, 0.1, 0.2);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, 13);
    // Drops the name up to its first slash, so `a/b/c` shows as `b/c`. Without a slash `find`
    // gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string shown = name.substr(name.find('/') + 1);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, shown.c_str(), &extents);
    // The y is the text's baseline, 15 pixels into the caption strip. A name wider than the cell
    // starts 2 pixels from its left edge.
    cairo_move_to(cairo, left + std::max(2.0, (cell - extents.x_advance) / 2), top + cell + 15);
    cairo_show_text(cairo, shown.c_str());
}

} // namespace

runtime::Bitmap contactSheet(const std::vector<runtime::PicturePtr>& pictures) {
    // At least one cell, so an empty list gives a blank sheet and not a bitmap of no size.
    const int count = std::max<int>(1, static_cast<int>(pictures.size()));
    const int width = std::min(count, columns) * cell;
    // Rounds the rows up: 8 pictures need (8 + 5) / 6 = 2 rows, so 556 pixels.
    const int height = (count + columns - 1) / columns * (cell + caption);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    paintChecks(cairo, width, height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const double left = static_cast<double>(i % columns) * cell;
        const std::size_t row = i / columns;
        const double top = static_cast<double>(row * (cell + caption));
        drawPicture(cairo, *pictures[i], left, top);
        drawCaption(cairo, pictures[i]->name, left, top);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    runtime::Bitmap sheet{{width, height}, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Copies row by row because cairo's stride may be longer than the row, while `sheet.pixels`
    // has no gaps.
    for (int y = 0; y < height; ++y)
        std::memcpy(&sheet.pixels[static_cast<std::size_t>(y) * width],
                    data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface),
                    static_cast<std::size_t>(width) * 4);
    cairo_surface_destroy(surface);
    return sheet;
}

} // namespace bake
