/*
 * Checks what the game exchanges with the portal: links opened by taps, the context menu, the
 * loading screen, and the house advert that is asked for on frame 2. The network double records
 * addresses and holds back the answers, so a test decides when, and whether, a reply arrives. Time
 * passes only through wait, which lets the timeouts and the bar's frames be checked on both sides
 * of their limits. Replies are also given straight to the parser, without the game.
 */
#include "mall_library.h"

#include "mall_dress_up/advert.h"
#include "mall_dress_up/preloader.h"

#include <gmock/gmock.h>

namespace mall_dress_up::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Within this namespace the fixture's name hides the game's own Portal type, which has to be
// written with its namespace.
class Portal : public MallGame {
protected:
    // Returns the list itself and not a copy, so a test can empty it between presses.
    std::vector<std::string>& opened() { return stand.network->opened; }
};

TEST_F(Portal, EachLinkOpensItsPageWithItsPlaceTheGameAndTheEmptyHostOfAMovieFromThePackage) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Layer7copy3_126", "https://tekumo.test/?type=ts|more&campaign=Gildersun&source="},
        {"MoClip49copy5_148", "https://tekumo.test/?type=ts|logo&campaign=Gildersun&source="},
        {"Layer19_674", "https://nimbrel.test/file.php?f=14&type=endscreen|thumb&campaign=Gildersun&source="},
        {"Symbol64_71", "https://dravik.test/file.php?f=11&type=preloader|thumb&campaign=Gildersun&source="},
        {"Symbol67copy2_2.logo", "https://tekumo.test/?type=preloader|loading&campaign=Gildersun&source="},
    };
    for (const auto& [link, page] : cases) {
        // Without this, a link that opens nothing would be hidden behind the address before it.
        opened().clear();
        tap(link);
        EXPECT_THAT(opened(), ElementsAre(page)) << link;
    }
}

TEST_F(Portal, TheContextMenuHasOneItemToThePortalsFrontPageThatGoesWithTheGame) {
    // Stops the test here if the menu is empty, since front() below needs an item.
    ASSERT_EQ(stand.network->menu.size(), 1U);
    EXPECT_EQ(stand.network->menu.front().caption, "Play more games");
    stand.network->menu.front().chosen();
    EXPECT_THAT(opened(), ElementsAre("https://tekumo.test/"));
    // Taking the main timeline away and starting an empty movie ends the game, and the menu must
    // go with it.
    stand.player().movie()->main()->removeFromParent();
    stand.player().start(std::make_shared<Library>());
    EXPECT_THAT(stand.network->menu, IsEmpty());
}

TEST_F(Portal, TheLogosChimeAsThePointerComesOver) {
    const Rect logo = at("MoClip49copy5_148").bounds();
    // A move alone, with no press: the chime must not need a tap.
    stand.player().pointerMove({logo.x + logo.width / 2, logo.y + logo.height / 2});
    EXPECT_THAT(stand.recorder->playing(), ElementsAre("Bell"));
}

TEST_F(Portal, ThePanelsButtonsTakePressesOnlyOnceItHasComeToRest) {
    tap("panel.button2");
    EXPECT_THAT(opened(), IsEmpty());
    // The panel runs 107 frames at 24 a second, about 4458 ms, and 50 ms more make sure that the
    // last one is reached. The 500 ms that follow are a dozen frames in which it must not move on
    // or loop.
    wait(107 * 1000 / 24 + 50);
    ASSERT_EQ(clipAt("panel").frame(), 107);
    wait(500);
    EXPECT_EQ(clipAt("panel").frame(), 107);
    for (int button = 1; button <= 6; ++button)
        tap("panel.button" + std::to_string(button));
    EXPECT_THAT(opened(), ElementsAre("https://saffrel.test/?type=game&campaign=Gildersun&source=",
                                      "https://tekumo.test/16/Dentist-games/1",
                                      "https://tekumo.test/2/Makeover-games/1", "https://tekumo.test/3/Make-up-games/1",
                                      "https://tekumo.test/13/Kissing-games/1", "https://dravik.test/girl-games/"));
}

// No loading figures are given, and loading counts as complete after about one frame. The bar
// still has to play to its end, some 320 frames or 13.3 seconds, before the buttons show.
TEST_F(Portal, WithoutLoadingFiguresTheBarPlaysThroughAndPlayComesLeadingOn) {
    game().gotoAndStop(frames::preloader);
    auto& preloader = dynamic_cast<Preloader_Vex_6&>(at("preloader"));
    EXPECT_FALSE(at("preloader.playButton").visible());
    wait(50);
    EXPECT_TRUE(preloader.loadingComplete());
    wait(320 * 1000 / 24);
    EXPECT_EQ(clipAt("preloader.loadingBar").frame(), LoadingBar::ended);
    EXPECT_TRUE(at("preloader.playButton").visible());
    EXPECT_TRUE(at("preloader.moreButton").visible());
    // Gives the play button time to finish its way down. It is pressed last, because it leaves the
    // loading screen for frame 2.
    wait(1100);
    EXPECT_DOUBLE_EQ(at("preloader.playButton").y(), 100 + 200) << "it comes down from where it was placed";
    tap("preloader.moreButton");
    tap("preloader.logo");
    EXPECT_THAT(opened(), ElementsAre("https://tekumo.test/?type=preloader|more&campaign=Gildersun&source=",
                                      "https://tekumo.test/?type=preloader|logo&campaign=Gildersun&source="));
    tap("preloader.playButton");
    EXPECT_EQ(game().frame(), 2);
}

TEST_F(Portal, WithLoadingFiguresTheBarStepsAFrameATickAndEndsOnlyAtAHundredPercent) {
    game().gotoAndStop(frames::preloader);
    auto& preloader = dynamic_cast<Preloader_Vex_6&>(at("preloader"));
    // Has to come before the first tick, as without figures loading would be taken as complete.
    preloader.setLoadingFigures(LoadingFigures{.bytesLoaded = 995, .bytesTotal = 1000});
    wait(10 * 1000 / 24);
    // Ten ticks from frame 1 lead to frame 11, give or take one for rounding.
    EXPECT_NEAR(clipAt("preloader.loadingBar").frame(), 11, 1);
    // Long enough for the bar to reach its full frame, where it must wait, as 995 of 1000 bytes is
    // 99.5 %.
    wait(310 * 1000 / 24);
    EXPECT_EQ(clipAt("preloader.loadingBar").frame(), LoadingBar::full);
    EXPECT_FALSE(preloader.loadingComplete()) << "99.5 % is not all";
    preloader.setLoadingFigures(LoadingFigures{.bytesLoaded = 1000, .bytesTotal = 1000});
    wait(50);
    EXPECT_TRUE(preloader.loadingComplete());
    wait(10 * 1000 / 24);
    EXPECT_EQ(clipAt("preloader.loadingBar").frame(), LoadingBar::ended);
}

// What the portal may answer, and what the game makes of it.
TEST_F(Portal, OnlyAPlainYesWithAPictureOnThePortalsSiteIsAnAdvert) {
    // Fields count by place and not by name: the second must be yes and the third is the picture.
    // In "&=yes=no&=ads/a.jpg=ignored" the first field is empty, and of the others only what
    // stands between the first and second equals sign is read. Paths that name another host, start
    // with a slash, climb with dots or carry a query are refused. The last reply is built with its
    // length of 11, since its leading zero byte would otherwise end the string at once.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"x=1&show=yes&pic=ads/summer.png", "ads/summer.png"},
        {"&=yes=no&=ads/a.jpg=ignored", "ads/a.jpg"},
        {"x=1&show=no&pic=ads/summer.png", std::nullopt},
        {"x=1&show=yes", std::nullopt},
        {"x=1&show=yes&pic=", std::nullopt},
        {"x=1&show=yes&pic", std::nullopt},
        {"x=1&showyes&pic=ads/a.png", std::nullopt},
        {"x=1&show=yes&pic=https://elsewhere.test/a.png", std::nullopt},
        {"x=1&show=yes&pic=//elsewhere.test/a.png", std::nullopt},
        {"x=1&show=yes&pic=/a.png", std::nullopt},
        {"x=1&show=yes&pic=../../a.png", std::nullopt},
        {"x=1&show=yes&pic=a.png?x=@elsewhere", std::nullopt},
        {"<html><body>Not found</body></html>", std::nullopt},
        {std::string("x=1&show=yes&pic=a.png") + std::string(2000, ' '), std::nullopt},
        {std::string("\0\xff\xfe&=yes&=\x01", 11), std::nullopt},
    };
    for (const auto& [reply, picture] : cases)
        EXPECT_EQ(advertPicture(reply), picture) << reply;
}

// Adds the advert's request and its answer, which a test has to give in that order: enter, then
// answer.
class HouseAdvert : public Portal {
protected:
    void enter() {
        game().gotoAndStop(2);
        // Exactly one request must be out; a test that enters again has to empty the list first.
        ASSERT_EQ(stand.network->sent.size(), 1U);
    }
    void answer(std::optional<std::string> reply) {
        // Copied before it is called, so that it stays whole even if the call sends another
        // request and the list grows.
        auto done = stand.network->pending.back();
        done(std::move(reply));
    }
};

// The picture itself is never delivered, yet the place shows and the time runs from the answer:
// still frame 2 at 7900 ms, frame 3 by 8100 ms. A press on the advert opens its page without
// cutting the wait short.
TEST_F(HouseAdvert, AYesShowsThePictureForEightSecondsAndThenTheGameGoesOn) {
    enter();
    EXPECT_EQ(stand.network->sent.front(), "GET https://tekumo.test/data/returneaza-date.php?game=Gildersun&domain=");
    EXPECT_FALSE(at("ads.adsPlace").visible()) << "its own art while it asks";
    answer("a=1&b=yes&c=ads/pic.png");
    EXPECT_TRUE(at("ads.adsPlace").visible());
    EXPECT_THAT(stand.network->fetched,
                ElementsAre(std::pair{std::string("https://tekumo.test/ads/pic.png"), AdsScreen::largestPicture}));
    wait(7900);
    EXPECT_EQ(game().frame(), 2);
    tap("ads.adsPlace");
    EXPECT_THAT(opened(), ElementsAre("https://tekumo.test/?source=&type=preloader|ads&campaign=Gildersun"));
    wait(200);
    EXPECT_EQ(game().frame(), 3);
}

TEST_F(HouseAdvert, ANoRubbishOrAFailedRequestGoesOnAtOnce) {
    for (const auto& reply : {std::optional<std::string>("a=1&b=no&c=x.png"),
                              std::optional<std::string>("\x89PNG garbage"), std::optional<std::string>()}) {
        // The game asks only once while it is open, so each round has to clear that memory, or the
        // second would send nothing and fail in enter.
        data() = Data{};
        stand.player().movie()->state<Main>() = {};
        stand.network->sent.clear();
        enter();
        answer(reply);
        EXPECT_EQ(game().frame(), 3);
        EXPECT_THAT(stand.network->fetched, IsEmpty());
    }
}

// The limit lies between 4900 and 5100 ms. The answer given afterwards is a proper yes, so only
// its lateness can keep the picture from being fetched.
TEST_F(HouseAdvert, AStalledRequestTimesOutAsNoAdvertAndItsLateAnswerIsNotHeard) {
    enter();
    wait(4900);
    EXPECT_EQ(game().frame(), 2);
    wait(200);
    EXPECT_EQ(game().frame(), 3);
    answer("a=1&b=yes&c=ads/pic.png");
    EXPECT_EQ(game().frame(), 3);
    EXPECT_THAT(stand.network->fetched, IsEmpty());
}

TEST_F(HouseAdvert, ItIsAskedForOnceWhileTheGameIsOpen) {
    enter();
    answer("no");
    // Goes to the frame directly and not through enter, because no new request is expected: the
    // game must leave frame 2 by itself.
    game().gotoAndStop(2);
    EXPECT_EQ(game().frame(), 3) << "moves on at once";
    EXPECT_EQ(stand.network->sent.size(), 1U);
}

} // namespace
} // namespace mall_dress_up::testing
