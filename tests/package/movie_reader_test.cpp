/*
 * Bakes a sample library into movie bytes, reads them back, and holds the reader to two things:
 * what was baked comes back whole, and what no longer holds together gives a null library. Bad
 * input is made from good bytes, by unzipping them, editing the index or a member and zipping
 * again, or by changing bytes at offsets of the zip format. The folder named after the process
 * serves both the baking and the files read from disk.
 */
#include "movie_files.h"

#include "package/movie_reader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

namespace package {
namespace {

using testing::movieBytes;
using testing::sampleLibrary;

// Gives empty samples for whatever it is handed, so no test here depends on a sound being decoded.
const runtime::Sound::Decoder noDecoder = [](const runtime::Bytes&) { return runtime::Samples{}; };

// The process id keeps test programs that run side by side out of each other's files. Creating a
// folder that exists is no error, so each call can ask for it again.
std::filesystem::path scratch() {
    auto folder = std::filesystem::temp_directory_path() / ("movie-reader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

std::string text(const runtime::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(MovieReader, ReadsWhatBakeWrote) {
    const runtime::Library written = sampleLibrary();
    const runtime::Bytes bytes = movieBytes(written, scratch());
    const runtime::LibraryPtr read = readMovie(bytes, noDecoder);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mainClass, "Main");
    ASSERT_EQ(read->clips.size(), 3U);
    for (std::size_t c = 0; c < read->clips.size(); ++c) {
        const runtime::ClipDefinition& a = written.clips[c];
        const runtime::ClipDefinition& b = read->clips[c];
        EXPECT_EQ(b.className, a.className);
        EXPECT_EQ(b.button, a.button);
        EXPECT_EQ(b.frameCount, a.frameCount);
        EXPECT_EQ(b.stops, a.stops);
        ASSERT_EQ(b.labels.size(), a.labels.size());
        // Asserted, as the loop runs over the written placements and indexes the read ones with
        // the same number.
        ASSERT_EQ(b.placements.size(), a.placements.size());
        for (std::size_t p = 0; p < a.placements.size(); ++p) {
            EXPECT_EQ(b.placements[p].name, a.placements[p].name);
            EXPECT_EQ(b.placements[p].pose, a.placements[p].pose);
            EXPECT_EQ(b.placements[p].mask, a.placements[p].mask);
            EXPECT_EQ(b.placements[p].hidden, a.placements[p].hidden);
            EXPECT_EQ(b.placements[p].ignoresPointer, a.placements[p].ignoresPointer);
            EXPECT_EQ(b.placements[p].spans.size(), a.placements[p].spans.size());
            EXPECT_EQ(b.placements[p].tracks.size(), a.placements[p].tracks.size());
        }
    }
    // From here on the sample's own order matters: two pictures, a fill, a text and two nested
    // clips. std::get throws when a placement came back as another kind, which fails the test.
    const auto& main = read->clips[0].placements;
    const auto& cap = std::get<runtime::PicturePtr>(main[0].content);
    const auto& original = std::get<runtime::PicturePtr>(written.clips[0].placements[0].content);
    EXPECT_EQ(cap, std::get<runtime::PicturePtr>(main[1].content)) << "one picture, placed twice";
    EXPECT_EQ(cap->bounds, original->bounds);
    EXPECT_EQ(cap->hitMask.bits, original->hitMask.bits);
    EXPECT_EQ(std::get<runtime::Bytes>(cap->data), std::get<runtime::Bytes>(original->data));
    EXPECT_EQ(main[0].tracks[0].keys[1].ease, runtime::Ease::bounceOut);
    EXPECT_EQ(main[0].spans[1].first, 9);
    EXPECT_EQ(std::get<runtime::Fill>(main[2].content).colour, 0x80FF0000);
    const auto& score = std::get<runtime::Text>(main[3].content);
    EXPECT_EQ(score.align, runtime::Align::right);
    EXPECT_EQ(score.font->glyphs.at('1').advance, 7.25);
    EXPECT_FALSE(score.font->glyphs.at(' ').picture);
    EXPECT_EQ(std::get<runtime::NestedClip>(main[4].content).heldFrame, 2);
    EXPECT_TRUE(std::get<runtime::NestedClip>(main[5].content).follows);
    // Covers what the checks above merely count, such as the labels, as far as it is written to
    // the file. It needs the baking to give the same bytes for the same library.
    EXPECT_EQ(movieBytes(*read, scratch()), bytes) << "written again, it is the same file";
}

/// Rewrites the index of a good movie file.
runtime::Bytes withIndex(const runtime::Bytes& good, const std::string& from, const std::string& to) {
    auto files = testing::unzip(good);
    std::string index = text(files.at("movie.xml"));
    // The first match alone is replaced. No match gives empty bytes, which the reader refuses too,
    // so a caller has to check for them or a stale pattern would pass as a fault found.
    const std::size_t at = index.find(from);
    if (at == std::string::npos)
        return {};
    index.replace(at, from.size(), to);
    files["movie.xml"] = runtime::Bytes(index.begin(), index.end());
    return testing::zip(files);
}

TEST(MovieReader, RejectsAnIndexThatDoesNotHoldTogether) {
    const runtime::Bytes good = movieBytes(sampleLibrary(), scratch());
    // Without this, a failure of the rezipping would make each case below pass for the wrong
    // reason.
    ASSERT_TRUE(readMovie(testing::zip(testing::unzip(good)), noDecoder)) << "rezipped, it still loads";
    // Each pair is tried alone on the good index. With 20 frames, the span 9-21 runs one past the
    // end, and 4-1 ends before it starts; 1e999 is beyond the largest double. The text to replace
    // has to match what the baking writes, down to quotes and spaces.
    const std::vector<std::pair<std::string, std::string>> faults{
        {"<movie main=\"Main\"", "<film main=\"Main\""},
        {"main=\"Main\"", "main=\"Nobody\""},
        {"clip=\"1\"", "clip=\"7\""},
        {"clip=\"2\"", "clip=\"0\""},
        {"mask=\"0\"", "mask=\"1\""},
        {"name=\"cap\"", "name=\"cap\" mask=\"1\""},
        {"held=\"2\"", "held=\"4\""},
        {"spans=\"1-4 9-20\"", "spans=\"4-1\""},
        {"spans=\"1-4 9-20\"", "spans=\"1-4 9-21\""},
        {"frames=\"20\"", "frames=\"0\""},
        {"value=\"1\"", "value=\"nan\""},
        {"value=\"1\"", "value=\"1e999\""},
        {"ease=\"bounceOut\"", "ease=\"wobbly\""},
        {"frame=\"10\"", "frame=\"1\""},
        {"size=\"7 5\"", "size=\"7 6\""},
        {"size=\"7 5\"", "size=\"70000 5\""},
        {"pictures/0.mask", "pictures/9.mask"},
        {"mask=\"pictures/1.mask\"", "mask=\"pictures/0.mask\""},
        {"picture=\"0\"", "picture=\"99\""},
        {"font=\"0\"", "font=\"1\""},
        {"align=\"2\"", "align=\"3\""},
        {"pose=\"3 -4.5 2 1 30 0.5 0 1 2\"", "pose=\"3 -4.5 2\""},
    };
    for (const auto& [from, to] : faults) {
        const runtime::Bytes bad = withIndex(good, from, to);
        ASSERT_FALSE(bad.empty()) << "the index has no " << from;
        EXPECT_FALSE(readMovie(bad, noDecoder)) << from << " -> " << to;
    }
}

TEST(MovieReader, RejectsDamagedArchives) {
    const runtime::Bytes good = movieBytes(sampleLibrary(), scratch());
    EXPECT_FALSE(readMovie({}, noDecoder));
    // 0x50 is 'P', so the bytes start as a zip signature does but never go on to the 'K'.
    EXPECT_FALSE(readMovie(runtime::Bytes(1000, 0x50), noDecoder));
    // A zip ends with the record that locates its directory, so each cut loses it, even one that
    // leaves the early members whole.
    for (std::size_t length = 0; length < good.size(); length += 97)
        EXPECT_FALSE(
            readMovie(runtime::Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)), noDecoder))
            << "cut at " << length;
    // The pictures are stored as they are, so a changed byte in one is caught by its checksum alone.
    const std::array<std::uint8_t, 4> png{0x89, 'P', 'N', 'G'};
    const auto picture = std::search(good.begin(), good.end(), png.begin(), png.end());
    ASSERT_NE(picture, good.end());
    runtime::Bytes flipped = good;
    // A PNG's signature and header chunk take 33 bytes and at least 24 more follow, so 40 bytes on
    // is still inside the picture and clear of the zip's own records.
    flipped[static_cast<std::size_t>(picture - good.begin()) + 40] ^= 0x10;
    EXPECT_FALSE(readMovie(flipped, noDecoder));
    // An entry that claims to be far bigger than it is, both where it stands and in the directory.
    runtime::Bytes swollen = good;
    for (const std::array<std::uint8_t, 4>& header :
         {std::array<std::uint8_t, 4>{'P', 'K', 3, 4}, std::array<std::uint8_t, 4>{'P', 'K', 1, 2}}) {
        const auto at = std::search(swollen.begin(), swollen.end(), header.begin(), header.end());
        ASSERT_NE(at, swollen.end());
        // The unpacked size is a little-endian field of four bytes, at 22 in the local header and
        // at 24 in the directory entry. Setting its top byte to 0x0f claims at least 0x0f000000
        // bytes, some 250 million.
        const std::size_t sizeField = static_cast<std::size_t>(at - swollen.begin()) + (header[2] == 3 ? 22 : 24);
        swollen[sizeField + 3] = 0x0f;
    }
    EXPECT_FALSE(readMovie(swollen, noDecoder));
    // Anywhere else, a changed byte may or may not be noticed, but never crashes the reader.
    for (std::size_t i = 0; i < good.size(); i += 13) {
        runtime::Bytes changed = good;
        changed[i] ^= 0xA5;
        (void)readMovie(changed, noDecoder);
    }
}

/// Writes the bytes to a file of the scratch folder.
std::filesystem::path written(const runtime::Bytes& bytes, const std::string& name) {
    const std::filesystem::path file = scratch() / name;
    // The stream is a temporary: it is closed, and its bytes flushed, at the end of this
    // statement, before a caller opens the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// A file is read a member at a time as the index names them, yet a damaged member fails the load even where
// nothing names it, as it did when every member was read at once.
TEST(MovieReader, ReadsFromAFileAsFromBytesAndChecksEveryMember) {
    auto files = testing::unzip(movieBytes(sampleLibrary(), scratch()));
    // The index is left as it was, so nothing in it names this member.
    files["unused.bin"] = runtime::Bytes(300, 7);
    const runtime::Bytes good = testing::zip(files);
    // The member's checksum, where it stands and in the directory, no longer fits its bytes.
    runtime::Bytes damaged = good;
    const std::string name = "unused.bin";
    std::size_t found = 0;
    // The name follows the 30 fixed bytes of the local header, and again the 46 of the directory
    // entry. The checksum begins at 14 in the first and at 16 in the second, so it lies 16 and
    // then 30 bytes before the name. Stepping on by one keeps the search from finding the same
    // match for ever.
    for (auto at = damaged.begin(); (at = std::search(at, damaged.end(), name.begin(), name.end())) != damaged.end();
         ++at, ++found)
        damaged[static_cast<std::size_t>(at - damaged.begin()) - (found == 0 ? 30 - 14 : 46 - 16)] ^= 0x01;
    ASSERT_EQ(found, 2U);

    const runtime::LibraryPtr fromBytes = readMovie(good, noDecoder);
    const runtime::LibraryPtr fromFile = readMovieFile(written(good, "good.movie"), noDecoder);
    ASSERT_TRUE(fromBytes);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(movieBytes(*fromFile, scratch()), movieBytes(*fromBytes, scratch()));
    EXPECT_FALSE(readMovie(damaged, noDecoder));
    EXPECT_FALSE(readMovieFile(written(damaged, "damaged.movie"), noDecoder));
    EXPECT_FALSE(readMovieFile(
        written({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}, "cut.movie"), noDecoder));
    EXPECT_FALSE(readMovieFile(scratch() / "none.movie", noDecoder));
}

/// Clips each of which nests the next twice, down to a box: the first builds two to the power `levels` boxes.
runtime::Library doubling(std::size_t levels) {
    runtime::Library library{.mainClass = "Main"};
    for (std::size_t level = 0; level <= levels; ++level) {
        runtime::ClipDefinition clip{.className = level == 0 ? "Main" : ""};
        for (int copy = 0; copy < 2; ++copy) {
            // Both start as boxes; on each level but the last they then become nested clips of the
            // next level, so the nesting ends and never turns back on itself.
            clip.placements.push_back({.content = runtime::Fill{{0, 0, 10, 10}, runtime::white}, .spans = {{1, 1}}});
            if (level < levels)
                clip.placements.back().content = runtime::NestedClip{.definition = level + 1};
        }
        library.clips.push_back(clip);
    }
    return library;
}

// A few kilobytes of index could otherwise hold the player for ever building its main object.
TEST(MovieReader, RejectsClipsThatWouldBuildFarMoreObjectsThanAnyGameNeeds) {
    // Eleven clips, the last of them built 2^10 = 1,024 times, still load. With 40 levels the
    // index holds just 41 clips, but the last would be built 2^40 times, over a million million.
    EXPECT_TRUE(readMovie(movieBytes(doubling(10), scratch()), noDecoder));
    EXPECT_FALSE(readMovie(movieBytes(doubling(40), scratch()), noDecoder));
}

TEST(MovieReader, RejectsAHitMaskOfTheWrongSize) {
    auto files = testing::unzip(movieBytes(sampleLibrary(), scratch()));
    // Zipping again gives the shortened mask a checksum that fits, so the refusal has to come from
    // its size. The sample must bake a mask of this name with at least one byte.
    files["pictures/0.mask"].pop_back();
    EXPECT_FALSE(readMovie(testing::zip(files), noDecoder));
}

} // namespace
} // namespace package
