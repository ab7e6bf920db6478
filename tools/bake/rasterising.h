#pragma once

#include "element.h"

#include "runtime/library/picture.h"

#include <memory>

namespace bake {

/// Pixels and the box of sheet units that they cover.
struct Raster {
    runtime::Rect bounds;
    runtime::Bitmap bitmap;
};

/// Every picture is baked at twice the size that it is drawn at.
inline constexpr double bakedScale = 2;

/// An SVG document read by librsvg, whose elements can be drawn one at a time in sheet units.
///
/// librsvg gives each filter a surface as big as the whole viewport, so every element is drawn from a document of
/// its own whose viewport is just the element's box.
class SvgDocument {
public:
    /// `svg` is made from `svgCanvas`. Fails at `origin` when librsvg cannot read it.
    SvgDocument(const std::string& svg, const Origin& origin);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    /// The element `#id` at `scale`, trimmed to its ink; nothing when it has none.
    std::optional<Raster> render(const std::string& id, double scale = bakedScale) const;
    /// The box `box` of the element `#id` squeezed into a bitmap of `size`.
    runtime::Bitmap renderBox(const std::string& id, const runtime::Rect& box, runtime::Size size) const;

    /// The extent of the document's coordinates on each side of the origin.
    static constexpr double reach = 4096;

private:
    struct Handle;
    /// Where the element has ink, roughly but without missing any, in sheet units.
    std::optional<runtime::Rect> measure(const std::string& id) const;
    /// The document with its viewport at `size` over `box`.
    std::unique_ptr<Handle> open(const runtime::Rect& box, runtime::Size size) const;

    /// All that is inside the root element.
    std::string body_;
    Origin origin_;
    /// The whole of the sheet at a sixteenth, small enough to measure elements quickly.
    std::unique_ptr<Handle> overview_;
};

/// An empty `<svg>` to put what is drawn in.
Element svgCanvas(const Origin& origin);

runtime::Bytes encodePng(const runtime::Bitmap& bitmap);
/// Empty on bytes that are not a PNG file.
runtime::Bitmap decodePng(const runtime::Bytes& png);

/// A baked picture keeps its pixels as PNG bytes.
runtime::Picture pictureOf(const std::string& name, const Raster& raster);

} // namespace bake
