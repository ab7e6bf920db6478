/*
 * Plays a small movie of four labelled screens and checks which pictures are named for decoding
 * ahead, and that decoding them ahead leaves the painted pixels unchanged. The stand moves the
 * main clip from label to label; the look-ahead learns the library once and is then asked with the
 * stage as it stands.
 */
#include "render/look_ahead.h"

#include "../runtime/stand.h"
#include "render/picture_cache.h"
#include "render/renderer.h"

#include <gtest/gtest.h>

namespace {

using namespace runtime;
using runtime::testing::Stand;

// The side sets the pixel count, and with it the picture's place in a largest-first order. The
// name has to be set before the picture is shared as const.
PicturePtr sized(const std::string& name, int side) {
    Picture picture = Picture::of(Bitmap{{side, side}, std::vector<std::uint32_t>(side * side, 0xFF102030)});
    picture.name = name;
    return std::make_shared<const Picture>(std::move(picture));
}

// The placement takes the picture's name and shows it from the first to the last frame of the
// span, both included.
Placement shows(const PicturePtr& picture, FrameSpan span) {
    return {.name = picture->name, .content = picture, .spans = {span}};
}

std::vector<std::string> names(const std::vector<PicturePtr>& pictures) {
    std::vector<std::string> found;
    found.reserve(pictures.size());
    for (const PicturePtr& picture : pictures)
        found.push_back(picture->name);
    return found;
}

/// Four screens: a title, a chooser whose cards are a clip holding a clip, a level and an end.
struct Screens {
    // No two sides are equal, so the expected order is never a tie. The pictures stand before the
    // stand because members are initialised in order and its definitions use them.
    PicturePtr title = sized("title", 4), card = sized("card", 3), star = sized("star", 2), level = sized("level", 6),
               backdrop = sized("backdrop", 8), end = sized("end", 5);
    // Nested clips are named by their place in this list, with the main clip at 0. The star is two
    // levels down, on the second frame of the cards, so it is found only if all frames of nested
    // clips are searched.
    Stand stand{{ClipDefinition{.className = "Main",
                                .frameCount = 4,
                                .labels = {{"title", 1}, {"chooser", 2}, {"level", 3}, {"end", 4}},
                                .stops = {1, 2, 3, 4},
                                .placements = {shows(title, {1, 1}),
                                               {.name = "cards", .content = NestedClip{1}, .spans = {{2, 2}}},
                                               shows(level, {3, 3}),
                                               shows(backdrop, {2, 3}),
                                               shows(end, {4, 4})}},
                 ClipDefinition{.frameCount = 2,
                                .placements = {shows(card, {1, 1}),
                                               {.name = "shine", .content = NestedClip{2}, .spans = {{2, 2}}}}},
                 ClipDefinition{.placements = {shows(star, {1, 1})}}}};
};

TEST(LookAhead, GivesTheNextScreensPicturesLargestFirstOnceAtEachNewLabel) {
    Screens screens;
    render::LookAhead ahead;
    // The library has to be learnt before the first question.
    ahead.learn(screens.stand.library());
    const DisplayObject& stage = screens.stand.player().stage();

    // The chooser's clips all the way down, on every frame of theirs, then the level.
    EXPECT_EQ(names(ahead.next(stage)), (std::vector<std::string>{"backdrop", "card", "star", "backdrop", "level"}));
    EXPECT_TRUE(ahead.next(stage).empty()) << "still on the title";
    screens.stand.main().gotoAndStop("level");
    // Two labels ahead are looked at, screen by screen: from the title that was the chooser (8, 3,
    // 2) and the level (8, 6), with the shared backdrop in both. From the level just the end
    // remains.
    EXPECT_EQ(names(ahead.next(stage)), (std::vector<std::string>{"end"})) << "the last label has none after it";
    screens.stand.main().gotoAndStop("end");
    EXPECT_TRUE(ahead.next(stage).empty());
}

TEST(LookAhead, TheNextScreensDecodedAheadArePaintedAsWithout) {
    Screens screens;
    render::Renderer renderer({40, 40});
    render::Renderer without({40, 40});
    renderer.prefetch(screens.stand.library());
    renderer.paint(screens.stand.player().stage());
    // Waits for the background work, so that the screens below are painted with their pictures
    // already decoded.
    renderer.pictures().settle();
    for (const char* label : {"chooser", "level", "end"}) {
        screens.stand.main().gotoAndStop(label);
        renderer.paint(screens.stand.player().stage());
        without.paint(screens.stand.player().stage());
        // The pixels have to be equal, not merely near. One renderer also painted the title
        // before, so anything left over from an earlier screen would show as a difference.
        EXPECT_EQ(renderer.snapshot().pixels, without.snapshot().pixels) << label;
    }
}

} // namespace
