/*
 * Turns a sheet into pictures by way of a cache keyed on the sheet's full SVG text. A name is
 * resolved to a sheet and an id, the sheet is baked whole on first use, and the picture is then
 * taken by its place in the sheet. Work is spread twice, over batches of sheets and over the
 * pictures within a sheet, and a failure in a worker is carried back to the calling thread and
 * thrown there.
 */
#include "pictures.h"

#include "expressions.h"
#include "rasterising.h"

#include <algorithm>
#include <exception>
#include <future>
#include <thread>

namespace bake {
namespace {

/// Changes whenever the way pictures are baked changes, so that old cache entries are not used.
constexpr std::string_view bakingVersion = "pictures 2";

// Splits at slashes and keeps empty parts: a/b gives a and b, and a/ gives a and an empty string.
// When no slash is left, the huge count that npos - start makes just takes the rest.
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

namespace {

/// Bakes the sheet's pictures on several threads, each with a document of its own, as librsvg's are not shared.
std::vector<runtime::Picture> renderAll(const Sheet& sheet, const std::string& svg) {
    const std::size_t count = sheet.pictures.size();
    // The lower bound matters: hardware_concurrency may return 0, and a stride of 0 would never
    // end.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::optional<runtime::Picture>> pictures(count);
    std::vector<std::exception_ptr> failures(count);
    // With 8 threads, worker 1 bakes pictures 1, 9, 17 and so on. No two workers write the same
    // slot, so the vectors need no lock.
    const auto work = [&](std::size_t first) {
        std::optional<SvgDocument> document;
        for (std::size_t i = first; i < count; i += threads) {
            try {
                // Made inside the try, since an exception that left a thread would end the
                // program.
                if (!document)
                    document.emplace(svg, sheet.root.origin);
                const std::string id = sheet.pictures[i]->get("id");
                const std::optional<Raster> raster = document->render(Sheets::idOf(sheet, id));
                if (!raster)
                    sheet.pictures[i]->fail("picture " + id + " has no ink");
                pictures[i] = pictureOf(sheet.folder + "/" + sheet.name + "/" + id, *raster);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    for (std::size_t t = 1; t < std::min(threads, count); ++t)
        workers.emplace_back(work, t);
    work(0);
    // Clearing joins the threads, so that all slots are written before they are read.
    workers.clear();
    // The first picture in the file that fails is the one reported, however the threads ran.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    std::vector<runtime::Picture> baked;
    baked.reserve(count);
    for (std::optional<runtime::Picture>& picture : pictures)
        baked.push_back(std::move(*picture));
    return baked;
}

} // namespace

std::vector<runtime::PicturePtr> PictureBaker::render(const Sheet& sheet) {
    const std::string svg = sheets_.document(sheet);
    // The version seeds the hash of the text, so a change to either gives another key.
    const std::uint64_t key = hashOf(svg, hashOf(bakingVersion));
    std::optional<std::vector<runtime::Picture>> pictures = cache_.find(key);
    if (!pictures) {
        pictures = renderAll(sheet, svg);
        cache_.store(key, *pictures);
    }
    std::vector<runtime::PicturePtr> shared;
    shared.reserve(pictures->size());
    for (runtime::Picture& picture : *pictures)
        shared.push_back(std::make_shared<runtime::Picture>(std::move(picture)));
    return shared;
}

// A sheet that fails leaves no entry, so asking again bakes it again. The reference stays good as
// more sheets are added, since a map does not move its values.
const std::vector<runtime::PicturePtr>& PictureBaker::bake(const Sheet& sheet) {
    const auto found = baked_.find(&sheet);
    if (found != baked_.end())
        return found->second;
    return baked_.emplace(&sheet, render(sheet)).first->second;
}

void PictureBaker::bake(const std::vector<const Sheet*>& sheets) {
    // A few sheets at a time, each on threads of its own: enough to keep every core busy while one big picture
    // takes its time, without a thread for every picture of every sheet.
    constexpr std::size_t together = 4;
    for (std::size_t first = 0; first < sheets.size(); first += together) {
        std::vector<std::pair<const Sheet*, std::future<std::vector<runtime::PicturePtr>>>> baking;
        for (std::size_t i = first; i < std::min(first + together, sheets.size()); ++i)
            if (!baked_.contains(sheets[i]))
                baking.emplace_back(
                    sheets[i], std::async(std::launch::async, [this, sheet = sheets[i]] { return render(*sheet); }));
        // Only the calling thread changes baked_. Taking the futures in order rethrows the failure
        // of the earliest sheet; those left over wait for their threads as they are destroyed.
        for (auto& [sheet, pictures] : baking)
            baked_.emplace(sheet, pictures.get());
    }
}

std::pair<const Sheet*, std::string> PictureBaker::locate(const std::string& name, const std::string& folder,
                                                          const Element& at) {
    const std::vector<std::string> parts = partsOf(name);
    if (parts.size() != 2 && parts.size() != 3)
        at.fail("'" + name + "' is not a picture name like sheet/id or folder/sheet/id");
    const std::string& sheetFolder = parts.size() == 3 ? parts[0] : folder;
    // With town as the folder, hero/arm gives town/art/hero.svg and the id arm.
    const Sheet& sheet = sheets_.load(sheetFolder + "/art/" + parts[parts.size() - 2] + ".svg", at.origin);
    const std::string& id = parts.back();
    if (std::ranges::none_of(sheet.pictures, [&](const Element* p) { return p->get("id") == id; }))
        at.fail("no picture " + id + " in " + sheet.path);
    return {&sheet, id};
}

runtime::PicturePtr PictureBaker::find(const std::string& name, const std::string& folder, const Element& at) {
    const std::pair<const Sheet*, std::string> located = locate(name, folder, at);
    const Sheet* sheet = located.first;
    const auto position =
        std::ranges::find_if(sheet->pictures, [&](const Element* p) { return p->get("id") == located.second; });
    // Pictures are baked in the order of sheet->pictures, so a place in one list is the place in
    // the other. locate has already failed if the id is missing, so position is never the end.
    return bake(*sheet)[static_cast<std::size_t>(position - sheet->pictures.begin())];
}

} // namespace bake
