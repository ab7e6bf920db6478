#include "pictures.h"

#include "expressions.h"
#include "rasterising.h"

#include <algorithm>

namespace bake {
namespace {

/// Changes whenever the way pictures are baked changes, so that old cache entries are not used.
constexpr std::string_view bakingVersion = "pictures 1";

std::vector<std::string> partsOf(const std::string& name) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash - start));
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

} // namespace

std::vector<runtime::PicturePtr> PictureBaker::render(const Sheet& sheet) {
    const std::string svg = sheets_.document(sheet);
    const std::uint64_t key = hashOf(svg, hashOf(bakingVersion));
    std::vector<runtime::Picture> pictures;
    if (std::optional<std::vector<runtime::Picture>> cached = cache_.find(key)) {
        pictures = std::move(*cached);
    } else {
        const SvgDocument document(svg, sheet.root.origin);
        for (const Element* picture : sheet.pictures) {
            const std::string id = picture->get("id");
            const std::optional<Raster> raster = document.render(Sheets::idOf(sheet, id));
            if (!raster)
                picture->fail("picture " + id + " has no ink");
            pictures.push_back(pictureOf(sheet.folder + "/" + sheet.name + "/" + id, *raster));
        }
        cache_.store(key, pictures);
    }
    std::vector<runtime::PicturePtr> shared;
    shared.reserve(pictures.size());
    for (runtime::Picture& picture : pictures)
        shared.push_back(std::make_shared<runtime::Picture>(std::move(picture)));
    return shared;
}

const std::vector<runtime::PicturePtr>& PictureBaker::bake(const Sheet& sheet) {
    const auto found = baked_.find(&sheet);
    if (found != baked_.end())
        return found->second;
    return baked_.emplace(&sheet, render(sheet)).first->second;
}

std::pair<const Sheet*, std::string> PictureBaker::locate(const std::string& name, const std::string& folder,
                                                          const Element& at) {
    const std::vector<std::string> parts = partsOf(name);
    if (parts.size() != 2 && parts.size() != 3)
        at.fail("'" + name + "' is not a picture name like sheet/id or folder/sheet/id");
    const std::string& sheetFolder = parts.size() == 3 ? parts[0] : folder;
    const Sheet& sheet = sheets_.load(sheetFolder + "/art/" + parts[parts.size() - 2] + ".svg", at.origin);
    const std::string& id = parts.back();
    if (std::ranges::none_of(sheet.pictures, [&](const Element* p) { return p->get("id") == id; }))
        at.fail("no picture " + id + " in " + sheet.path);
    return {&sheet, id};
}

runtime::PicturePtr PictureBaker::find(const std::string& name, const std::string& folder, const Element& at) {
    const auto located = locate(name, folder, at);
    const auto& [sheet, id] = located;
    const auto position =
        std::ranges::find_if(sheet->pictures, [&](const Element* p) { return p->get("id") == located.second; });
    return bake(*sheet)[static_cast<std::size_t>(position - sheet->pictures.begin())];
}

} // namespace bake
