/*
 * Drives host::HouseAds on a 400 by 300 player and checks when adverts appear, what they cover and
 * which input they take. The fixture attaches and initialises the ads before each test body, and
 * from then on time passes through advance(), so waits are exact and need no sleeping. Requests
 * for art pile up in ArtPackage until a test calls answer(); a test that does not call it sees the
 * adverts without their art. Looks are checked by painting the stage with a Renderer and reading
 * the snapshot row by row, the pixel (x, y) being at y * 400 + x.
 */
#include "host/ads/house_ads.h"

#include "render/renderer.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace std::chrono_literals;
using runtime::Point;

/// Serves the adverts' art movie, or nothing, when told to answer.
class ArtPackage : public runtime::Package {
public:
    // Just queues the request: the callback is kept and runs when answer() is called, so a test
    // chooses whether the art comes early, late or not at all.
    void loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) override {
        asked.emplace_back(path, done);
    }

    void answer(const runtime::LibraryPtr& art) {
        // Any other path gets a null library, as a movie that cannot be had would.
        for (auto& [path, done] : asked)
            done(path == host::HouseAds::artMovie ? art : nullptr);
        // Emptied so that a second answer() does not call the same callbacks again.
        asked.clear();
    }

    std::deque<std::pair<std::string, std::function<void(runtime::LibraryPtr)>>> asked;
};

runtime::Placement boxPlacement(runtime::Rect box, runtime::Colour colour) {
    return {.content = runtime::Fill{box, colour}, .spans = {{1, 1}}};
}

/// A banner of one green and an interstitial page of one teal, made for 1024 by 800, with a close button of 120
/// pixels around its middle at (940, 84).
runtime::LibraryPtr artMovie() {
    auto library = std::make_shared<runtime::Library>();
    library->mainClass = "HouseAds";
    library->clips.push_back({.className = "HouseBanner", .placements = {boxPlacement({0, 0, 1024, 70}, 0xFF00C000)}});
    // The box runs from -60 to 60 both ways, so the clip's origin is the middle of the button.
    // Placed at (940, 84), it covers 880 to 1000 across and 24 to 144 down the page.
    library->clips.push_back(
        {.className = "InterstitialClose", .placements = {boxPlacement({-60, -60, 120, 120}, 0xFFFFFFFF)}});
    // The number is the clip's index in library->clips, counted from 0, so the close button's clip
    // has to stay the second one pushed.
    runtime::Placement close{.name = "close", .content = runtime::NestedClip{1}, .spans = {{1, 1}}};
    close.pose.x = 940;
    close.pose.y = 84;
    // The close button comes after the page's own box in the list so that it is drawn over it.
    library->clips.push_back(
        {.className = "Interstitial", .placements = {boxPlacement({0, 0, 1024, 800}, 0xFF008080), close}});
    return library;
}

class HouseAdsTest : public testing::Test {
protected:
    // The options are taken here because a derived fixture such as NoAds has to set them before
    // attach() and initialise() run.
    explicit HouseAdsTest(host::HouseAds::Options options = {}) : ads(options) {
        ads.attach(player);
        ads.initialise("house-app-1/1");
    }

    runtime::Services services() {
        runtime::Services services;
        services.package = package;
        return services;
    }

    void advance(runtime::Duration time) { player.advance(time); }

    // Has to be declared before the player, whose initialiser calls services() and copies this
    // pointer. The ads come last, so they are destroyed while the player they were attached to
    // still exists.
    std::shared_ptr<ArtPackage> package = std::make_shared<ArtPackage>();
    runtime::Player player{services(), {}, 1, {400, 300}};
    host::HouseAds ads;
};

TEST_F(HouseAdsTest, AnInterstitialIsReadyTwoSecondsAfterItIsAskedForAndOnlyOnceShown) {
    EXPECT_FALSE(ads.interstitialReady());
    ads.loadInterstitial("house-app-1/2", false);
    // The two advances add up to exactly 2000 ms. Had the second request restarted the wait, the
    // advert would not be ready until 3999 ms.
    advance(1999ms);
    EXPECT_FALSE(ads.interstitialReady());
    ads.loadInterstitial("house-app-1/2", false);
    advance(1ms);
    EXPECT_TRUE(ads.interstitialReady()) << "asking again meanwhile does not start the wait afresh";
    ads.showInterstitial();
    EXPECT_TRUE(ads.interstitialShown());
    // Showing uses up the ready advert, so another has to be loaded before the next one can be
    // shown.
    EXPECT_FALSE(ads.interstitialReady());
    ads.showInterstitial();
    EXPECT_TRUE(ads.interstitialShown());
}

TEST_F(HouseAdsTest, ShowingWithNoneReadyShowsNothing) {
    ads.showInterstitial();
    EXPECT_FALSE(ads.interstitialShown());
    ads.loadInterstitial("house-app-1/2", false);
    // Asked for, but no time has passed, so there is still nothing ready to show.
    ads.showInterstitial();
    EXPECT_FALSE(ads.interstitialShown());
}

TEST_F(HouseAdsTest, TheInterstitialCoversTheAppAndTakesAllInputUntilItsCloseButtonIsTapped) {
    auto game = std::make_shared<runtime::DisplayObject>(runtime::Fill{{0, 0, 400, 300}, 0xFF0000FF});
    player.stage().addChild(game);
    // With no advert up, a press is not taken and is left to the game.
    EXPECT_FALSE(ads.takePointerDown({10, 10}));
    ads.loadInterstitial("house-app-1/2", false);
    advance(2s);
    ads.showInterstitial();
    // Compares addresses: target() gives the object that would receive a press at that point, and
    // it must belong to the advert.
    EXPECT_NE(&player.target({200, 150}), game.get()) << "above the game, though the game came later";

    // The optional is dereferenced unchecked, so this has to come while the interstitial is shown.
    const runtime::Rect close = *ads.closeButton();
    EXPECT_GE(close.width, 64);
    EXPECT_EQ(close.width, close.height);
    EXPECT_LE(close.right(), 400);
    EXPECT_LT(close.y, 40) << "in the top right corner";
    EXPECT_GT(close.x, 300);

    render::Renderer renderer({400, 300});
    renderer.paint(player.stage());
    const runtime::Bitmap screen = renderer.snapshot();
    // Row 150, column 200 is the middle of the screen, which the game had painted blue.
    EXPECT_EQ(screen.pixels[150 * 400 + 200], 0xFF2D2250U) << "the cover, not the game";
    EXPECT_EQ(screen.pixels[static_cast<std::size_t>(close.y + 3) * 400 + static_cast<std::size_t>(close.x + 3)],
              0xFFFFFFFFU)
        << "the close button's tile";

    EXPECT_TRUE(ads.takePointerMove({200, 150}));
    EXPECT_TRUE(ads.takePointerDown({200, 150}));
    // The press began at (200, 150), in the middle, and is released on the button. Closing takes
    // both the press and the release there, as the pair further down shows.
    EXPECT_TRUE(ads.takePointerUp(close.centre()));
    EXPECT_TRUE(ads.interstitialShown()) << "a press that began elsewhere does not close it";
    // The menu key is swallowed without closing the advert; of the keys tried in these tests, back
    // is the one that closes it.
    EXPECT_TRUE(ads.takeKey(runtime::DeviceKey::menu));
    EXPECT_TRUE(ads.interstitialShown());

    EXPECT_TRUE(ads.takePointerDown(close.centre()));
    EXPECT_TRUE(ads.takePointerUp(close.centre()));
    EXPECT_FALSE(ads.interstitialShown());
    // Once closed, the cover is out of the way and the same point belongs to the game again.
    EXPECT_EQ(&player.target({200, 150}), game.get());
    EXPECT_FALSE(ads.takePointerDown({200, 150}));
}

// answer() serves just the requests already queued, so this test relies on the ads having asked
// for their movie by the end of the fixture's constructor, well before an interstitial is loaded.
TEST_F(HouseAdsTest, TheInterstitialsArtIsStretchedOverTheStageWithItsOwnCloseButton) {
    package->answer(artMovie());
    ads.loadInterstitial("house-app-1/2", false);
    advance(2s);
    ads.showInterstitial();
    // 400 by 300 is 0.390625 by 0.375 of the page's 1024 by 800.
    const runtime::Rect close = *ads.closeButton();
    // The button's left edge on the page is 940 - 60 = 880, which becomes 343.75 on the stage; its
    // top is 84 - 60 = 24, which becomes 9. The two scales differ, so its width of 46.875 is no
    // longer equal to its height.
    EXPECT_NEAR(close.x, 880 * 0.390625, 0.01);
    EXPECT_NEAR(close.y, 24 * 0.375, 0.01);
    EXPECT_NEAR(close.width, 120 * 0.390625, 0.01);

    render::Renderer renderer({400, 300});
    renderer.paint(player.stage());
    const runtime::Bitmap screen = renderer.snapshot();
    EXPECT_EQ(screen.pixels[150 * 400 + 200], 0xFF008080U);
    EXPECT_EQ(screen.pixels[299 * 400 + 399], 0xFF008080U) << "to the far corner";
    EXPECT_EQ(
        screen.pixels[static_cast<std::size_t>(close.centre().y) * 400 + static_cast<std::size_t>(close.centre().x)],
        0xFFFFFFFFU);

    EXPECT_TRUE(ads.takePointerDown(close.centre()));
    EXPECT_TRUE(ads.takePointerUp(close.centre()));
    EXPECT_FALSE(ads.interstitialShown());
}

TEST_F(HouseAdsTest, TheBackKeyClosesTheInterstitial) {
    ads.loadInterstitial("house-app-1/2", false);
    advance(2s);
    ads.showInterstitial();
    EXPECT_TRUE(ads.takeKey(runtime::DeviceKey::back));
    EXPECT_FALSE(ads.interstitialShown());
    // With nothing left to close, the key is not taken and stays available to the app.
    EXPECT_FALSE(ads.takeKey(runtime::DeviceKey::back));
}

TEST_F(HouseAdsTest, OneAskedToShowWhenReadyShowsItself) {
    // The second argument asks for the advert to show itself as soon as it is ready, so
    // showInterstitial() is not called here. The advances stop at 1900 and 2100 ms, on either side
    // of the two second wait.
    ads.loadInterstitial("house-app-1/2", true);
    advance(1900ms);
    EXPECT_FALSE(ads.interstitialShown());
    advance(200ms);
    EXPECT_TRUE(ads.interstitialShown());
}

TEST_F(HouseAdsTest, TheBannerIsStretchedOverTheBandAndStaysOnTop) {
    ads.showSmartBanner(runtime::AdService::Horizontal::centre, runtime::AdService::Vertical::top);
    ASSERT_TRUE(ads.bannerShown());
    package->answer(artMovie());
    // Added after both the banner and its art, and covering the whole stage, so the banner has to
    // come back to the top by the time the 100 ms have passed.
    player.stage().addChild(std::make_shared<runtime::DisplayObject>(runtime::Fill{{0, 0, 400, 300}, 0xFF0000FF}));
    advance(100ms);

    render::Renderer renderer({400, 300});
    renderer.paint(player.stage());
    const runtime::Bitmap screen = renderer.snapshot();
    const auto at = [&](int x, int y) { return screen.pixels[static_cast<std::size_t>(y) * 400 + x]; };
    EXPECT_EQ(at(2, 35), 0xFF00C000U);
    // Shrunk in proportion to the width, the 70 rows of art would be about 27 high. Green at row
    // 67 shows that the height is not scaled along with the width.
    EXPECT_EQ(at(397, 67), 0xFF00C000U);
    EXPECT_EQ(at(200, 100), 0xFF0000FFU) << "the game below the band";
}

TEST_F(HouseAdsTest, TheBannerWithoutItsArtIsAPlainBand) {
    package->answer(nullptr);
    ads.showSmartBanner(runtime::AdService::Horizontal::centre, runtime::AdService::Vertical::top);
    render::Renderer renderer({400, 300});
    renderer.paint(player.stage());
    const runtime::Bitmap screen = renderer.snapshot();
    EXPECT_EQ(screen.pixels[35 * 400 + 10], 0xFF5B3F8CU);
    // Row 75 is below the band, where the empty stage shows white.
    EXPECT_EQ(screen.pixels[75 * 400 + 10], 0xFFFFFFFFU);
}

class NoAds : public HouseAdsTest {
protected:
    NoAds() : HouseAdsTest({.deliver = false}) {}
};

TEST_F(NoAds, NeverArrive) {
    ads.showSmartBanner(runtime::AdService::Horizontal::centre, runtime::AdService::Vertical::top);
    ads.loadInterstitial("house-app-1/2", true);
    // Five times the usual wait, with an interstitial that was asked to show itself, so a late
    // delivery would be noticed.
    advance(10s);
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_FALSE(ads.interstitialReady());
    EXPECT_FALSE(ads.interstitialShown());
}

} // namespace
