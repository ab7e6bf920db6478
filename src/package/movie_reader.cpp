/*
 * Turns an archive with a `movie.xml` index into a runtime library, or into null at the first
 * broken rule. Pictures, fonts, sounds and clips are read in that order, because fonts refer to
 * pictures by position, and clips to pictures, fonts and other clips. Checks go through require(),
 * whose exception is caught in one place, readArchive(). Rules that span several elements, such as
 * mask chains and clip nesting, are checked once those elements have all been read.
 */
#include "package/movie_reader.h"

#include "package/zip_archive.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>

namespace package {
namespace {

using runtime::ClipDefinition;
using runtime::Placement;

constexpr std::size_t mostBytes = std::size_t{256} << 20;
// 16,777,216 bytes, tested before the index is parsed, since the parsed tree takes memory on top
// of the text.
constexpr std::size_t mostIndexBytes = std::size_t{16} << 20;
// Small enough for an int, so a frame number that has passed whole() with this limit is cast
// without loss.
constexpr int mostFrames = 1000000;
constexpr int mostPixels = 16384;
/// What one clip may build with all that it nests, over all its frames: the largest of ours builds about 6000.
constexpr std::size_t mostObjects = 100000;

/// Thrown inside the reader at the first thing wrong; the movie then fails to load.
struct Invalid {};

void require(bool condition) {
    if (!condition)
        throw Invalid{};
}

// The whole text has to be one finite number: "12px" leaves characters over and fails, and "inf"
// parses but is refused by isfinite(). A missing attribute reads as empty text in pugixml and
// fails too, which is what makes an attribute read through here a required one.
double numberIn(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    require(error == std::errc() && end == text.data() + text.size() && std::isfinite(value));
    return value;
}

// Numbers are parted by single spaces; a second space makes an empty piece, which numberIn()
// refuses.
std::vector<double> numbersIn(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    for (std::size_t start = 0; numbers.size() < count; ++start) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        numbers.push_back(numberIn(text.substr(start, end - start)));
        start = end;
        // Keeps `start` from stepping past the end. For "1 2" with a count of 3, `start` is 3
        // after the second number, the length of the text; one more step would make substr() throw
        // out_of_range, which is not the Invalid that readArchive() catches.
        require(numbers.size() == count || start < text.size());
    }
    return numbers;
}

std::int64_t whole(const pugi::xml_node& node, const char* name, std::int64_t least, std::int64_t most) {
    const double value = numberIn(node.attribute(name).value());
    // The range is tested before the cast, as casting a double that does not fit is undefined. The
    // limits used here, up to 2 to the 40th, are exact as doubles.
    require(value == std::floor(value) && value >= static_cast<double>(least) && value <= static_cast<double>(most));
    return static_cast<std::int64_t>(value);
}

// With a count of 3, the indices 0, 1 and 2 pass and 3 fails; an empty list has no index that
// passes.
std::size_t indexBelow(const pugi::xml_node& node, const char* name, std::size_t count) {
    require(count > 0);
    return static_cast<std::size_t>(whole(node, name, 0, static_cast<std::int64_t>(count) - 1));
}

/// Each file is read into one place only, so that an index cannot name a big file many times over.
runtime::Bytes take(ZipArchive& archive, const pugi::xml_node& node, const char* attribute) {
    std::optional<runtime::Bytes> bytes = archive.take(node.attribute(attribute).value());
    require(bytes.has_value());
    return std::move(*bytes);
}

/// The width and height that a PNG file's header gives.
runtime::Size pngSize(const runtime::Bytes& png) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    require(png.size() >= 24 && std::memcmp(png.data(), signature, sizeof signature) == 0);
    const auto bigEndian = [&](std::size_t at) {
        // The most significant byte comes first: 0, 0, 3, 32 gives 3 * 256 + 32 = 800.
        return static_cast<int>(png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]);
    };
    return {bigEndian(16), bigEndian(20)};
}

runtime::PicturePtr readPicture(const pugi::xml_node& node, ZipArchive& archive) {
    auto picture = std::make_shared<runtime::Picture>();
    picture->name = node.attribute("name").value();
    const std::vector<double> bounds = numbersIn(node.attribute("bounds").value(), 4);
    picture->bounds = {bounds[0], bounds[1], bounds[2], bounds[3]};
    require(!picture->bounds.empty());
    const std::vector<double> size = numbersIn(node.attribute("size").value(), 2);
    require(size[0] >= 1 && size[0] <= mostPixels && size[1] >= 1 && size[1] <= mostPixels);
    picture->size = {static_cast<int>(size[0]), static_cast<int>(size[1])};
    picture->opaque = node.attribute("opaque").as_bool();
    runtime::Bytes png = take(archive, node, "file");
    // Only the header is compared, as the pixels are not decoded here. It has to happen before the
    // bytes are moved into the picture on the next line.
    require(pngSize(png) == picture->size);
    picture->data = std::move(png);
    // The mask has half the picture's size each way, rounded up so that an odd last row or column
    // is still covered: a 5 by 4 picture has a 3 by 2 mask.
    picture->hitMask.size = {(picture->size.width + 1) / 2, (picture->size.height + 1) / 2};
    picture->hitMask.bits = take(archive, node, "mask");
    require(picture->hitMask.bits.size() == runtime::HitMask::byteCount(picture->hitMask.size));
    return picture;
}

runtime::FontPtr readFont(const pugi::xml_node& node, const std::vector<runtime::PicturePtr>& pictures) {
    auto font = std::make_shared<runtime::Font>();
    font->name = node.attribute("name").value();
    for (const pugi::xml_node& glyph : node.children("glyph")) {
        // Where char is signed, codes above 127 become negative, but the 256 codes still give 256
        // different keys.
        const auto code = static_cast<char>(whole(glyph, "code", 0, 255));
        runtime::Font::Glyph baked{.advance = numberIn(glyph.attribute("advance").value())};
        // A glyph without a picture is allowed and only moves the pen by its advance.
        if (glyph.attribute("picture"))
            baked.picture = pictures[indexBelow(glyph, "picture", pictures.size())];
        // emplace() reports false for a code that is already there, so a repeated glyph fails the
        // movie instead of being dropped unnoticed.
        require(font->glyphs.emplace(code, baked).second);
    }
    return font;
}

/// What the clips refer to by index.
struct Shared {
    std::vector<runtime::PicturePtr> pictures;
    std::vector<runtime::FontPtr> fonts;
    std::size_t clipCount = 0;
};

// "1-5 8-8" gives two spans, and both ends count, so "8-8" is a single frame. Empty text gives no
// spans and is accepted, while "5-3", or an end past the clip's last frame, is refused.
std::vector<runtime::FrameSpan> readSpans(std::string_view text, int frameCount) {
    std::vector<runtime::FrameSpan> spans;
    for (std::size_t start = 0; start < text.size(); ++start) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view span = text.substr(start, end - start);
        const std::size_t dash = span.find('-');
        require(dash != std::string_view::npos);
        const double first = numberIn(span.substr(0, dash));
        const double last = numberIn(span.substr(dash + 1));
        require(first >= 1 && first <= last && last <= frameCount && first == std::floor(first) &&
                last == std::floor(last));
        spans.push_back({static_cast<int>(first), static_cast<int>(last)});
        start = end;
    }
    return spans;
}

runtime::Track readTrack(const pugi::xml_node& node, int frameCount) {
    const auto property =
        std::ranges::find(runtime::propertyNames, std::string_view(node.attribute("property").value()));
    require(property != runtime::propertyNames.end());
    // The position of the name in the table is cast straight to the enum, so `propertyNames` and
    // `Property` must keep the same order.
    runtime::Track track{static_cast<runtime::Property>(property - runtime::propertyNames.begin()), {}};
    for (const pugi::xml_node& key : node.children("key")) {
        const std::optional<runtime::Ease> ease = runtime::easeNamed(key.attribute("ease").value());
        require(ease.has_value());
        const auto frame = static_cast<int>(whole(key, "frame", 1, frameCount));
        // Frames must strictly rise: keys at 1, 10 and 10 fail at the third, so no two keys of a
        // track share a frame.
        require(track.keys.empty() || track.keys.back().frame < frame);
        track.keys.push_back({frame, numberIn(key.attribute("value").value()), *ease});
    }
    require(!track.keys.empty());
    return track;
}

void readContent(const pugi::xml_node& node, Placement& placement, const Shared& shared) {
    // The first attribute found decides the kind, in the order picture, clip, fill. Anything else
    // is taken as text, which needs a valid font index, so an element with none of these
    // attributes fails there.
    if (node.attribute("picture")) {
        placement.content = shared.pictures[indexBelow(node, "picture", shared.pictures.size())];
    } else if (node.attribute("clip")) {
        runtime::NestedClip nested{.definition = indexBelow(node, "clip", shared.clipCount),
                                   .follows = node.attribute("follows").as_bool()};
        // The clip held may not have been read yet, so only the general limit applies here;
        // checkNesting() compares the frame with that clip's own count.
        if (node.attribute("held"))
            nested.heldFrame = static_cast<int>(whole(node, "held", 1, mostFrames));
        placement.content = nested;
    } else if (node.attribute("fill")) {
        const std::vector<double> box = numbersIn(node.attribute("fill").value(), 4);
        placement.content = runtime::Fill{{box[0], box[1], box[2], box[3]},
                                          static_cast<runtime::Colour>(whole(node, "colour", 0, 0xFFFFFFFF))};
    } else {
        placement.content = runtime::Text{.font = shared.fonts[indexBelow(node, "font", shared.fonts.size())],
                                          .text = node.attribute("text").value(),
                                          .align = static_cast<runtime::Align>(whole(node, "align", 0, 2))};
    }
}

Placement readPlacement(const pugi::xml_node& node, const Shared& shared, int frameCount) {
    Placement placement{.name = node.attribute("name").value()};
    readContent(node, placement, shared);
    placement.spans = readSpans(node.attribute("spans").value(), frameCount);
    const std::vector<double> pose = numbersIn(node.attribute("pose").value(), 9);
    placement.pose = {pose[0], pose[1], pose[2], pose[3], pose[4], pose[5], pose[6], {pose[7], pose[8]}};
    // A mask may be a sibling that comes later in the index, so its number is tested against the
    // real list only in checkMasks().
    if (node.attribute("mask"))
        placement.mask = static_cast<std::size_t>(whole(node, "mask", 0, mostFrames));
    placement.hidden = node.attribute("hidden").as_bool();
    // Only the exact word "none" turns the pointer off; a missing attribute leaves it on.
    placement.ignoresPointer = std::string_view(node.attribute("pointer").value()) == "none";
    for (const pugi::xml_node& track : node.children("track"))
        placement.tracks.push_back(readTrack(track, frameCount));
    return placement;
}

/// Each mask is a sibling, and no chain of masks comes back to where it started: a mask is drawn with its own
/// mask, so a ring of them would be drawn for ever.
void checkMasks(const std::vector<Placement>& placements) {
    // Colours: 0 unseen, 1 on the chain being walked, 2 known to end.
    std::vector<int> state(placements.size(), 0);
    for (std::size_t start = 0; start < placements.size(); ++start) {
        std::size_t at = start;
        // The walk ends at a placement without a mask or at one already known to end, so shared
        // chains are not walked again. With 0 masked by 1 and 1 by 0, the step from 1 meets 0
        // still coloured 1 and fails; a placement that masks itself fails at its first step.
        while (state[at] == 0 && placements[at].mask) {
            state[at] = 1;
            const std::size_t mask = *placements[at].mask;
            require(mask < placements.size() && state[mask] != 1);
            at = mask;
        }
        // Recolours the chain just walked. If 0, 1 and 2 form a chain and 1 were left at colour 1,
        // a later placement 3 that is also masked by 1 would be taken for a ring.
        for (at = start; state[at] == 1; at = *placements[at].mask)
            state[at] = 2;
        // The chain's last placement has no mask and was never coloured 1, so the loop above stops
        // short of it.
        state[at] = 2;
    }
}

ClipDefinition readClip(const pugi::xml_node& node, const Shared& shared) {
    // The frame count is read first because labels, stops, spans and keys are all checked against
    // it.
    ClipDefinition clip{.className = node.attribute("class").value(),
                        .button = node.attribute("button").as_bool(),
                        .frameCount = static_cast<int>(whole(node, "frames", 1, mostFrames))};
    for (const pugi::xml_node& label : node.children("label")) {
        clip.labels.push_back(
            {label.attribute("name").value(), static_cast<int>(whole(label, "frame", 1, clip.frameCount))});
        // Labels must not go back in frames: 5 then 5 passes, 5 then 3 fails. The size test comes
        // first, as with one label the index `size() - 2` would wrap round.
        require(clip.labels.size() == 1 || clip.labels[clip.labels.size() - 2].frame <= clip.labels.back().frame);
    }
    for (const pugi::xml_node& stop : node.children("stop"))
        clip.stops.push_back(static_cast<int>(whole(stop, "frame", 1, clip.frameCount)));
    for (const pugi::xml_node& place : node.children("place"))
        clip.placements.push_back(readPlacement(place, shared, clip.frameCount));
    checkMasks(clip.placements);
    return clip;
}

/// The objects that a clip builds over all its frames, once those of the clips it nests are known.
std::size_t objectsOf(const ClipDefinition& clip, const std::vector<std::size_t>& objects) {
    // Starts at 1 for the clip itself. With two pictures and a nested clip whose total is 5, the
    // sum is 1 + 2 + 5 = 8; a clip nested twice is counted twice.
    std::size_t count = 1;
    for (const Placement& placement : clip.placements) {
        const auto* nested = std::get_if<runtime::NestedClip>(&placement.content);
        count += nested ? objects[nested->definition] : 1;
    }
    return count;
}

/// Held frames lie within the clip they hold, no clip contains itself, and none builds a tree so large that a
/// few kilobytes of index could hold the player for ever.
void checkNesting(const std::vector<ClipDefinition>& clips) {
    // Colours: 0 unseen, 1 on the path being walked, 2 done.
    std::vector<int> state(clips.size(), 0);
    std::vector<std::size_t> objects(clips.size(), 0);
    // Each entry is a clip and the next of its placements to look at. The path is kept here and
    // not in recursive calls, so the depth of nesting in a file cannot use up the call stack.
    std::vector<std::pair<std::size_t, std::size_t>> stack;
    for (std::size_t root = 0; root < clips.size(); ++root) {
        if (state[root] != 0)
            continue;
        stack.push_back({root, 0});
        state[root] = 1;
        while (!stack.empty()) {
            // These refer into the stack's last entry and dangle after a push or a pop, so neither
            // may be used after one in the same pass.
            auto& [clip, next] = stack.back();
            if (next == clips[clip].placements.size()) {
                state[clip] = 2;
                // The clip's placements have all been passed, so each clip it nests is done and
                // its total is known.
                objects[clip] = objectsOf(clips[clip], objects);
                // Totals can double at each level. If an empty clip counts 1 and each further clip
                // nests the one before it twice, the totals run 1, 3, 7 and so on; the sixteenth
                // is 65,535 and passes, the seventeenth is 131,071 and fails.
                require(objects[clip] <= mostObjects);
                stack.pop_back();
                continue;
            }
            const auto* nested = std::get_if<runtime::NestedClip>(&clips[clip].placements[next++].content);
            if (!nested)
                continue;
            require(!nested->heldFrame || *nested->heldFrame <= clips[nested->definition].frameCount);
            // Colour 1 means the nested clip is an ancestor on the current path, or the clip
            // itself. Colour 2 is no fault: the clip is shared, and its total is used again
            // without another walk.
            require(state[nested->definition] != 1);
            if (state[nested->definition] == 0) {
                state[nested->definition] = 1;
                stack.push_back({nested->definition, 0});
            }
        }
    }
}

runtime::LibraryPtr readLibrary(const pugi::xml_node& movie, ZipArchive& archive,
                                const runtime::Sound::Decoder& decoder) {
    auto library = std::make_shared<runtime::Library>();
    library->mainClass = movie.attribute("main").value();
    Shared shared;
    for (const pugi::xml_node& picture : movie.children("picture"))
        shared.pictures.push_back(readPicture(picture, archive));
    for (const pugi::xml_node& font : movie.children("font"))
        shared.fonts.push_back(readFont(font, shared.pictures));
    // Sounds are not decoded here; each takes its file's bytes and the decoder with it, and the
    // frame count is the one the index states.
    for (const pugi::xml_node& sound : movie.children("sound"))
        library->sounds.push_back(std::make_shared<runtime::Sound>(sound.attribute("name").value(),
                                                                   whole(sound, "frames", 0, std::int64_t{1} << 40),
                                                                   take(archive, sound, "file"), decoder));
    // Counted before the first clip is read, so that a clip may nest one further down the index:
    // of three clips, the first can name clip 2.
    for ([[maybe_unused]] const pugi::xml_node& clip : movie.children("clip"))
        ++shared.clipCount;
    for (const pugi::xml_node& clip : movie.children("clip"))
        library->clips.push_back(readClip(clip, shared));
    // Needs the full list, since it follows nested indices in both directions.
    checkNesting(library->clips);
    // A movie whose main class matches none of its clips is refused here, so a library that is
    // returned has a clip to start from.
    require(library->findClip(library->mainClass) != nullptr);
    return library;
}

runtime::LibraryPtr readArchive(std::optional<ZipArchive> archive, const runtime::Sound::Decoder& decoder) {
    try {
        // Tested inside the try, so that an archive that did not open ends in null like the other
        // failures.
        require(archive.has_value());
        pugi::xml_document document;
        {
            // The index bytes are freed at the end of this block, before pictures and sounds are
            // taken. That is possible because load_buffer() parses a copy of its own, so the
            // document does not point into them.
            const std::optional<runtime::Bytes> index = archive->take("movie.xml");
            require(index && index->size() <= mostIndexBytes);
            require(static_cast<bool>(document.load_buffer(index->data(), index->size())));
        }
        const pugi::xml_node movie = document.child("movie");
        require(static_cast<bool>(movie));
        runtime::LibraryPtr library = readLibrary(movie, *archive, decoder);
        // Asked after the last member has been taken; a false answer throws away the library that
        // was just built.
        require(archive->restIntact());
        return library;
    } catch (const Invalid&) {
        return nullptr;
    }
}

} // namespace

// Differs from readMovieFile() only in how the archive is opened; the limit and all later checks
// are shared.
runtime::LibraryPtr readMovie(const runtime::Bytes& bytes, const runtime::Sound::Decoder& decoder) {
    return readArchive(ZipArchive::open(bytes, mostBytes), decoder);
}

runtime::LibraryPtr readMovieFile(const std::filesystem::path& file, const runtime::Sound::Decoder& decoder) {
    return readArchive(ZipArchive::open(file, mostBytes), decoder);
}

} // namespace package
