/*
 * Paints small trees onto a screen of 100 by 80 and compares single pixels with colours worked out
 * by hand. Each test hangs its objects under the shared root; the fixture paints that root and
 * takes a snapshot. The renderer lives through a whole test and remembers its last paint, so later
 * paints also check that changes are noticed and old ink is cleared.
 */
#include "render/renderer.h"

#include "render/picture_cache.h"

#include "fixture.h"

#include <QBuffer>

namespace {

using namespace render_test;
using runtime::Colour;

// Colours are 0xAARRGGBB, here with full alpha. White is also what the screen shows where nothing
// is drawn.
constexpr Colour white = 0xFFFFFFFF;
constexpr Colour red = 0xFFFF0000;
constexpr Colour blue = 0xFF0000FF;
constexpr Colour black = 0xFF000000;

// A pixel of the screen and the colour expected there, within the tolerance of near().
struct Probe {
    int x;
    int y;
    Colour colour;
};

/// A root of the screen's size and a renderer for it.
class RendererTest : public testing::Test {
protected:
    // The snapshot is the whole screen, even when the paint just before it renewed a part or
    // nothing.
    runtime::Bitmap painted() {
        renderer.paint(*root);
        return renderer.snapshot();
    }

    // Paints once for all probes, so they describe the same moment.
    void expectColours(const std::vector<Probe>& probes) {
        const runtime::Bitmap screen = painted();
        for (const Probe& probe : probes)
            EXPECT_TRUE(near(colourAt(screen, probe.x, probe.y), probe.colour)) << "at " << probe.x << ',' << probe.y;
    }

    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>();
    render::Renderer renderer{{100, 80}};
};

TEST_F(RendererTest, PlacesFillsAndPicturesThroughTheirParents) {
    auto box = fill({0, 0, 10, 10}, red);
    box->moveTo({20, 30});
    box->setScale(2);
    auto group = std::make_shared<DisplayObject>();
    group->moveTo({60, 10});
    group->setScaleY(3);
    auto picture = std::make_shared<DisplayObject>(solidPicture({-5, 0, 10, 5}, blue));
    group->addChild(picture);
    root->addChild(box);
    root->addChild(group);
    // The box covers x 20 to 40 and y 30 to 50. The picture begins 5 units left of its origin and
    // is stretched by its group to 15 high, so it covers x 55 to 65 and y 10 to 25. The probes sit
    // just inside and just outside these edges.
    expectColours({{20, 30, red},
                   {39, 49, red},
                   {41, 35, white},
                   {19, 30, white},
                   {55, 10, blue},
                   {64, 24, blue},
                   {66, 12, white},
                   {60, 26, white}});
}

// Counting such a box in whole pixels overflowed, which the sanitizers' build stops at.
TEST_F(RendererTest, AnObjectScaledFarPastTheScreenPaintsAndLeavesTheRestAsItWas) {
    // The scales cover both signs, and 1e300 is still finite as a double but far beyond any
    // integer type.
    for (const double scale : {1e12, -1e12, 1e300}) {
        auto huge = fill({0, 0, 10, 10}, red);
        huge->setScale(scale);
        root->addChild(huge);
        // What this paint shows is not checked, just that it comes to an end.
        painted();
        root->removeChild(*huge);
        // The huge box may have covered the whole screen, so all of it has to be cleared once the
        // box is gone.
        expectColours({{50, 40, white}});
    }
    // An ordinary box afterwards shows that the huge ones left nothing behind that spoils later
    // paints.
    auto box = fill({0, 0, 10, 10}, blue);
    box->moveTo({5, 5});
    root->addChild(box);
    expectColours({{8, 8, blue}, {50, 40, white}});
}

TEST_F(RendererTest, APictureFarLargerThanTheScreenIsDrawnWithoutACopyAtThatSize) {
    // At this scale a copy at screen size would be 6000 by 3000 pixels.
    auto huge = std::make_shared<DisplayObject>(solidPicture({0, 0, 10, 5}, blue));
    huge->setScale(600);
    huge->moveTo({-100, -100});
    root->addChild(huge);
    // The size stays the same over three paints, which would otherwise settle it and call for a
    // copy. Moving by one unit gives each paint something to redraw.
    for (int paint = 0; paint < 3; ++paint) {
        expectColours({{50, 40, blue}});
        huge->setX(huge->x() - 1);
    }
    // A copy of 6000 by 3000 at four bytes a pixel would take 72 million bytes; the limit is about
    // one million.
    EXPECT_LT(renderer.pictures().scaledBytes(), std::size_t{1} << 20);
}

TEST_F(RendererTest, DrawsChildrenFromBackToFrontAndTurnsPictures) {
    root->addChild(fill({0, 0, 50, 50}, red));
    // Overlaps the red box from x 25 to 50, where the later child has to win.
    root->addChild(fill({25, 0, 50, 50}, blue));
    auto turned = std::make_shared<DisplayObject>(solidPicture({0, 0, 20, 10}, black));
    turned->moveTo({90, 50});
    turned->setRotation(90);
    root->addChild(turned);
    // Turned a quarter clockwise about its origin, the 20 by 10 picture stands 10 wide and 20 tall left of x 90.
    expectColours({{10, 10, red}, {30, 10, blue}, {85, 65, black}, {85, 52, black}, {92, 60, white}, {85, 72, white}});
}

TEST_F(RendererTest, MultipliesAlphasDownTheTreeAndSkipsWhatIsHidden) {
    auto faded = std::make_shared<DisplayObject>();
    faded->setAlpha(0.5);
    auto inner = fill({0, 0, 20, 20}, red);
    inner->setAlpha(0.5);
    faded->addChild(inner);
    auto hidden = fill({50, 0, 20, 20}, blue);
    hidden->hide();
    auto seeThrough = fill({0, 40, 20, 20}, 0x80000000);
    root->addChild(faded);
    root->addChild(hidden);
    root->addChild(seeThrough);
    // Two alphas of 0.5 make 0.25, so red over white leaves green and blue at 255 * 0.75, about
    // 191 or 0xBF. Black with alpha 0x80 over white leaves 255 - 128 = 127, or 0x7F.
    expectColours({{10, 10, 0xFFFFBFBF}, {60, 10, white}, {10, 50, 0xFF7F7F7F}});
}

TEST_F(RendererTest, ShowsAMaskedObjectOnlyWhereTheMaskHasInkAndSoftlyWhereItIsSoft) {
    auto masked = fill({0, 0, 100, 40}, red);
    auto mask = fill({0, 0, 50, 20}, black);
    auto softMask = fill({50, 20, 50, 20}, 0x80000000);
    auto maskGroup = std::make_shared<DisplayObject>();
    maskGroup->addChild(mask);
    maskGroup->addChild(softMask);
    root->addChild(masked);
    root->addChild(maskGroup);
    masked->setMask(maskGroup.get());
    // The mask has ink at the top left and half ink at the bottom right, so the other two quarters
    // stay white. Its black is not painted itself, though it comes later in the tree: the first
    // probe is pure red.
    expectColours({{10, 10, red}, {70, 10, white}, {10, 30, white}, {70, 30, 0xFFFF7F7F}});
}

TEST_F(RendererTest, AppliesColourMatricesGlowsAndBrightness) {
    auto swapped = fill({0, 0, 20, 20}, red);
    runtime::ColourMatrix swap;
    // Four rows of five, one row for each of red, green, blue and alpha. The first takes its value
    // from blue and the third from red, so red ink turns blue.
    swap.values = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    swapped->setFilters({swap});
    auto glowing = fill({40, 10, 20, 20}, black);
    glowing->setFilters({runtime::Glow{.colour = 0xFF00FF00, .blurX = 8, .blurY = 8, .strength = 2}});
    auto bright = fill({0, 50, 20, 20}, black);
    // Brightness moves a colour towards white: 0.5 takes black to 0x80, and 1 takes any colour to
    // white, as with the blue box.
    bright->setBrightness(0.5);
    auto flashed = fill({30, 50, 20, 20}, blue);
    flashed->setBrightness(1);
    root->addChild(swapped);
    root->addChild(glowing);
    root->addChild(bright);
    root->addChild(flashed);
    const runtime::Bitmap screen = painted();
    EXPECT_TRUE(near(colourAt(screen, 10, 10), blue));
    EXPECT_TRUE(near(colourAt(screen, 50, 20), black)) << "the ink itself stays";
    // One pixel right of the ink, which ends at x 60. Over white the glow leaves green high and
    // lowers red, so the difference between the two shows it. At x 75 it is beyond the blur's
    // reach.
    const Colour halo = colourAt(screen, 61, 20);
    EXPECT_GT(halo >> 8 & 0xFF, (halo >> 16 & 0xFF) + 40) << "green beside the ink: " << std::hex << halo;
    EXPECT_TRUE(near(colourAt(screen, 75, 20), white)) << "and gone further out";
    EXPECT_TRUE(near(colourAt(screen, 10, 60), 0xFF808080, 2));
    EXPECT_TRUE(near(colourAt(screen, 40, 60), white));
}

TEST_F(RendererTest, AnInnerGlowTintsTheInkFromItsEdgesOnly) {
    auto box = fill({20, 20, 40, 40}, black);
    box->setFilters({runtime::Glow{.colour = 0xFFFF0000, .blurX = 8, .blurY = 8, .strength = 2, .inner = true}});
    root->addChild(box);
    const runtime::Bitmap screen = painted();
    // The box covers x 20 to 60: this pixel is its first column, x 40 is 20 pixels from either
    // side, and x 17 is where an outer glow would show.
    const Colour edge = colourAt(screen, 20, 40);
    EXPECT_GT(edge >> 16 & 0xFF, 80U) << "red inside the left edge: " << hex(edge);
    EXPECT_TRUE(near(colourAt(screen, 40, 40), black)) << "not in the middle";
    EXPECT_TRUE(near(colourAt(screen, 17, 40), white)) << "nor outside";
}

TEST_F(RendererTest, SetsTextFromBakedLetters) {
    auto font = std::make_shared<runtime::Font>();
    font->glyphs['I'] = {solidPicture({0, -10, 4, 10}, blue), 10};
    // A space has no picture but still moves the pen on by 10.
    font->glyphs[' '] = {nullptr, 10};
    auto text = std::make_shared<DisplayObject>(runtime::Text{font, "I I", runtime::Align::left});
    text->moveTo({10, 40});
    root->addChild(text);
    // The letters stand on the baseline at y 40 and reach up to 30. The pen goes from 10 over the
    // space at 20 to 30, so the second letter covers x 30 to 34.
    expectColours({{11, 35, blue}, {21, 35, white}, {31, 35, blue}, {11, 45, white}});
}

TEST_F(RendererTest, DrawsBitmapsMadeAtRunTimeOneUnitAPixel) {
    auto bitmap = std::make_shared<runtime::Bitmap>(runtime::Bitmap{{2, 1}, {red, blue}});
    auto shown = std::make_shared<DisplayObject>(runtime::BitmapPtr(bitmap));
    shown->moveTo({10, 10});
    shown->setScale(10);
    root->addChild(shown);
    // Two pixels at scale 10 cover x 10 to 30, with the colours meeting at 20.
    expectColours({{12, 15, red}, {27, 15, blue}, {32, 15, white}});
}

TEST_F(RendererTest, BlendsAScaledBitmapsPixelsOnlyWhenItIsSmoothed) {
    auto bitmap = std::make_shared<runtime::Bitmap>(runtime::Bitmap{{2, 1}, {red, blue}});
    auto shown = std::make_shared<DisplayObject>(runtime::BitmapPtr(bitmap));
    shown->moveTo({10, 10});
    shown->setScale(10);
    root->addChild(shown);
    // Unsmoothed, the edge is sharp: x 19 is still red and x 20 already blue.
    expectColours({{19, 15, red}, {20, 15, blue}});
    // Nothing else changes here, so the switch by itself has to cause a repaint.
    shown->setSmoothing(true);
    const Colour between = colourAt(painted(), 20, 15);
    EXPECT_FALSE(near(between, red) || near(between, blue)) << std::hex << between;
}

TEST_F(RendererTest, DecodesPngPicturesAndDrawsNothingForBadOnes) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(QColor(0, 255, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    runtime::Picture good{.name = "good", .bounds = {0, 0, 20, 20}, .size = {4, 4}};
    good.data = runtime::Bytes(png.begin(), png.end());
    runtime::Picture bad{.name = "bad", .bounds = {30, 0, 20, 20}, .size = {4, 4}};
    // Three bytes that are no image. Decoding fails, its box stays white, and the good picture
    // beside it is still drawn.
    bad.data = runtime::Bytes{1, 2, 3};
    root->addChild(std::make_shared<DisplayObject>(std::make_shared<const runtime::Picture>(good)));
    root->addChild(std::make_shared<DisplayObject>(std::make_shared<const runtime::Picture>(bad)));
    expectColours({{10, 10, 0xFF00FF00}, {40, 10, white}});
}

TEST_F(RendererTest, RepaintsOnlyWhereSomethingChanged) {
    auto still = fill({0, 0, 20, 20}, red);
    auto moving = fill({0, 0, 10, 10}, blue);
    moving->moveTo({50, 50});
    root->addChild(still);
    root->addChild(moving);

    const auto first = renderer.paint(*root);
    // Has to stop the test when it fails, since the next line reads the first element.
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first.front(), (runtime::Rect{0, 0, 100, 80})) << "all of it, the first time";
    EXPECT_TRUE(renderer.paint(*root).empty()) << "nothing changed";

    moving->moveTo({70, 50});
    // Starts empty and grows by each rectangle. It must span the old place from x 50 and the new
    // one up to x 80, yet stay right of the still box, which ends at 20.
    runtime::Rect changed;
    for (const runtime::Rect& rect : renderer.paint(*root))
        changed = changed.united(rect);
    EXPECT_LE(changed.x, 50);
    EXPECT_GE(changed.right(), 80);
    EXPECT_GT(changed.x, 20) << "the still box is not painted again";
    const runtime::Bitmap screen = renderer.snapshot();
    EXPECT_TRUE(near(colourAt(screen, 55, 55), white)) << "where it was";
    EXPECT_TRUE(near(colourAt(screen, 75, 55), blue)) << "where it is";

    // Hiding, and below it removal, leave no object to draw there, so the renderer has to know
    // from the last paint which area to clear.
    moving->hide();
    EXPECT_FALSE(renderer.paint(*root).empty());
    EXPECT_TRUE(near(colourAt(renderer.snapshot(), 75, 55), white));
    still->removeFromParent();
    EXPECT_FALSE(renderer.paint(*root).empty());
    EXPECT_TRUE(near(colourAt(renderer.snapshot(), 10, 10), white));
    // The removal was dealt with by the paint before and must not be reported twice.
    EXPECT_TRUE(renderer.paint(*root).empty());
}

TEST_F(RendererTest, RepaintsAnObjectWhoseLookChangesInPlace) {
    auto box = fill({0, 0, 20, 20}, red);
    root->addChild(box);
    renderer.paint(*root);
    // The new fill has the same box, so comparing places alone would not notice it; the content
    // has to be compared too.
    box->setContent(runtime::Fill{{0, 0, 20, 20}, blue});
    EXPECT_FALSE(renderer.paint(*root).empty());
    EXPECT_TRUE(near(colourAt(renderer.snapshot(), 10, 10), blue));
    box->setBrightness(1);
    EXPECT_FALSE(renderer.paint(*root).empty());
    EXPECT_TRUE(near(colourAt(renderer.snapshot(), 10, 10), white));
}

} // namespace
