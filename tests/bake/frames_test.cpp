#include "frames.h"

#include <gmock/gmock.h>

#include <fstream>

namespace bake {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A movie whose one clip slides a square 100 units right over frames 1 to 10 and holds it there to frame 20, with
/// a dot that stands only on frame 5.
class FramesTest : public ::testing::Test {
protected:
    FramesTest() {
        fs::remove_all(root_);
        write("slide/movie.xml", R"(<movie main="Slide" file="movies/Slide.movie"/>)");
        write("slide/art/shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="square"><rect width="40" height="40" fill="#204080"/></g>
  <g id="dot"><circle cx="70" cy="20" r="6" fill="#e0455a"/></g>
</svg>)");
        write("slide/clips/slide.xml", R"(<clips>
  <clip class="Slide" frames="20">
    <label name="there" frame="10"/>
    <place picture="shapes/square"><key frame="1" x="0"/> <key frame="10" x="100"/></place>
    <place picture="shapes/dot" on="5"/>
  </clip>
</clips>)");
        library_ = bakedMovie({root_ / "content", root_ / "package", root_ / "cache"}, "slide");
    }
    ~FramesTest() override { fs::remove_all(root_); }
    FramesTest(const FramesTest&) = delete;
    FramesTest& operator=(const FramesTest&) = delete;

    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / "content" / file).parent_path());
        std::ofstream(root_ / "content" / file) << text;
    }

    static std::uint32_t at(const runtime::Bitmap& image, int x, int y) {
        return image.pixels[static_cast<std::size_t>(y * image.size.width + x)];
    }

    fs::path root_ = fs::temp_directory_path() / ("bake-frames-test-" + std::to_string(::getpid()));
    runtime::LibraryPtr library_;
};

TEST_F(FramesTest, EachFrameIsDrawnWhereItsKeysPutIt) {
    const std::vector<DrawnFrame> drawn = drawFrames(library_, "Slide", frameList("1,5,10,15,there"));
    ASSERT_EQ(drawn.size(), 5U);
    // The box around all of them: the square from its first place to its last.
    for (const DrawnFrame& frame : drawn)
        EXPECT_EQ(frame.image.size, (runtime::Size{140, 40}));
    constexpr std::uint32_t blue = 0xFF204080;
    constexpr std::uint32_t white = 0xFFFFFFFF;
    const runtime::Bitmap& first = drawn[0].image;
    EXPECT_EQ(at(first, 20, 20), blue);
    EXPECT_EQ(at(first, 120, 20), white);
    const runtime::Bitmap& tenth = drawn[2].image;
    EXPECT_EQ(at(tenth, 20, 20), white);
    EXPECT_EQ(at(tenth, 120, 20), blue);
    // Between the keys the square is on its way, and the dot stands on frame 5 alone.
    const runtime::Bitmap& fifth = drawn[1].image;
    EXPECT_EQ(at(fifth, 60, 20), blue);
    EXPECT_EQ(at(fifth, 20, 20), white);
    EXPECT_NE(at(fifth, 70, 20), at(tenth, 70, 20));
    // After the last key nothing moves; a label names its frame.
    EXPECT_EQ(drawn[3].image.pixels, tenth.pixels);
    EXPECT_EQ(drawn[4].frame, 10);
    std::vector<std::string> labels;
    for (const DrawnFrame& frame : drawn)
        labels.push_back(frame.label);
    EXPECT_THAT(labels, ElementsAre("", "", "there", "there", "there"));
}

TEST_F(FramesTest, RefusesWhatTheClipDoesNotHave) {
    const auto refusal = [this](const std::string& className, const std::string& frames) {
        try {
            drawFrames(library_, className, frameList(frames));
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("drawn");
    };
    EXPECT_THAT(refusal("Slide", "1,21"), HasSubstr("frames 1 to 20, not 21"));
    EXPECT_THAT(refusal("Slide", "0"), HasSubstr("not 0"));
    EXPECT_THAT(refusal("Slide", "gone"), HasSubstr("no label gone"));
    EXPECT_THAT(refusal("Slid", "1"), HasSubstr("no clip Slid"));
    EXPECT_THAT(refusal("Slide", "1,,2"), HasSubstr("empty frame"));
}

} // namespace
} // namespace bake
