/*
 * Turns chosen frames of one clip into bitmaps and lays them out on a contact sheet. The library
 * first makes a round trip through a movie file on disk, so what is drawn comes from the file
 * format and not from the library in memory. Drawing then plays the clip alone in a player of its
 * own and goes through the frames twice: once to find a box that holds them all, once to paint.
 * The sheet is built from those bitmaps, encoded as PNG. Failures along the way are thrown, and no
 * partial result is returned.
 */
#include "frames.h"

#include "archive.h"
#include "contact_sheet.h"
#include "files.h"
#include "rasterising.h"

#include "package/movie_reader.h"
#include "package/sound_decoding.h"
#include "render/renderer.h"
#include "runtime/display/stage.h"
#include "runtime/player.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The largest side of a frame that is drawn.
constexpr double mostSide = 4096;

/// Faults of the clip's set-up are the tool's failures.
struct Faults : runtime::Application {
    // Throwing ends the drawing at the first fault, so a clip that is only partly set up is not
    // drawn.
    void fault(std::string_view what) override { throw std::runtime_error(std::string(what)); }
};

// Decides between number and label: only plain digits count as a number, so "12" is one, while
// "-1" and "1a" are looked up as labels.
bool isNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Stops the clip on the frame, after checking that it has it.
void show(runtime::Clip& clip, const std::string& frame) {
    if (isNumber(frame)) {
        const int number = std::stoi(frame);
        // Frame numbers start at 1, and the last one is frameCount() itself.
        if (number < 1 || number > clip.frameCount())
            throw std::runtime_error("the clip has frames 1 to " + std::to_string(clip.frameCount()) + ", not " +
                                     frame);
        clip.gotoAndStop(number);
        return;
    }
    if (!clip.frameOf(frame))
        throw std::runtime_error("the clip has no label " + frame);
    clip.gotoAndStop(frame);
}

} // namespace

runtime::LibraryPtr bakedMovie(const Folders& folders, const std::string& movie) {
    // The process id in the name keeps two runs of bake on the same movie from writing over each
    // other's file.
    const fs::path file =
        fs::temp_directory_path() / ("bake-frames-" + std::to_string(::getpid()) + "-" + movie + ".movie");
    writeMovie(bakeLibrary(folders, movie), file);
    // The whole file is in memory before it is removed, so reading the movie does not depend on
    // the file any longer.
    const runtime::Bytes bytes = readBytes(file);
    fs::remove(file);
    runtime::LibraryPtr library =
        package::readMovie(bytes, [](const runtime::Bytes& ogg) { return package::decodeOgg(ogg); });
    if (!library)
        throw std::runtime_error("the movie file baked from " + movie + " does not read back");
    return library;
}

std::vector<std::string> frameList(const std::string& text) {
    std::vector<std::string> frames;
    std::stringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        if (item.empty())
            throw std::runtime_error("an empty frame in the list " + text);
        frames.push_back(item);
    }
    if (frames.empty())
        throw std::runtime_error("no frames given");
    return frames;
}

std::vector<DrawnFrame> drawFrames(const runtime::LibraryPtr& library, const std::string& className,
                                   const std::vector<std::string>& frames) {
    if (library->findClip(className) == nullptr)
        throw std::runtime_error("the movie has no clip " + className);
    // The clip is the main object of a movie of its own, with no code bound to it: its timeline alone.
    auto alone = std::make_shared<runtime::Library>(*library);
    // The main class is set on the copy, so the caller's library keeps its own.
    alone->mainClass = className;
    runtime::Services services;
    services.application = std::make_shared<Faults>();
    services.imaging = std::make_shared<runtime::Imaging>();
    // The 16 by 16 stage only lets the player start; the real size is set once the box around the
    // frames is known.
    runtime::Player player(services, runtime::ClassRegistry{}, 1, {16, 16});
    player.start(alone);
    auto* clip = dynamic_cast<runtime::Clip*>(player.movie()->main());
    if (clip == nullptr)
        throw std::runtime_error("the clip " + className + " could not be made");

    std::optional<runtime::Rect> box;
    // The first pass only measures. If one frame spans x from -10 to 20 and another from 0 to 50,
    // the joint box starts at -10 and is 60 wide.
    for (const std::string& frame : frames) {
        show(*clip, frame);
        const runtime::Rect covered = clip->bounds(*clip);
        if (!covered.empty())
            box = box ? box->united(covered) : covered;
    }
    // When no frame covers anything, a box of one unit still gives the renderer a size to work
    // with.
    if (!box)
        box = runtime::Rect{0, 0, 1, 1};
    // Rounding up keeps a partly covered last pixel: 100.2 becomes 101. A side over 4096 is cut to
    // it, not scaled, so the right or bottom of the clip falls outside.
    const runtime::Size size{static_cast<int>(std::ceil(std::min(box->width, mostSide))),
                             static_cast<int>(std::ceil(std::min(box->height, mostSide)))};
    player.resize(size);
    // Moves the box's corner to the stage's origin: a box that starts at -10 shifts the clip by
    // 10.
    clip->setX(-box->x);
    clip->setY(-box->y);

    render::Renderer renderer(size);
    std::vector<DrawnFrame> drawn;
    // The second pass has to stop on each frame again, as the first left the clip on the last one.
    // The result follows the order of the list, and a frame listed twice is drawn twice.
    for (const std::string& frame : frames) {
        show(*clip, frame);
        renderer.paint(player.stage());
        drawn.push_back({clip->frame(), clip->label(), renderer.snapshot()});
    }
    return drawn;
}

runtime::Bitmap frameSheet(const runtime::LibraryPtr& library, const std::string& className,
                           const std::vector<std::string>& frames) {
    std::vector<runtime::PicturePtr> cells;
    for (DrawnFrame& drawn : drawFrames(library, className, frames)) {
        runtime::Picture cell;
        // The caption reads "frame 90 (label)", or just "frame 90" when no label holds there.
        cell.name = "frame " + std::to_string(drawn.frame) + (drawn.label.empty() ? "" : " (" + drawn.label + ")");
        cell.size = drawn.image.size;
        cell.data = encodePng(drawn.image);
        cells.push_back(std::make_shared<const runtime::Picture>(std::move(cell)));
    }
    return contactSheet(cells);
}

} // namespace bake
