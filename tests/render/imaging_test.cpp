/*
 * Draws small object trees into bitmaps and samples single pixels, then checks which pictures the
 * cache keeps, drops or scales again. The cache tests use pictures of known byte size and read the
 * cache's counts, its byte totals and QImage cache keys, which differ once the pixels are made
 * anew. The order of the calls matters in them: each ask changes what was used last, which size
 * counts as settled and which paint drew a picture.
 */
#include "render/imaging.h"

#include "fixture.h"
#include "render/jpeg.h"
#include "render/picture_cache.h"

namespace {

using namespace render_test;

// The scene's own place, scale, alpha and hidden state must not reach the bitmap, while those of
// its children must. Had the place counted, both boxes would lie outside the 50 by 30 pixels.
TEST(QtImaging, DrawsAnObjectInItsOwnUnitsWhateverItsPlaceScaleAlphaAndVisibility) {
    render::PictureCache pictures;
    render::QtImaging imaging(pictures);
    auto root = std::make_shared<DisplayObject>();
    auto scene = std::make_shared<DisplayObject>();
    scene->moveTo({300, 200});
    scene->setScale(3);
    scene->setAlpha(0.2);
    scene->hide();
    scene->addChild(fill({0, 0, 10, 10}, 0xFFFF0000));
    auto far = fill({0, 0, 10, 10}, 0xFF0000FF);
    far->moveTo({30, 0});
    scene->addChild(far);
    root->addChild(scene);

    // The matrix doubles the scene's units: the red box of 10 units covers pixels 0 to 19, and the
    // blue one at 30 starts at pixel 60, past the right edge.
    const runtime::Bitmap bitmap = imaging.draw(*scene, runtime::Matrix::scaling(2, 2), {50, 30}, runtime::white);
    ASSERT_EQ(bitmap.size, (runtime::Size{50, 30}));
    EXPECT_TRUE(near(colourAt(bitmap, 1, 1), 0xFFFF0000));
    EXPECT_TRUE(near(colourAt(bitmap, 19, 19), 0xFFFF0000));
    EXPECT_TRUE(near(colourAt(bitmap, 25, 10), runtime::white)) << "the background shows where it draws nothing";
    EXPECT_TRUE(near(colourAt(bitmap, 25, 25), runtime::white));
    // A size with no width gives a bitmap without pixels.
    EXPECT_TRUE(imaging.draw(*scene, {}, {0, 10}, runtime::white).pixels.empty());
}

// The mask is not under the drawn object, so its place has to be worked out through the root they
// share: 100 for the mask less 100 for the scene puts it at 0 to 20 in the scene's units.
TEST(QtImaging, PlacesAMaskThatStandsElsewhereInTheTree) {
    render::PictureCache pictures;
    render::QtImaging imaging(pictures);
    auto root = std::make_shared<DisplayObject>();
    auto scene = std::make_shared<DisplayObject>();
    scene->moveTo({100, 100});
    auto picture = fill({0, 0, 40, 20}, 0xFF00FF00);
    scene->addChild(picture);
    auto mask = fill({0, 0, 20, 20}, 0xFF000000);
    mask->moveTo({100, 100});
    root->addChild(scene);
    root->addChild(mask);
    picture->setMask(mask.get());

    // The picture is 40 wide and the mask 20, so x 5 keeps its green and x 30 stays transparent.
    const runtime::Bitmap bitmap = imaging.draw(*scene, {}, {40, 20}, runtime::transparent);
    EXPECT_TRUE(near(colourAt(bitmap, 5, 5), 0xFF00FF00));
    EXPECT_TRUE(near(colourAt(bitmap, 30, 5), runtime::transparent));
}

TEST(QtImaging, EncodesBaselineJpeg) {
    render::PictureCache pictures;
    render::QtImaging imaging(pictures);
    const runtime::Bitmap bitmap{{8, 8}, std::vector<std::uint32_t>(64, 0xFF336699)};
    EXPECT_TRUE(render::isBaselineJpeg(imaging.encodeJpeg(bitmap, 100)));
}

TEST(PictureCache, KeepsWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    // Each picture decodes to 40 by 40 pixels, 6400 bytes; the budget holds two.
    render::PictureCache cache({.decoded = 13000, .scaled = 13000});
    // These pictures all bear the name "solid" and differ in colour alone, so a cache that told
    // pictures apart by name would count one here.
    const auto first = solidPicture({0, 0, 20, 20}, 0xFFFF0000);
    const auto second = solidPicture({0, 0, 20, 20}, 0xFF00FF00);
    const auto third = solidPicture({0, 0, 20, 20}, 0xFF0000FF);
    cache.decoded(first);
    cache.decoded(second);
    // Asking for the first again makes the second the oldest. The third would bring the total to
    // 19200 bytes, so one has to go, and 12800 remain.
    cache.decoded(first);
    cache.decoded(third);
    EXPECT_EQ(cache.decodedCount(), 2U);
    EXPECT_LE(cache.decodedBytes(), 13000U);
    EXPECT_EQ(cache.decoded(third).pixel(0, 0), 0xFF0000FFU);
}

TEST(PictureCache, KeepsWhatTheLastTwoPaintsDrewOverItsBudget) {
    // A screen that draws three pictures where the budget holds two would decode one of them again at every frame.
    render::PictureCache cache({.decoded = 13000, .scaled = 13000});
    std::vector<runtime::PicturePtr> pictures;
    for (const runtime::Colour colour : {0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU, 0xFF000000U})
        pictures.push_back(solidPicture({0, 0, 20, 20}, colour));
    // Each call starts a new paint, and what the last two paints drew is kept even over the
    // budget. Here three pictures make 19200 bytes against 13000.
    cache.beginPaint();
    for (int index = 0; index < 3; ++index)
        cache.decoded(pictures[index]);
    EXPECT_EQ(cache.decodedCount(), 3U) << "all that this paint draws";
    cache.beginPaint();
    cache.decoded(pictures[0]);
    cache.decoded(pictures[1]);
    cache.beginPaint();
    // Picture 2 was last drawn two paints ago and is dropped. Pictures 0 and 1 come from the paint
    // before and picture 3 from this one, which makes three.
    cache.decoded(pictures[3]);
    EXPECT_EQ(cache.decodedCount(), 3U) << "the one that the last two paints did not draw goes";
    EXPECT_EQ(cache.decoded(pictures[0]).pixel(0, 0), 0xFFFF0000U);
    // Three paints begin and draw nothing, so no earlier picture is protected any more when
    // picture 2 is asked for.
    cache.beginPaint();
    cache.beginPaint();
    cache.beginPaint();
    cache.decoded(pictures[2]);
    EXPECT_EQ(cache.decodedCount(), 2U) << "once the others were not drawn lately, the budget holds again";
}

TEST(PictureCache, AScreenThatDrawsMoreAtScreenSizeThanTheBudgetHoldsIsNotScaledAgainAtEachPaint) {
    // Each copy at 30 by 30 is 3600 bytes; the budget holds three of the four that every paint draws.
    render::PictureCache cache({.decoded = 13000, .scaled = 13000});
    const std::vector<runtime::Colour> colours{0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU, 0xFF000000U};
    std::vector<runtime::PicturePtr> pictures;
    pictures.reserve(colours.size());
    for (const runtime::Colour colour : colours)
        pictures.push_back(solidPicture({0, 0, 20, 20}, colour));
    // Only the keys are stored, not the images, so the test itself keeps no copy alive between
    // paints.
    std::vector<qint64> first;
    first.reserve(pictures.size());
    cache.beginPaint();
    for (const auto& picture : pictures)
        first.push_back(cache.scaledOnceSettled(picture, {30, 30}).cacheKey());
    for (int paint = 0; paint < 3; ++paint) {
        cache.beginPaint();
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const QImage image = cache.scaledOnceSettled(pictures[index], {30, 30});
            // An equal key means the same pixel data came back. Four copies make 14400 bytes, so a
            // cache that dropped strictly by the budget would scale at least one again here.
            EXPECT_EQ(image.cacheKey(), first[index]) << "picture " << index << " scaled again at paint " << paint;
            EXPECT_EQ(image.pixel(15, 15), colours[index]);
        }
        EXPECT_LE(cache.scaledBytes(), 13000U) << "what counts as at hand keeps to the budget";
    }
}

TEST(PictureCache, PreparesWhatAPaintWillAskForAndGivesWhatItWouldHaveGiven) {
    render::PictureCache cache;
    std::vector<runtime::PicturePtr> pictures;
    // The index goes into the blue channel, so a pixel tells which picture it came from. The sixth
    // picture is never asked for and must not be counted below.
    for (int index = 0; index < 6; ++index)
        pictures.push_back(solidPicture({0, 0, 30, 30}, 0xFF000000 | static_cast<runtime::Colour>(index)));
    // Settled at one size, then asked at another: that paint draws it from its own pixels.
    EXPECT_FALSE(cache.scaledOnceSettled(pictures[0], {20, 20}).isNull());
    // The list covers a changed size, a first size, no size at all, two sizes of one picture and
    // the same ask twice.
    std::vector<render::PictureCache::Ask> asks{{pictures[0], QSize(25, 25)}, {pictures[1], QSize(10, 10)},
                                                {pictures[2], std::nullopt},  {pictures[3], QSize(12, 12)},
                                                {pictures[3], QSize(14, 14)}, {pictures[4], QSize(10, 10)},
                                                {pictures[4], QSize(10, 10)}};
    cache.beginPaint();
    cache.prepare(asks);
    EXPECT_EQ(cache.decodedCount(), 5U) << "every picture asked for";
    // Preparing must not count as an ask of its own. If it did, this would be the second ask at 25
    // and would give a copy.
    EXPECT_TRUE(cache.scaledOnceSettled(pictures[0], {25, 25}).isNull()) << "its size changed";
    EXPECT_EQ(cache.scaledOnceSettled(pictures[1], {10, 10}).size(), QSize(10, 10));
    EXPECT_EQ(cache.scaledOnceSettled(pictures[3], {12, 12}).size(), QSize(12, 12));
    // Picture 3 settled at 12 within the same paint, so 14 is a new size that has been asked for
    // once.
    EXPECT_TRUE(cache.scaledOnceSettled(pictures[3], {14, 14}).isNull());
    EXPECT_EQ(cache.scaledOnceSettled(pictures[4], {10, 10}).pixel(0, 0), 0xFF000004U);
}

// A null image tells the caller that there is no copy at this size yet. The first size is scaled
// at once; a later one has to be asked for twice running, as 32 is here.
TEST(PictureCache, ScalesAgainOnlyOnceANewSizeHoldsForTwoAsks) {
    render::PictureCache cache;
    const auto picture = solidPicture({0, 0, 20, 20}, 0xFFFF0000);
    EXPECT_EQ(cache.scaledOnceSettled(picture, {30, 30}).size(), QSize(30, 30)) << "the first size at once";
    EXPECT_TRUE(cache.scaledOnceSettled(picture, {31, 31}).isNull()) << "a size that changes";
    EXPECT_TRUE(cache.scaledOnceSettled(picture, {32, 32}).isNull()) << "and keeps changing";
    EXPECT_EQ(cache.scaledOnceSettled(picture, {32, 32}).size(), QSize(32, 32)) << "until it holds";
    // One ask is enough, because the copy at 30 outlived the one made at 32.
    EXPECT_EQ(cache.scaledOnceSettled(picture, {30, 30}).size(), QSize(30, 30)) << "kept from before";
}

TEST(PictureCache, APictureWhoseSizeChangesBetweenPaintsAtOneSizeIsNotDecodedAgain) {
    // As a rubbed clip does: a frame at each move, and paints between them at the size it has.
    render::PictureCache cache;
    const auto picture = solidPicture({0, 0, 20, 20}, 0xFFFF0000);
    cache.scaledOnceSettled(picture, {30, 30});
    cache.scaledOnceSettled(picture, {31, 31});
    // The key is taken while the size is still changing, when the decoded picture is needed for
    // drawing.
    const qint64 decoded = cache.decoded(picture).cacheKey();
    // The first 31 is the second ask at that size and settles it. Then 32 and 33 each change and
    // settle in turn, and the decoded picture has to outlast every one of these steps.
    for (const int side : {31, 32, 32, 33, 33}) {
        cache.beginPaint();
        cache.scaledOnceSettled(picture, {side, side});
    }
    EXPECT_EQ(cache.decoded(picture).cacheKey(), decoded);
}

// Once the copy at screen size exists, the decoded picture would only take up budget, so it is not
// kept.
TEST(PictureCache, APictureSettledAtItsFirstSizeKeepsOnlyItsCopyAtThatSize) {
    render::PictureCache cache;
    const auto picture = solidPicture({0, 0, 20, 20}, 0xFFFF0000);
    cache.scaledOnceSettled(picture, {30, 30});
    EXPECT_EQ(cache.decodedCount(), 0U);
}

TEST(PictureCache, DecodesAheadOfNeedInTheBackground) {
    render::PictureCache cache;
    std::vector<runtime::PicturePtr> pictures;
    for (int index = 0; index < 12; ++index)
        pictures.push_back(solidPicture({0, 0, 50, 50}, 0xFF000000 | static_cast<runtime::Colour>(index)));
    cache.prefetch(pictures);
    // Decoding runs in the background, so the count means nothing until this has waited for it.
    cache.settle();
    EXPECT_EQ(cache.decodedCount(), 12U);
}

TEST(PictureCache, DecodesTheNextScreensAheadThoughWhatIsShownFillsHalfTheBudget) {
    // Each picture decodes to 6400 bytes: the two shown fill more than half the budget.
    render::PictureCache cache({.decoded = 20000, .scaled = 20000});
    const auto shown = solidPicture({0, 0, 20, 20}, 0xFFFF0000);
    const auto alsoShown = solidPicture({0, 0, 20, 20}, 0xFF00FF00);
    const auto next = solidPicture({0, 0, 20, 20}, 0xFF0000FF);
    cache.decoded(shown);
    cache.decoded(alsoShown);
    // Half the budget is 10000 bytes and the two shown already take 12800, so this request adds
    // nothing.
    cache.prefetch({next});
    cache.settle();
    EXPECT_EQ(cache.decodedCount(), 2U) << "a movie's pictures at its load keep to half the budget with the rest";
    // Looking ahead may use the whole budget: 12800 and 6400 make 19200 of 20000. The picture
    // already decoded is not counted twice.
    cache.prefetchAhead({next, shown});
    cache.settle();
    EXPECT_EQ(cache.decodedCount(), 3U);
    EXPECT_LE(cache.decodedBytes(), 20000U);
}

} // namespace
