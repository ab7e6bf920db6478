/*
 * Checks what display objects report about themselves: the revision that tells a renderer whether
 * to repaint, the path that names an object, the parent links, the layout and ink of text, and
 * colour matrices. The revision, path and tree tests build a small movie on a stand of their own,
 * while the text and colour tests call the layout and matrix code directly. Since no state passes
 * between tests, their order does not matter.
 */
#include "stand.h"

using namespace runtime;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

TEST(Revision, GrowsWithWhatIsDrawnAndOnlyWithThat) {
    Stand stand{{{.className = "Main", .placements = {picture("still", {0, 0, 10, 10}), nested("box", 1)}},
                 {.frameCount = 2, .stops = {1}, .placements = {picture("lid", {0, 0, 5, 5}, {{2, 2}})}}}};
    Player& player = stand.player();
    const auto revision = [&] { return player.stage().revision(); };
    player.advance(Duration(100));
    std::uint64_t seen = revision();
    // The empty timer makes the player do work without touching the picture; a second of it, plus
    // a pointer move, must leave the revision as it was.
    stand.movie().every(Duration(10), [] {});
    player.advance(Duration(1000));
    player.pointerMove({5, 5});
    EXPECT_EQ(revision(), seen) << "a screen on which nothing moves needs no repaint";

    auto& box = stand.main().child<Clip>("box");
    // The changes pile up on one scene, so their order matters. From the hide on, the box is out
    // of sight, yet a new filter and a lost child must still raise the revision.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a move", [&] { stand.main().child("still").setX(3); }},
        {"a frame", [&] { box.nextFrame(); }},
        {"a hide", [&] { box.hide(); }},
        {"a filter", [&] { box.setFilters({Glow{}}); }},
        {"a child gone", [&] { box.child("lid").removeFromParent(); }},
        {"a stage resized",
         [&] {
             player.resize({1024, 768});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_GT(revision(), seen) << what;
        // Taking the new value each round makes every change prove its own rise rather than lean
        // on an earlier one.
        seen = revision();
    }
}

TEST(Paths, NameTheObjectFromItsMovieSeeingThroughUnnamedParts) {
    Stand stand{{{.className = "Main", .placements = {nested("", 1)}},
                 {.placements = {nested("arrMc", 2)}},
                 {.placements = {area("hitEc1", {0, 0, 5, 5})}}}};
    DisplayObject& marker = stand.main().child("arrMc").child("hitEc1");
    EXPECT_EQ(marker.path(), "movie.arrMc.hitEc1");
    auto loose = std::make_shared<DisplayObject>();
    stand.main().addChild(loose);
    // An unnamed object that is asked for its own path gives its index: the unnamed clip holds 0,
    // so this one is #1.
    EXPECT_EQ(loose->path(), "movie.#1");
    EXPECT_EQ(stand.player().stage().path(), "stage");
}

TEST(Tree, AnObjectCannotHoldItselfAndMovesBetweenParents) {
    Stand stand{{{.className = "Main"}}};
    auto outer = std::make_shared<DisplayObject>();
    auto inner = std::make_shared<DisplayObject>();
    outer->addChild(inner);
    // The outer object already holds the inner one, so accepting it as a child would close a loop.
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    stand.main().addChild(inner);
    EXPECT_EQ(outer->childCount(), 0);
    EXPECT_EQ(inner->parent(), &stand.main());
}

TEST(Text, LaysOutLettersAlongTheBaselineAsAligned) {
    auto font = std::make_shared<Font>();
    font->glyphs['1'] = {inkedBox("1", {0, -20, 10, 20}), 12};
    font->glyphs['0'] = {inkedBox("0", {0, -20, 10, 20}), 14};
    const auto pens = [&](Align align) {
        std::vector<double> xs;
        // The font has no glyph for the question mark, which is left out and takes no width. The
        // advances 12, 14 and 14 add up to 40, so centring shifts the pens by -20 and right
        // alignment by -40.
        for (const PlacedGlyph& glyph : layOut({.font = font, .text = "10?0", .align = align}))
            xs.push_back(glyph.pen.x);
        return xs;
    };
    EXPECT_THAT(pens(Align::left), ElementsAre(0, 12, 26));
    EXPECT_THAT(pens(Align::center), ElementsAre(-20, -8, 6));
    EXPECT_THAT(pens(Align::right), ElementsAre(-40, -28, -14));

    DisplayObject field(Text{.font = font, .text = "10"});
    EXPECT_EQ(field.contentBounds(), (Rect{0, -20, 22, 20}));
    field.setText("0");
    EXPECT_EQ(field.text(), "0");
    // At x 15 the old text had ink, its second letter covering 12 to 22. The new text covers 0 to
    // 10, so the two checks show that the letters were laid out again.
    EXPECT_TRUE(field.inkedAt({5, -5}));
    EXPECT_FALSE(field.inkedAt({15, -5}));
}

/// Applies a colour matrix to one colour on the 0 to 255 scale.
std::array<double, 4> through(const ColourMatrix& matrix, std::array<double, 4> rgba) {
    std::array<double, 4> out{};
    for (std::size_t row = 0; row < 4; ++row) {
        // Rows hold five values: four factors and then an offset, which is added unscaled.
        out[row] = matrix.values[row * 5 + 4];
        for (std::size_t column = 0; column < 4; ++column)
            out[row] += matrix.values[row * 5 + column] * rgba[column];
    }
    return out;
}

TEST(ColourAdjustment, NothingIsTheIdentityAndNoSaturationIsGrey) {
    EXPECT_EQ(ColourMatrix::adjusted(0, 0, 0, 0), ColourMatrix{});
    const auto grey = through(ColourMatrix::adjusted(0, 0, -100, 0), {200, 40, 90, 255});
    EXPECT_NEAR(grey[0], grey[1], 1e-9);
    EXPECT_NEAR(grey[1], grey[2], 1e-9);
    EXPECT_EQ(grey[3], 255);
    const auto brighter = through(ColourMatrix::adjusted(50, 0, 0, 0), {10, 10, 10, 255});
    // Brightness 50 adds half of 255: 10 + 127.5 = 137.5.
    EXPECT_NEAR(brighter[0], 137.5, 1e-9);
    const auto flatter = through(ColourMatrix::adjusted(0, -100, 0, 0), {0, 255, 30, 255});
    EXPECT_NEAR(flatter[0], 127.5, 1e-9);
    EXPECT_NEAR(flatter[1], 127.5, 1e-9);
    const auto turned = through(ColourMatrix::adjusted(0, 0, 0, 180), {128, 128, 128, 255});
    EXPECT_NEAR(turned[0], 128, 1e-9) << "turning the hue leaves grey alone";
    const auto red = through(ColourMatrix::adjusted(0, 0, 0, 120), {255, 0, 0, 255});
    EXPECT_GT(red[1], red[0]) << "a third of a turn takes red towards green";
}

} // namespace
