#include "fonts.h"

#include "expressions.h"
#include "rasterising.h"

#include <cairo-ft.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace bake {
namespace {

// Without `chars` the font gets printable ASCII, from the space to the tilde.
std::string lettersOf(const Element& font) {
    if (const std::string* chars = font.find("chars"))
        return *chars;
    std::string all;
    for (char c = ' '; c <= '~'; ++c)
        all += c;
    return all;
}

/// The first family that `font-family` names.
std::string familyOf(const Element& font) {
    std::string family = font.get("font-family", "sans-serif");
    // `'Comic Neue', cursive` is cut at the comma and loses its quotes, leaving `Comic Neue`.
    family = family.substr(0, family.find(','));
    std::erase_if(family, [](char c) { return c == '\'' || c == '"'; });
    return family;
}

/// Text attributes are passed to SVG as they are; these are the font's own.
bool isOwn(std::string_view attribute) {
    return attribute == "name" || attribute == "chars";
}

// Each letter sits at the origin in a group of its own, so it can be rendered alone by id. The id
// must be built as in `idOf`, or `renderGlyphs` will not find the group.
Element glyphElement(const Element& font, char letter) {
    Element text{.name = "text", .attributes = {{"x", "0"}, {"y", "0"}}, .origin = font.origin};
    for (const Attribute& a : font.attributes)
        if (!isOwn(a.name))
            text.attributes.push_back(a);
    text.children.push_back({.text = std::string(1, letter), .origin = font.origin});
    return {.name = "g",
            .attributes = {{"id", "glyph" + std::to_string(static_cast<unsigned char>(letter))}},
            .children = {std::move(text)},
            .origin = font.origin};
}

/// How far the pen moves after each letter, as the system's font machinery lays them out.
class Advances {
public:
    explicit Advances(const Element& font)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cairo_(cairo_create(surface_)) {
        const std::string weight = font.get("font-weight", "normal");
        // Cairo's simple font selection knows only normal and bold, so numeric weights are split
        // at 600.
        const bool bold = weight == "bold" || (toNumber(weight) && *toNumber(weight) >= 600);
        const std::string style = font.get("font-style", "normal");
        cairo_select_font_face(cairo_, font.get("font-family", "sans-serif").c_str(),
                               style == "italic" ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        const std::optional<double> size = toNumber(font.get("font-size", "16"));
        if (!size || *size <= 0)
            font.fail("'font-size' must be a positive number");
        cairo_set_font_size(cairo_, *size);
        // Pictures of letters are placed at fractions of a pixel, so their advances must not be rounded.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cairo_, options);
        cairo_font_options_destroy(options);
        // Must come after the face, size and options are set, because it inspects the scaled font
        // that results from them.
        checkInstalled(font);
    }
    ~Advances() {
        cairo_destroy(cairo_);
        cairo_surface_destroy(surface_);
    }
    Advances(const Advances&) = delete;
    Advances& operator=(const Advances&) = delete;

    // Uses the advance rather than the ink's width, so a space has one too.
    double of(char letter) {
        const char text[2] = {letter, 0};
        cairo_text_extents_t extents;
        cairo_text_extents(cairo_, text, &extents);
        return extents.x_advance;
    }

private:
    /// Fontconfig puts another font in place of a missing one without a word.
    void checkInstalled(const Element& font) {
        const std::string wanted = familyOf(font);
        FT_Face face = cairo_ft_scaled_font_lock_face(cairo_get_scaled_font(cairo_));
        // Copied before the unlock, because the face may not be used after it.
        const std::string found = face && face->family_name ? face->family_name : "";
        cairo_ft_scaled_font_unlock_face(cairo_get_scaled_font(cairo_));
        const auto lower = [](std::string text) {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        // A prefix is enough, ignoring case, so `quicksand` accepts a face called `Quicksand
        // Light`. The generic `sans-serif` names no particular font and is exempt.
        if (wanted != "sans-serif" && !lower(found).starts_with(lower(wanted)))
            font.fail("no font '" + wanted + "' is installed (the nearest is '" + found + "')");
    }

    cairo_surface_t* surface_;
    cairo_t* cairo_;
};

// The cast keeps the number from going negative where `char` is signed.
std::string idOf(char letter) {
    return "glyph" + std::to_string(static_cast<unsigned char>(letter));
}

/// The letters that have ink, by their ids.
std::map<std::string, runtime::Picture> renderGlyphs(const Element& font, const std::string& letters,
                                                     const PictureCache& cache) {
    Element svg = svgCanvas(font.origin);
    for (const char letter : letters)
        svg.children.push_back(glyphElement(font, letter));
    const std::string text = serialise(svg);
    // The key covers the whole SVG text, so a change to the letters or a drawing attribute leads
    // to new pictures. Changing the seed text leaves earlier cache entries unused.
    const std::uint64_t key = hashOf(text, hashOf("glyphs 1"));
    std::optional<std::vector<runtime::Picture>> pictures = cache.find(key);
    if (!pictures) {
        pictures.emplace();
        // Built only on a cache miss, which spares parsing the SVG otherwise.
        const SvgDocument document(text, font.origin);
        for (const char letter : letters)
            if (const std::optional<Raster> raster = document.render(idOf(letter)))
                pictures->push_back(pictureOf(idOf(letter), *raster));
        cache.store(key, *pictures);
    }
    std::map<std::string, runtime::Picture> byId;
    for (runtime::Picture& picture : *pictures)
        byId.emplace(picture.name, std::move(picture));
    return byId;
}

} // namespace

std::optional<std::filesystem::path> licenceOf(const Element& font) {
    // The Debian packages of the families that the games letter with.
    static const std::map<std::string, std::string, std::less<>> packages{
        {"quicksand", "fonts-quicksand"}, {"comic neue", "fonts-comic-neue"}, {"lobster", "fonts-lobster"}};
    // Lower case and a prefix match, as in `checkInstalled`, so `Quicksand Light` leads to
    // `fonts-quicksand`. Families outside the table give nothing.
    std::string family = familyOf(font);
    std::ranges::transform(family, family.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, package] : packages)
        if (family.starts_with(name))
            return std::filesystem::path("/usr/share/doc") / package / "copyright";
    return std::nullopt;
}

runtime::FontPtr bakeFont(const Element& font, const PictureCache& cache) {
    const std::string name = font.get("name");
    if (name.empty())
        font.fail("<font> needs a name");
    const std::string letters = lettersOf(font);
    // Made before the glyphs, so size and installed font are checked before any drawing.
    Advances advances(font);
    std::map<std::string, runtime::Picture> glyphs = renderGlyphs(font, letters, cache);
    auto baked = std::make_shared<runtime::Font>();
    baked->name = name;
    for (const char letter : letters) {
        runtime::Font::Glyph glyph{.advance = advances.of(letter)};
        // A letter without ink, such as the space, keeps its advance and has no picture.
        if (const auto found = glyphs.find(idOf(letter)); found != glyphs.end()) {
            // Renamed only after `renderGlyphs` has stored the pictures, so the cache holds bare
            // ids. In a font called `title`, `A` becomes `font/title/glyph65`.
            found->second.name = "font/" + name + "/" + idOf(letter);
            glyph.picture = std::make_shared<runtime::Picture>(std::move(found->second));
        }
        baked->glyphs[letter] = glyph;
    }
    return baked;
}

} // namespace bake
