/*
 * Reads XML into a tree of plain elements and writes such a tree back as text. pugixml does the
 * parsing; its nodes are copied, so nothing refers to the parsed document afterwards. Each element
 * gets the file and line where it was written, and failures carry that place in their message.
 */
#include "element.h"

#include "files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

// Finds line numbers by binary search over the newlines, collected once, so the text is not
// scanned again for each element.
class LineTable {
public:
    explicit LineTable(const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                breaks_.push_back(static_cast<std::ptrdiff_t>(i));
    }
    int lineOf(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(breaks_, offset) - breaks_.begin()) + 1;
    }

private:
    std::vector<std::ptrdiff_t> breaks_;
};

// Copies a node and everything below it, sharing one string for the file name. Only elements and
// text are kept. pugixml's default parsing drops text that is only white space, so indentation
// makes no children.
Element convert(const pugi::xml_node& node, const LineTable& lines, const std::shared_ptr<const std::string>& file) {
    Element element{.name = node.name(), .origin = {file, lines.lineOf(node.offset_debug())}};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(convert(child, lines, file));
        else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            element.children.push_back({.text = child.value(), .origin = element.origin});
    }
    return element;
}

// Quotes are escaped only inside attributes, which `write` puts in double quotes.
void escape(std::ostringstream& out, std::string_view text, bool inAttribute) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out << "&amp;";
            break;
        case '<':
            out << "&lt;";
            break;
        case '>':
            out << "&gt;";
            break;
        case '"':
            out << (inAttribute ? "&quot;" : "\"");
            break;
        default:
            out << c;
        }
    }
}

// Text that was read from CDATA comes out as ordinary escaped text.
void write(std::ostringstream& out, const Element& element) {
    if (element.isText()) {
        escape(out, element.text, false);
        return;
    }
    out << '<' << element.name;
    for (const Attribute& attribute : element.attributes) {
        out << ' ' << attribute.name << "=\"";
        escape(out, attribute.value, true);
        out << '"';
    }
    if (element.children.empty()) {
        out << "/>";
        return;
    }
    out << '>';
    for (const Element& child : element.children)
        write(out, child);
    out << "</" << element.name << '>';
}

} // namespace

std::string Origin::text() const {
    // Gives, for example, `a.xml:12 (from b.xml:3)`, the second part only for what a template
    // made.
    return (file ? *file : std::string("?")) + ":" + std::to_string(line) + (via ? " (from " + *via + ")" : "");
}

BakeError::BakeError(const Origin& origin, const std::string& message)
    : std::runtime_error(origin.text() + ": " + message) {}

// Null means that the attribute is absent, which differs from present but empty. The pointer
// reaches into `attributes` and is invalid once that list changes.
const std::string* Element::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// Returns the fallback only when the attribute is missing; an empty value is returned as it is.
std::string Element::get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

void Element::fail(const std::string& message) const {
    throw BakeError(origin, message);
}

Element parseText(const std::string& text, const std::string& shownAs) {
    auto file = std::make_shared<const std::string>(shownAs);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    // Built before the result is tested, because a parse error needs its offset turned into a line
    // too.
    const LineTable lines(text);
    if (!result)
        throw BakeError({file, lines.lineOf(result.offset)}, result.description());
    return convert(document.document_element(), lines, file);
}

Element parseFile(const std::filesystem::path& path, const std::string& shownAs) {
    const std::optional<std::string> text = readText(path);
    if (!text)
        throw BakeError({std::make_shared<const std::string>(shownAs), 0}, "cannot be read");
    return parseText(*text, shownAs);
}

std::string serialise(const Element& element) {
    std::ostringstream out;
    write(out, element);
    return out.str();
}

} // namespace bake
