/*
 * Loads art sheets with what they include, and joins a sheet and its includes into one SVG
 * document. Loading parses a file, expands it, loading its includes on the way, and then indexes
 * its ids and pictures. Joining copies the elements, puts the sheet's number into ids and points
 * references at the sheet that owns them, so equal ids in two sheets do not clash. Sheets refer to
 * one another by address and their indexes point into their own trees, so a loaded sheet must stay
 * in place, unchanged.
 */
#include "sheets.h"

#include "rasterising.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace bake {
namespace {

// Parents come before children and emplace keeps the first entry, so of two equal ids the earlier
// in the file is found.
void collectIds(const Element& element, std::map<std::string, const Element*, std::less<>>& ids) {
    if (const std::string* id = element.find("id"))
        ids.emplace(*id, &element);
    for (const Element& child : element.children)
        collectIds(child, ids);
}

/// The sheet and all that it includes, the deepest first, each once.
void closure(const Sheet& sheet, std::vector<const Sheet*>& out) {
    for (const Sheet* included : sheet.includes)
        closure(*included, out);
    // Compares addresses, so a sheet reached in two ways is listed once. If A includes B and C,
    // and both include D, the order is D, B, C, A.
    if (std::ranges::find(out, &sheet) == out.end())
        out.push_back(&sheet);
}

/// `#id`, then `#sheet.id` for an included sheet, then the includes in order.
const Sheet* owner(const Sheet& sheet, std::string_view id) {
    // A sheet's own id hides the same id in an include.
    if (sheet.ids.contains(id))
        return &sheet;
    // hero.arm looks for arm in a sheet named hero, however deep it is included.
    if (const std::size_t dot = id.find('.'); dot != std::string_view::npos) {
        std::vector<const Sheet*> all;
        closure(sheet, all);
        for (const Sheet* other : all)
            if (other->name == id.substr(0, dot) && other->ids.contains(id.substr(dot + 1)))
                return other;
    }
    for (const Sheet* included : sheet.includes)
        if (const Sheet* found = owner(*included, id))
            return found;
    return nullptr;
}

std::string resolved(const Sheet& sheet, std::string_view id, const Element& at) {
    const Sheet* found = owner(sheet, id);
    if (!found)
        at.fail("no id '" + std::string(id) + "' in " + sheet.path + " or what it includes");
    // owner may have matched the whole id or just the part after the dot, and the whole goes first
    // here too. If hero is sheet number 3, hero.arm becomes s3-arm.
    const std::string_view own = found->ids.contains(id) ? id : id.substr(id.find('.') + 1);
    return Sheets::idOf(*found, own);
}

std::string withUrls(const Sheet& sheet, const std::string& text, const Element& at) {
    constexpr std::string_view opening = "url(#";
    std::string out;
    std::size_t last = 0;
    for (std::size_t found = text.find(opening); found != std::string::npos; found = text.find(opening, last)) {
        const std::size_t start = found + opening.size();
        const std::size_t end = text.find_first_of(") \t\n", start);
        if (end == std::string::npos)
            at.fail("a url( is not closed");
        out += text.substr(last, found - last) + "url(#" + resolved(sheet, text.substr(start, end - start), at);
        // The closing bracket or blank is left for the next copy, so url(#glow) comes out as
        // url(#s2-glow) when sheet 2 owns it.
        last = end;
    }
    return out + text.substr(last);
}

bool isNameCharacter(char c) {
    // The cast is needed because isalnum is undefined for the negative values that a plain char
    // may hold.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

/// `.class` or `tag`, with blanks around it.
bool isSimpleSelector(std::string_view selector) {
    const std::size_t first = selector.find_first_not_of(" \t\n");
    const std::size_t last = selector.find_last_not_of(" \t\n");
    if (first == std::string_view::npos)
        return false;
    selector = selector.substr(first, last - first + 1);
    if (selector.starts_with('.'))
        selector.remove_prefix(1);
    // Refuses combined selectors: g .big has a blank inside, and #arm or * does not start with a
    // letter.
    return !selector.empty() && std::isalpha(static_cast<unsigned char>(selector[0])) != 0 &&
           std::ranges::all_of(selector, isNameCharacter);
}

/// A copy with ids numbered for the sheet and references pointed at what they name.
Element renamed(const Sheet& sheet, const Element& element) {
    if (element.name == "feDropShadow")
        element.fail("librsvg draws nothing for feDropShadow: blur, offset and merge instead");
    Element out{.name = element.name, .text = element.text, .origin = element.origin};
    if (element.isText())
        out.text = withUrls(sheet, element.text, element);
    // An id takes its own sheet's number, a reference that of the owner. A local xlink:href is
    // written as plain href.
    for (const Attribute& a : element.attributes) {
        if (a.name == "id")
            out.attributes.push_back({a.name, Sheets::idOf(sheet, a.value)});
        else if ((a.name == "href" || a.name == "xlink:href") && a.value.starts_with('#'))
            out.attributes.push_back({"href", "#" + resolved(sheet, std::string_view(a.value).substr(1), element)});
        else
            out.attributes.push_back({a.name, withUrls(sheet, a.value, element)});
    }
    for (const Element& child : element.children)
        out.children.push_back(renamed(sheet, child));
    return out;
}

/// Style sheets name classes and tags only, so that a rule is found where its sheet says.
void checkStyle(const Element& style) {
    std::string text;
    for (const Element& child : style.children)
        text += child.text;
    std::size_t start = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', start)) {
        std::string selectors = text.substr(start, open - start);
        for (std::size_t comma = 0; comma != std::string::npos;) {
            const std::size_t next = selectors.find(',', comma);
            const std::string one = selectors.substr(comma, next - comma);
            if (!isSimpleSelector(one)) {
                // Blanks are skipped so that the line reported is the selector's own: two newlines
                // before it give the style's line plus 2.
                const std::size_t at = text.find_first_not_of(" \t\n", start + comma);
                const auto lines = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
                throw BakeError({style.origin.file, style.origin.line + static_cast<int>(lines)},
                                "a style takes only .class and tag selectors, not '" + one + "'");
            }
            comma = next == std::string::npos ? next : next + 1;
        }
        start = text.find('}', open);
        if (start == std::string::npos)
            style.fail("a style rule is not closed");
        ++start;
    }
}

} // namespace

// Sheet 2's arm becomes s2-arm. The picture baker asks for elements in this same form, so the
// document must use it too.
std::string Sheets::idOf(const Sheet& sheet, std::string_view picture) {
    return "s" + std::to_string(sheet.number) + "-" + std::string(picture);
}

const Sheet& Sheets::load(const std::string& path, const Origin& from) {
    if (const auto found = loaded_.find(path); found != loaded_.end())
        return *found->second;
    // loading_ holds the sheets still being read, from the outermost to the innermost. Without
    // this check, two sheets that include each other would recurse without end.
    if (std::ranges::find(loading_, path) != loading_.end())
        throw BakeError(from, path + " includes itself");
    if (!std::filesystem::is_regular_file(content_ / path))
        throw BakeError(from, "no sheet " + path);
    loading_.push_back(path);
    // Kept on the heap, so that its address survives the move into loaded_.
    auto sheet = std::make_unique<Sheet>();
    const std::filesystem::path relative(path);
    sheet->path = path;
    // town/art/hero.svg gives the folder town and the name hero.
    sheet->folder = relative.begin()->string();
    sheet->name = relative.stem().string();
    // The path is already in loading_, so the first sheet is 1 and the first one it includes is 2.
    // A finished sheet moves from one list to the other, which keeps the sum, so the next load
    // still gets a new number.
    sheet->number = loaded_.size() + loading_.size();
    sheet->scope = std::make_shared<Scope>();
    const IncludeHook includes = [&](const Element& include) -> ScopeView {
        const std::string* file = include.find("file");
        if (!file)
            include.fail("<include> needs 'file'");
        const Sheet& included = load(*file, include.origin);
        sheet->includes.push_back(&included);
        return included.scope;
    };
    const Element root = parseFile(content_ / path, path);
    if (root.name != "svg")
        root.fail("a sheet is <svg>, not <" + root.name + ">");
    sheet->root = expand(root, sheet->scope, includes);
    // Must follow expand, as index takes pointers into the finished tree.
    index(*sheet);
    loading_.pop_back();
    return *loaded_.emplace(path, std::move(sheet)).first->second;
}

// Ids are recorded at any depth, but only top-level groups with an id become pictures. Their order
// here is the order in which they are baked.
void Sheets::index(Sheet& sheet) {
    collectIds(sheet.root, sheet.ids);
    for (const Element& child : sheet.root.children) {
        if (child.name == "g" && child.find("id"))
            sheet.pictures.push_back(&child);
        if (child.name == "style")
            checkStyle(child);
    }
}

std::string Sheets::document(const Sheet& sheet) const {
    std::vector<const Sheet*> all;
    // Included sheets come first, so among style rules of equal weight those of the including
    // sheet come later and win.
    closure(sheet, all);
    Element svg = svgCanvas(sheet.root.origin);
    Element defs{.name = "defs", .origin = sheet.root.origin};
    std::vector<Element> pictures;
    for (const Sheet* one : all) {
        for (const Element& child : one->root.children) {
            if (child.isText() || child.name == "include")
                continue;
            Element out = renamed(*one, child);
            // Only the pictures of the sheet asked for are drawn directly; those of an include
            // land in defs, where references can still reach them.
            if (child.name == "style")
                svg.children.push_back(std::move(out));
            else if (child.name == "defs")
                std::ranges::move(out.children, std::back_inserter(defs.children));
            else if (one == &sheet && std::ranges::find(sheet.pictures, &child) != sheet.pictures.end())
                pictures.push_back(std::move(out));
            else
                defs.children.push_back(std::move(out));
        }
    }
    svg.children.push_back(std::move(defs));
    std::ranges::move(pictures, std::back_inserter(svg.children));
    return serialise(svg);
}

} // namespace bake
