/*
 * Bakes the fixture movie and checks what comes out at each stage: the library in memory, the
 * pictures' bounds and pixels, the movie file read back, the sounds loaded through a package, and
 * the cache after repeated bakes. Tests that only read the fixture take their folders from
 * fixtureFolders(), while the others make a scratch folder of their own. placed() and track() find
 * the parts to check by name and property. What they return points into the baked library, which
 * must therefore outlive it.
 */
#include "archive.h"
#include "files.h"
#include "movie.h"
#include "rasterising.h"

#include "package/folder_package.h"
#include "package/movie_reader.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace bake {
namespace {

namespace fs = std::filesystem;
using runtime::ClipDefinition;
using runtime::Placement;

// Whatever an earlier call left under the same name is deleted, so a second call with that name
// empties the folder the first one gave out.
fs::path scratch(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("bake-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// FIXTURES must be a string literal, as it is joined to the next one at compile time. The content
// is read in place; only the package and cache go to the scratch folder.
Folders fixtureFolders() {
    const fs::path out = scratch("fixture");
    return {FIXTURES "/content", out / "package", out / "cache"};
}

const Placement& placed(const ClipDefinition& clip, std::string_view name) {
    const auto found = std::ranges::find(clip.placements, name, &Placement::name);
    // Throwing makes a missing placement fail the test with its name in the report.
    if (found == clip.placements.end())
        throw std::out_of_range(std::string(name));
    return *found;
}

// The placement must have a track for this property, as the result of the search is used
// unchecked.
const runtime::Track& track(const Placement& placement, runtime::Property property) {
    return *std::ranges::find(placement.tracks, property, &runtime::Track::property);
}

TEST(Movie, ClipsComeOutAsWritten) {
    const runtime::Library library = bakeLibrary(fixtureFolders(), "salon");
    const ClipDefinition& salon = *library.findClip("Salon");
    EXPECT_EQ(salon.frameCount, 30);
    EXPECT_EQ(salon.stops, std::vector<int>{25}) << "a stop at a label";
    const Placement& sheen = placed(salon, "sheen");
    ASSERT_EQ(sheen.spans.size(), 2U);
    EXPECT_EQ(sheen.spans[1].first, 20);
    EXPECT_EQ(sheen.spans[1].last, 30);
    EXPECT_EQ(track(sheen, runtime::Property::alpha).keys.size(), 2U);
    EXPECT_EQ(track(sheen, runtime::Property::scaleY).keys[0].value, 2);
    EXPECT_EQ(track(sheen, runtime::Property::scaleX).keys[0].ease, runtime::Ease::sineOut);
    const Placement& glow = placed(salon, "glow");
    EXPECT_EQ(glow.mask, 1U);
    EXPECT_EQ(glow.pose.pivot, (runtime::Point{5, 6}));
    EXPECT_EQ(glow.pose.x, 5) << "a pivot alone leaves the picture where it was drawn";
    EXPECT_TRUE(glow.hidden && glow.ignoresPointer);
    EXPECT_EQ(placed(salon, "star3").pose.x, 270);
    EXPECT_EQ(placed(salon, "star2").spans[0].first, 2);
    const auto& comb = std::get<runtime::NestedClip>(placed(salon, "comb").content);
    EXPECT_EQ(comb.heldFrame, 2);
    // A nested clip refers to its definition by index into the library's clips.
    const ClipDefinition& button = library.clips[comb.definition];
    EXPECT_TRUE(button.button);
    EXPECT_EQ(button.frameCount, 3);
    EXPECT_EQ(button.placements[0].pose.scaleX, 0.5) << "a template's parameter";
    EXPECT_TRUE(std::holds_alternative<runtime::Fill>(button.placements[1].content)) << "a template's content";
    const auto& row = std::get<runtime::NestedClip>(placed(salon, "row").content);
    EXPECT_TRUE(row.follows);
    EXPECT_EQ(library.clips[row.definition].frameCount, 30) << "a group runs on its parent's timeline";
    const auto& score = std::get<runtime::Text>(placed(salon, "score").content);
    EXPECT_EQ(score.align, runtime::Align::center);
    // at() throws for a character that the font lacks, so these lines also check that it was
    // baked. A space moves the pen on but has nothing to draw.
    EXPECT_GT(score.font->glyphs.at('1').advance, 0);
    EXPECT_TRUE(score.font->glyphs.at('1').picture);
    EXPECT_FALSE(score.font->glyphs.at(' ').picture);
    const ClipDefinition& blink =
        library.clips[std::get<runtime::NestedClip>(placed(salon, "blink").content).definition];
    EXPECT_EQ(blink.frameCount, 2);
    EXPECT_EQ(blink.stops, std::vector<int>{1}) << "a clip of frames waits on its first";
    EXPECT_EQ(blink.labels.at(0).name, "off");
    // Colours are packed with alpha in the top byte, then red, green and blue: 0x80 is about half
    // opaque, over pure red.
    EXPECT_EQ(std::get<runtime::Fill>(placed(salon, "tint").content).colour, 0x80FF0000);
}

TEST(Movie, PicturesAreBakedAtTwiceTheirSizeAndTrimmedToTheirInk) {
    const runtime::Library library = bakeLibrary(fixtureFolders(), "salon");
    const ClipDefinition& salon = *library.findClip("Salon");
    const auto& cap = *std::get<runtime::PicturePtr>(placed(salon, "sheen").content);
    // The cap spans -80 to 80 and rises to -90, with half of a stroke of two beyond.
    EXPECT_NEAR(cap.bounds.x, -81, 0.5);
    EXPECT_NEAR(cap.bounds.right(), 81, 0.5);
    EXPECT_NEAR(cap.bounds.bottom(), 1, 0.5);
    // Bounds are in the drawing's units and size is in pixels, two to a unit: a width of 162 makes
    // 324 pixels.
    EXPECT_EQ(cap.size.width, static_cast<int>(cap.bounds.width * 2));
    EXPECT_TRUE(cap.inked({0, -40}));
    // This point lies inside the bounds but in a corner that the cap does not fill, so inked()
    // must look at the shape and not only at the box.
    EXPECT_FALSE(cap.inked({-78, -80}));
    const auto& glow = *std::get<runtime::PicturePtr>(placed(salon, "glow").content);
    EXPECT_LT(glow.bounds.x, -12) << "the blur reaches past the circle";
    EXPECT_EQ(decodePng(std::get<runtime::Bytes>(glow.data)).size, glow.size);
}

TEST(Movie, ReadsBackFromItsFile) {
    const Folders folders = fixtureFolders();
    const runtime::Library library = bakeLibrary(folders, "salon");
    writeMovie(library, folders.package / "salon.movie");
    // The reader is given a decoder that returns empty samples, as this test looks at the clips
    // alone.
    const runtime::LibraryPtr read = package::readMovie(readBytes(folders.package / "salon.movie"),
                                                        [](const runtime::Bytes&) { return runtime::Samples{}; });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mainClass, "Salon");
    // Asserted, not expected, because the loop below indexes both lists with the same number.
    ASSERT_EQ(read->clips.size(), library.clips.size());
    for (std::size_t i = 0; i < library.clips.size(); ++i)
        EXPECT_EQ(read->clips[i].placements.size(), library.clips[i].placements.size());
}

TEST(Movie, ItsSoundsAreBakedAndDecodedOnLoad) {
    const fs::path root = scratch("sounds");
    const Folders folders{FIXTURES "/content", root / "package", root / "cache"};
    ASSERT_TRUE(bakeContent(folders));
    // The package's job is kept here and run later by the test. Both variables are declared
    // outside the block because the job writes to movie after the package is gone.
    std::function<void()> answer;
    runtime::LibraryPtr movie;
    {
        // The package answers what it was asked before it goes.
        package::FolderPackage folder(folders.package, [&](std::function<void()> job) { answer = std::move(job); });
        folder.loadMovie("movies/Salon.movie", [&](const runtime::LibraryPtr& library) { movie = library; });
    }
    // Calling an empty std::function would throw, so make sure that a job arrived.
    ASSERT_TRUE(answer);
    answer();
    ASSERT_TRUE(movie);
    const runtime::SoundPtr tick = movie->findSound("tick");
    ASSERT_TRUE(tick);
    // 8820 frames in a fifth of a second is 44,100 a second.
    EXPECT_EQ(tick->frameCount(), 8820) << "a fifth of a second";
    EXPECT_EQ(tick->samples().frameCount(), tick->frameCount());
    // Silence of the right length would pass the checks above; this one needs a sample that can be
    // heard.
    EXPECT_TRUE(std::ranges::any_of(tick->samples().values, [](std::int16_t v) { return std::abs(v) > 1000; }));
}

// A std::set keeps the names sorted, which set_intersection needs later on.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(Movie, BakesAgainOnlyWhatChanged) {
    const fs::path root = scratch("again");
    // The test edits a sheet, so it works on a copy of the fixtures.
    fs::copy(FIXTURES "/content", root / "content", fs::copy_options::recursive);
    const Folders folders{root / "content", root / "package", root / "cache"};
    ASSERT_TRUE(bakeContent(folders));
    EXPECT_EQ(decodePng(readBytes(folders.package / "image_main/Salon.png")).size, (runtime::Size{64, 64}));
    EXPECT_GT(fs::file_size(folders.package / "notices/fonts-quicksand.txt"), 0U) << "the font's licence comes along";
    const std::set<std::string> first = filesIn(folders.cache / "pictures");
    EXPECT_EQ(first.size(), 2U) << "one entry for each sheet";

    const auto start = std::chrono::steady_clock::now();
    // bakeContent() tells whether it had anything to bake. With nothing changed it must say no,
    // and quickly.
    EXPECT_FALSE(bakeContent(folders));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    // The file's bytes differ now, so the movie is baked again, yet the cache entries keep their
    // names: those depend on what is drawn and not on the raw text.
    std::ofstream(folders.content / "salon/art/girl.svg", std::ios::app) << "\n<!-- touched -->\n";
    EXPECT_TRUE(bakeContent(folders));
    EXPECT_EQ(filesIn(folders.cache / "pictures"), first) << "a comment changes no picture";

    const runtime::Bytes original = readBytes(folders.content / "salon/art/girl.svg");
    std::string svg(original.begin(), original.end());
    // Six is the length of r="10". If the sheet no longer holds that text, find() gives npos and
    // replace() throws.
    svg.replace(svg.find("r=\"10\""), 6, "r=\"12\"");
    std::ofstream(folders.content / "salon/art/girl.svg") << svg;
    EXPECT_TRUE(bakeContent(folders));
    const std::set<std::string> second = filesIn(folders.cache / "pictures");
    std::vector<std::string> kept;
    std::ranges::set_intersection(first, second, std::back_inserter(kept));
    // Of two entries before and two after, one is shared: the untouched sheet's. The edited
    // sheet's entry has a new name, and its old one is gone.
    EXPECT_EQ(kept.size(), 1U) << "the kit is not baked again";
    EXPECT_EQ(second.size(), 2U) << "the girl's old pictures are dropped from the cache";
}

} // namespace
} // namespace bake
