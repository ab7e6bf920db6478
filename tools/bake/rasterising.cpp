/*
 * Draws single elements of an SVG document with librsvg and cairo, trims them to their ink, and
 * turns bitmaps into PNG bytes and back. An element is first measured on a small drawing of the
 * whole sheet, then drawn from a fresh document around that box with a growing margin, and finally
 * cropped. Boxes are in sheet units and become pixels by a scale. Bitmaps hold cairo's ARGB32
 * words, with alpha in the top byte and colours premultiplied by it, in rows without padding.
 */
#include "rasterising.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace bake {
namespace {

using runtime::Bitmap;
using runtime::Rect;
using runtime::Size;

// Owns one reference to a cairo surface, newly made or adopted, and drops it at the end. A copy
// would drop it twice, so copying is off.
struct Surface {
    cairo_surface_t* surface;
    explicit Surface(Size size) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)) {}
    explicit Surface(cairo_surface_t* adopted) : surface(adopted) {}
    ~Surface() { cairo_surface_destroy(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// Needs an ARGB32 surface, as it takes 4 bytes a pixel. The flush makes cairo finish pending
// drawing before the memory is read.
Bitmap bitmapOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const Size size{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height)};
    // Cairo may pad its rows, so stride can exceed width times 4 and the rows are copied one at a
    // time.
    for (int y = 0; y < size.height; ++y)
        std::memcpy(&bitmap.pixels[static_cast<std::size_t>(y) * size.width],
                    data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(size.width) * 4);
    return bitmap;
}

/// The smallest box of pixels with any ink, as x, y, right, bottom; nothing when there is none.
std::optional<std::array<int, 4>> inkBox(const Bitmap& bitmap) {
    // Starts inside out, so that the first inked pixel sets all four sides. Right and bottom lie
    // one past the ink: a lone pixel at 3, 5 gives 3, 5, 4, 6.
    std::array<int, 4> box{bitmap.size.width, bitmap.size.height, -1, -1};
    for (int y = 0; y < bitmap.size.height; ++y)
        for (int x = 0; x < bitmap.size.width; ++x)
            if (bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.width + x] >> 24 != 0)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
    if (box[2] < 0)
        return std::nullopt;
    return box;
}

// The box must lie within the bitmap, its right and bottom exclusive. In a bitmap 10 wide, a box
// from 3 to 7 takes pixels 53 to 56 from row 5.
Bitmap cropped(const Bitmap& bitmap, const std::array<int, 4>& box) {
    Bitmap out{{box[2] - box[0], box[3] - box[1]}, {}};
    out.pixels.reserve(static_cast<std::size_t>(out.size.width) * out.size.height);
    for (int y = box[1]; y < box[3]; ++y) {
        const auto row = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.size.width;
        out.pixels.insert(out.pixels.end(), row + box[0], row + box[2]);
    }
    return out;
}

// Cairo calls this with one piece of the PNG after another; closure is the Bytes they are added
// to.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<runtime::Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct ByteReader {
    const runtime::Bytes* bytes;
    std::size_t position = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    // position never passes the size, so the subtraction cannot wrap. Cairo wants the full length
    // or an error, so a rest that is too short fails.
    if (reader->bytes->size() - reader->position < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes->data() + reader->position, length);
    reader->position += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

struct SvgDocument::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg)
            g_object_unref(rsvg);
    }
};

namespace {

// With a reach of 4096, the whole sheet is 512 pixels a side.
constexpr double overviewScale = 1.0 / 16;

std::string number(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6f", value);
    return digits;
}

} // namespace

SvgDocument::SvgDocument(const std::string& svg, const Origin& origin) : origin_(origin) {
    const std::size_t start = svg.find('>');
    // Keeps what lies between the root's start tag and the last end tag; a self-closed root leaves
    // the body empty. The first > in the text must therefore be the root's own.
    if (start != std::string::npos && svg[start - 1] != '/')
        body_ = svg.substr(start + 1, svg.rfind("</svg>") - start - 1);
    const auto side = static_cast<int>(2 * reach * overviewScale);
    // Opening the overview here makes unreadable SVG fail at construction.
    overview_ = open({-reach, -reach, 2 * reach, 2 * reach}, {side, side});
}

// Handle is complete here, as the unique_ptr needs to delete it.
SvgDocument::~SvgDocument() = default;

// Wraps the body in a new root whose viewBox picks the part to draw. With preserveAspectRatio off,
// the box fills the bitmap on both axes even where rounding has changed its proportions.
std::unique_ptr<SvgDocument::Handle> SvgDocument::open(const Rect& box, Size size) const {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                            "width=\"" +
                            std::to_string(size.width) + "\" height=\"" + std::to_string(size.height) +
                            "\" viewBox=\"" + number(box.x) + " " + number(box.y) + " " + number(box.width) + " " +
                            number(box.height) + "\" preserveAspectRatio=\"none\">" + body_ + "</svg>";
    auto handle = std::make_unique<Handle>();
    GError* error = nullptr;
    handle->rsvg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle->rsvg) {
        // Copied before the error that owns the text is freed.
        const std::string message = error ? error->message : "unreadable SVG";
        g_clear_error(&error);
        throw BakeError(origin_, message);
    }
    return handle;
}

std::optional<Rect> SvgDocument::measure(const std::string& id) const {
    const std::string layer = "#" + id;
    const double side = 2 * reach * overviewScale;
    const RsvgRectangle whole{0, 0, side, side};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    if (!rsvg_handle_get_geometry_for_layer(overview_->rsvg, layer.c_str(), &whole, &ink, &logical, nullptr))
        return std::nullopt;
    // Undoes the overview's scale and offset: pixel 256 is 256 * 16 - 4096, the origin.
    Rect measured{ink.x / overviewScale - reach, ink.y / overviewScale - reach, ink.width / overviewScale,
                  ink.height / overviewScale};
    // librsvg leaves filters out of what it measures, so a rough drawing of the whole sheet finds where blurs and
    // shadows reach, to a sixteenth.
    const auto pixels = static_cast<int>(side);
    const Surface surface(Size{pixels, pixels});
    cairo_t* cairo = cairo_create(surface.surface);
    rsvg_handle_render_layer(overview_->rsvg, cairo, layer.c_str(), &whole, nullptr);
    cairo_destroy(cairo);
    if (const auto box = inkBox(bitmapOf(surface.surface))) {
        const Rect drawn{(*box)[0] / overviewScale - reach, (*box)[1] / overviewScale - reach,
                         ((*box)[2] - (*box)[0]) / overviewScale, ((*box)[3] - (*box)[1]) / overviewScale};
        // A measured box without area is replaced by the drawn one; otherwise the union keeps what
        // either found.
        measured = measured.empty() ? drawn : measured.united(drawn);
    }
    return measured;
}

std::optional<Raster> SvgDocument::render(const std::string& id, double scale) const {
    const std::optional<Rect> found = measure(id);
    if (!found)
        return std::nullopt;
    const Rect& measured = *found;
    // Blurs and shadows reach past what librsvg measures; grow the margin until the ink stops short of it. A
    // filter's region is a share of the element's size, so the margin may have to grow as far as that.
    const double widest = std::max({512.0, measured.width, measured.height});
    // For an element 700 units wide the margin runs 16, 32 and so on to 512, then 700. At widest
    // the drawing is taken even if ink touches its edge, so the loop ends.
    for (double margin = 16;; margin = std::min(2 * margin, widest)) {
        const Rect region{std::floor(measured.x - margin), std::floor(measured.y - margin),
                          std::ceil(measured.width + 2 * margin), std::ceil(measured.height + 2 * margin)};
        const Bitmap bitmap = renderBox(
            id, region,
            {static_cast<int>(std::ceil(region.width * scale)), static_cast<int>(std::ceil(region.height * scale))});
        const auto box = inkBox(bitmap);
        if (!box)
            return std::nullopt;
        // Ink on an edge pixel may go on past it, so such a drawing is dropped for a wider one.
        const bool clipped =
            (*box)[0] == 0 || (*box)[1] == 0 || (*box)[2] == bitmap.size.width || (*box)[3] == bitmap.size.height;
        if (clipped && margin < widest)
            continue;
        // Pixels go back to units: with region.x at -6 and a scale of 2, ink from pixel 32 starts
        // at 10.
        return Raster{{region.x + (*box)[0] / scale, region.y + (*box)[1] / scale, ((*box)[2] - (*box)[0]) / scale,
                       ((*box)[3] - (*box)[1]) / scale},
                      cropped(bitmap, *box)};
    }
}

Bitmap SvgDocument::renderBox(const std::string& id, const Rect& box, Size size) const {
    const std::unique_ptr<Handle> handle = open(box, size);
    const Surface surface(size);
    cairo_t* cairo = cairo_create(surface.surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    const std::string layer = "#" + id;
    rsvg_handle_render_layer(handle->rsvg, cairo, layer.c_str(), &viewport, nullptr);
    cairo_destroy(cairo);
    return bitmapOf(surface.surface);
}

// SvgDocument keeps only what is inside this root; open writes its own with the same namespaces.
Element svgCanvas(const Origin& origin) {
    return {.name = "svg",
            .attributes = {{"xmlns", "http://www.w3.org/2000/svg"}, {"xmlns:xlink", "http://www.w3.org/1999/xlink"}},
            .origin = origin};
}

runtime::Bytes encodePng(const Bitmap& bitmap) {
    const Surface surface(bitmap.size);
    cairo_surface_flush(surface.surface);
    unsigned char* data = cairo_image_surface_get_data(surface.surface);
    const int stride = cairo_image_surface_get_stride(surface.surface);
    for (int y = 0; y < bitmap.size.height; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.width],
                    static_cast<std::size_t>(bitmap.size.width) * 4);
    // Cairo must be told that its pixels were changed directly before it reads them for the PNG.
    cairo_surface_mark_dirty(surface.surface);
    runtime::Bytes png;
    cairo_surface_write_to_png_stream(surface.surface, appendBytes, &png);
    return png;
}

Bitmap decodePng(const runtime::Bytes& png) {
    ByteReader reader{&png};
    // On bad data cairo returns a surface in an error state, not null, and it is released like any
    // other.
    const Surface surface(cairo_image_surface_create_from_png_stream(readBytes, &reader));
    if (cairo_surface_status(surface.surface) != CAIRO_STATUS_SUCCESS)
        return {};
    if (cairo_image_surface_get_format(surface.surface) == CAIRO_FORMAT_ARGB32)
        return bitmapOf(surface.surface);
    // Opaque files come back without alpha; paint them onto a surface that has it.
    const Surface withAlpha(
        Size{cairo_image_surface_get_width(surface.surface), cairo_image_surface_get_height(surface.surface)});
    cairo_t* cairo = cairo_create(withAlpha.surface);
    cairo_set_source_surface(cairo, surface.surface, 0, 0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return bitmapOf(withAlpha.surface);
}

// The bounds stay in sheet units while the bitmap counts pixels: at bakedScale, 30 units are 60
// pixels.
runtime::Picture pictureOf(const std::string& name, const Raster& raster) {
    runtime::Picture picture = runtime::Picture::of(raster.bitmap);
    picture.name = name;
    picture.bounds = raster.bounds;
    picture.data = encodePng(raster.bitmap);
    return picture;
}

} // namespace bake
