#pragma once

#include "cache.h"
#include "sheets.h"

#include "runtime/library/picture.h"

namespace bake {

/// Bakes whole sheets into pictures, each sheet once, through the cache.
class PictureBaker {
public:
    PictureBaker(const std::filesystem::path& content, const std::filesystem::path& cache)
        : sheets_(content), cache_(cache) {}

    Sheets& sheets() { return sheets_; }

    /// Every picture of the sheet, in the order written; fails at the first one with no ink.
    const std::vector<runtime::PicturePtr>& bake(const Sheet& sheet);
    /// Bakes the sheets side by side; fails for the first one, in order, that fails.
    void bake(const std::vector<const Sheet*>& sheets);

    /// `sheet/id` in `folder`, or `folder/sheet/id`; fails at `at` when there is no such picture.
    runtime::PicturePtr find(const std::string& name, const std::string& folder, const Element& at);

    /// The sheet and the id within it that a picture's name gives.
    std::pair<const Sheet*, std::string> locate(const std::string& name, const std::string& folder, const Element& at);

private:
    std::vector<runtime::PicturePtr> render(const Sheet& sheet);

    Sheets sheets_;
    PictureCache cache_;
    std::map<const Sheet*, std::vector<runtime::PicturePtr>> baked_;
};

} // namespace bake
