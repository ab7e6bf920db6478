#pragma once

#include "expansion.h"

#include <filesystem>
#include <map>
#include <memory>

namespace bake {

/// A sheet of pictures after expansion, with what it includes.
struct Sheet {
    /// From the content folder, like `girl_salon/art/girl.svg`.
    std::string path;
    std::string folder;
    /// The file's stem, which names its pictures `name/id`.
    std::string name;
    /// Numbers the sheet's ids apart from those of other sheets when they are drawn together.
    std::size_t number = 0;
    Element root;
    ScopePtr scope;
    std::vector<const Sheet*> includes;
    std::map<std::string, const Element*, std::less<>> ids;
    /// The `<g id>` directly under the root, in the order written.
    std::vector<const Element*> pictures;
};

/// Loads sheets once each, by their path from the content folder.
class Sheets {
public:
    explicit Sheets(std::filesystem::path content) : content_(std::move(content)) {}

    /// `from` is blamed when the file is missing or includes itself.
    const Sheet& load(const std::string& path, const Origin& from);

    /// SVG that draws each picture of the sheet under `idOf`, with all it uses from the sheet and its includes.
    std::string document(const Sheet& sheet) const;
    static std::string idOf(const Sheet& sheet, std::string_view picture);

private:
    void index(Sheet& sheet);

    std::filesystem::path content_;
    std::map<std::string, std::unique_ptr<Sheet>, std::less<>> loaded_;
    std::vector<std::string> loading_;
};

} // namespace bake
