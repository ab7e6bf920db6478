#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// Where a piece of content was written, for messages that send the author to it.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;
    /// For what a template made, the place of the call that made it.
    std::shared_ptr<const std::string> via;

    std::string text() const;
};

/// Content that cannot be baked. Its message starts with the file and line to blame.
class BakeError : public std::runtime_error {
public:
    BakeError(const Origin& origin, const std::string& message);
};

struct Attribute {
    std::string name;
    std::string value;
};

/// An XML element as written, with the place of each element kept through expansion.
struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    /// Elements and text in order; text is a child with an empty name.
    std::vector<Element> children;
    std::string text;
    Origin origin;

    bool isText() const { return name.empty(); }
    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback = "") const;
    /// Fails with this element's place.
    [[noreturn]] void fail(const std::string& message) const;
};

/// Reads an XML file. `shownAs` is how messages name it.
Element parseFile(const std::filesystem::path& path, const std::string& shownAs);
Element parseText(const std::string& text, const std::string& shownAs);

/// Writes the element back as XML, with the characters that need it escaped.
std::string serialise(const Element& element);

} // namespace bake
