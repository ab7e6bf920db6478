// Movie files as they might arrive broken: the reader must turn each into a library or into nothing, and
// whatever it accepts must decode and play without a fault.
//
// The files inside a movie are checksummed, so a changed byte almost never gets past the archive. The mutator
// therefore opens the archive, changes one file in it (the index, a picture, a mask or a sound, whose Ogg pages get
// their checksums mended too) and packs it again with true checksums. One change in eight is made to the raw bytes,
// so that the archive itself is tried as well. The reader has no switch to skip its checks: what is fuzzed is what
// ships.

#include "zip_members.h"

#include "package/movie_reader.h"
#include "package/png_decoding.h"
#include "package/sound_decoding.h"

#include "render/renderer.h"

#include "runtime/player.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using runtime::Duration;

constexpr std::size_t mostUnpacked = std::size_t{8} << 20;
constexpr Duration tick{1000.0 / 24};
constexpr std::size_t mostFramesVisited = 48;
/// Small, so that painting stays cheap, but with the game area's shape.
constexpr runtime::Size screen{200, 150};

/// A fault that reaches the frame loop means the reader let through what the runtime cannot play.
struct Strict : runtime::Application {
    void fault(std::string_view what) override {
        std::fprintf(stderr, "fault while playing an accepted movie: %.*s\n", static_cast<int>(what.size()),
                     what.data());
        std::abort();
    }
};

void decodeAll(const runtime::Library& library) {
    std::set<const runtime::Picture*> pictures;
    for (const runtime::ClipDefinition& clip : library.clips)
        for (const runtime::Placement& placement : clip.placements) {
            if (const auto* picture = std::get_if<runtime::PicturePtr>(&placement.content))
                pictures.insert(picture->get());
            if (const auto* text = std::get_if<runtime::Text>(&placement.content))
                for (const auto& [code, glyph] : text->font->glyphs)
                    pictures.insert(glyph.picture.get());
        }
    pictures.erase(nullptr);
    for (const runtime::Picture* picture : pictures) {
        const runtime::Bitmap bitmap = package::decodePng(std::get<runtime::Bytes>(picture->data));
        if (!bitmap.pixels.empty() &&
            (bitmap.size != picture->size || bitmap.pixels.size() != static_cast<std::size_t>(bitmap.size.width) *
                                                                         static_cast<std::size_t>(bitmap.size.height)))
            std::abort();
    }
    for (const runtime::SoundPtr& sound : library.sounds)
        (void)sound->samples();
}

/// The main object on a spread of its frames, each ticked once and pressed in three places, and painted when
/// LARKSPIRE_FUZZ_PAINT is set. Painting is left out of the bounded runs: the painter trusts the geometry that it
/// is given, and a movie may scale a clip inside a clip inside a clip past any number a screen can hold.
void play(const runtime::LibraryPtr& library) {
    static const bool painted = std::getenv("LARKSPIRE_FUZZ_PAINT") != nullptr;
    runtime::Services services;
    services.application = std::make_shared<Strict>();
    runtime::Player player(services, runtime::ClassRegistry{}, 1, screen);
    render::Renderer renderer(screen);
    player.start(library);
    runtime::Clip& main = *player.movie()->main();
    std::set<int> frames{1, main.frameCount()};
    for (const runtime::Label& label : library->findClip(library->mainClass)->labels)
        frames.insert(label.frame);
    for (int frame = 1; frames.size() < mostFramesVisited && frame <= main.frameCount(); frame += 7)
        frames.insert(frame);
    std::size_t visited = 0;
    for (const int frame : frames) {
        if (++visited > mostFramesVisited)
            break;
        main.gotoAndPlay(frame);
        player.advance(tick);
        if (painted)
            renderer.paint(player.stage());
        for (const runtime::Point at : {runtime::Point{5, 5}, runtime::Point{100, 75}, runtime::Point{195, 145}}) {
            player.pointerDown(at);
            player.pointerUp(at);
        }
    }
}

} // namespace

// libvorbis 1.3.7 keeps what it set up for a stream whose headers it then refuses; the leak is its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const runtime::LibraryPtr library = package::readMovie(runtime::Bytes(data, data + size), package::decodeOgg);
    if (!library)
        return 0;
    decodeAll(*library);
    play(library);
    return 0;
}

namespace {

void changeOneFile(fuzz::Members& members, std::minstd_rand& random, std::size_t maxSize) {
    auto chosen = members.find("movie.xml");
    if (chosen == members.end() || random() % 2 == 0)
        chosen = std::next(members.begin(), static_cast<std::ptrdiff_t>(random() % members.size()));
    switch (random() % 16) {
    case 0:
        members.erase(chosen);
        return;
    case 1: {
        // Another file's bytes under this name: a picture where a mask should be, a sound for a picture.
        const auto other = std::next(members.begin(), static_cast<std::ptrdiff_t>(random() % members.size()));
        chosen->second = other->second;
        return;
    }
    default:
        break;
    }
    runtime::Bytes& bytes = chosen->second;
    const std::size_t room = std::min(maxSize, bytes.size() * 2 + 256);
    const std::size_t used = bytes.size();
    bytes.resize(room);
    bytes.resize(LLVMFuzzerMutate(bytes.data(), used, room));
    if (chosen->first.ends_with(".ogg"))
        fuzz::fixOggChecksums(bytes);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 8 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::optional<fuzz::Members> members = fuzz::unpack(data, size, mostUnpacked);
    if (!members || members->empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    changeOneFile(*members, random, maxSize);
    const runtime::Bytes packed = fuzz::pack(*members);
    if (packed.empty() || packed.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(packed.begin(), packed.end(), data);
    return packed.size();
}
