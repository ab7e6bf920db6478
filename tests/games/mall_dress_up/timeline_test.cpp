/*
 * Plays the game by taps from the title through the choice of a girl, the shops and the mall to
 * the end screen and back. After each step the tests read the timeline's label or frame, its
 * position, and the frames of the clips a girl wears. Money, purchases and finished girls outlive
 * a change of screen, so several tests visit the same screen twice to see what is kept and what
 * starts afresh.
 */
#include "mall_library.h"

#include <gmock/gmock.h>

namespace mall_dress_up::testing {
namespace {

using Timeline = MallGame;

bool shown(DisplayObject& object) {
    return object.shown();
}

TEST_F(Timeline, OpensOnTheTitleFittedToTheGameAreaWithTheGameKeySet) {
    // The loading and advert screens come earlier on the timeline but are passed over, so the
    // title is the first frame to stand.
    EXPECT_EQ(game().frame(), frames::title);
    EXPECT_DOUBLE_EQ(game().y(), 40);
    EXPECT_DOUBLE_EQ(game().scaleY(), 0.93);
    EXPECT_DOUBLE_EQ(game().scaleX(), 1);
    EXPECT_EQ(game().gameName(), "Gildersun");
}

TEST_F(Timeline, TheTitleStartsTheWebAdvertServiceOnceAndAsksForABannerAtEachVisitAndHeedsNothingItSays) {
    game().gotoAndStop("END");
    // The end screen's button leads back to the title. This second visit adds a debug line and a
    // banner to the log but no second start.
    tap("next");
    EXPECT_THAT(stand.network->adverts, ::testing::ElementsAre("start game-id publisher-id", "debug on",
                                                               "banner Level1", "debug on", "banner Level1"));
    // The hooks are called as an advert service would call them. The timeline must stay on the
    // title, and play must still work afterwards.
    for (const auto& hook :
         {stand.network->hooks.bannerStarted, stand.network->hooks.bannerClosed, stand.network->hooks.notLoaded})
        hook();
    EXPECT_EQ(game().frame(), frames::title);
    tap("title.play_button");
    EXPECT_EQ(game().label(), "LS");
}

TEST_F(Timeline, PlayReachesTheGirlChoiceInOneStepAndEachGirlShowsTheOtherBodySet) {
    tap("title.play_button");
    EXPECT_EQ(game().label(), "LS");
    EXPECT_DOUBLE_EQ(game().y(), 45);
    // The first girl hides the parts numbered 1 and wears those numbered 2, and the second girl
    // the reverse. For b_1 that means hair1_holder is hidden and hair2_holder is shown.
    for (const auto& [card, hidden, worn] : {std::tuple{"select.b_1", "1", "2"}, std::tuple{"select.b_2", "2", "1"}}) {
        const std::string girl = card;
        EXPECT_FALSE(shown(at(girl + ".char_" + hidden))) << girl;
        EXPECT_TRUE(shown(at(girl + ".char_" + worn))) << girl;
        for (const std::string part : {".hair", ".umbrela"}) {
            EXPECT_FALSE(shown(at(girl + part + hidden + "_holder"))) << girl;
            EXPECT_TRUE(shown(at(girl + part + worn + "_holder"))) << girl;
        }
        EXPECT_EQ(clipAt(girl + ".dress_holder").frame(), bareFrame);
    }
}

TEST_F(Timeline, EveryChoiceOfAGirlGivesHerAFreshThousand) {
    shopWith(1);
    EXPECT_EQ(game().label(), "shop");
    enterMall(1);
    buy("shoe_4");
    // The shoes cost 70 of the 1000. Choosing the same girl again below brings the full sum back.
    EXPECT_EQ(data().MONEY, 930);
    game().gotoAndStop("shop");
    tap("shops.done");
    ASSERT_EQ(game().label(), "LS");
    shopWith(1);
    EXPECT_EQ(data().MONEY, 1000);
    EXPECT_EQ(data().charSelected, 1);
}

TEST_F(Timeline, TheShopChoiceShowsOnlyTheBagsOfThisGirlsPurchases) {
    shopWith(2);
    for (int bag = 1; bag <= 6; ++bag)
        EXPECT_FALSE(shown(at("shops.char_mc.bag_" + std::to_string(bag))));
    enterMall(1);
    buy("neck_2");
    tap("mall.back"); // hidden until the first page turn: lands on nothing
    EXPECT_EQ(game().frame(), 8);
    // Entering the shop by its label stands in for the back button, which cannot be pressed yet.
    game().gotoAndStop("shop");
    EXPECT_TRUE(shown(at("shops.char_mc.bag_3")));
    EXPECT_FALSE(shown(at("shops.char_mc.bag_1")));
    tap("shops.done");
    shopWith(1);
    EXPECT_FALSE(shown(at("shops.char_mc.bag_3"))) << "girl 2's bag is not girl 1's";
}

TEST_F(Timeline, DoneLeadsBackToTheChoiceUntilBothGirlsAreDoneAndAReplayKeepsEverything) {
    shopWith(1);
    tap("shops.done");
    EXPECT_EQ(game().label(), "LS");
    // Finishing the first girl again must not count as finishing the second, so the choice comes
    // back once more.
    shopWith(1);
    tap("shops.done");
    EXPECT_EQ(game().label(), "LS") << "the same girl twice";
    shopWith(2);
    enterMall(2);
    buy("dress_3");
    game().gotoAndStop("shop");
    tap("shops.done");
    ASSERT_EQ(game().label(), "END");
    EXPECT_DOUBLE_EQ(game().y(), 30);
    EXPECT_FALSE(shown(at("char_mc.char_1")));
    EXPECT_FALSE(shown(at("char2_mc.char_2")));
    EXPECT_EQ(clipAt("char2_mc.dress_holder").frame(), 3);
    // Buying a dress also marks the top as covered. The first girl bought nothing, so her dress
    // holder stays bare.
    EXPECT_EQ(clipAt("char2_mc.top_holder").frame(), coveredFrame);
    EXPECT_EQ(clipAt("char_mc.dress_holder").frame(), bareFrame);

    tap("next");
    EXPECT_EQ(game().label(), "TS");
    EXPECT_DOUBLE_EQ(game().y(), 30);
    // Both girls are still marked as done, so finishing just one of them now leads straight to the
    // end screen.
    shopWith(1);
    EXPECT_DOUBLE_EQ(game().y(), 45);
    tap("shops.done");
    EXPECT_EQ(game().label(), "END") << "both girls stay done";
    EXPECT_EQ(clipAt("char2_mc.dress_holder").frame(), 3);
}

TEST_F(Timeline, AnItemOnlyTriedOnIsNotShownAfterwards) {
    shopWith(1);
    enterMall(1);
    tap("mall.move_mc.hat_5");
    EXPECT_EQ(clipAt("mall.char_mc.hat_holder").frame(), 5);
    // Turning the page brings out the back button. The first press on it returns to the first page
    // and the second leaves for the shop.
    tap("mall.next");
    wait(1100);
    tap("mall.back");
    wait(1100);
    tap("mall.back");
    ASSERT_EQ(game().label(), "shop");
    EXPECT_EQ(clipAt("shops.char_mc.hat_holder").frame(), bareFrame);
}

} // namespace
} // namespace mall_dress_up::testing
