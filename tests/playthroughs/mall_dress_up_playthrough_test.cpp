#include "salon_player.h"

#include <gmock/gmock.h>

namespace puppet {
namespace {

using ::testing::HasSubstr;

/// Takes both girls shopping in both malls, as a child would, by pointer alone, looking at each screen.
class MallPlaythrough : public SalonPlayer {
protected:
    MallPlaythrough() : SalonPlayer(builtPackage(), "mall") {}

    void openTheMall() {
        ASSERT_NO_FATAL_FAILURE(openGame(3));
        ASSERT_EQ(label(), "TS");
    }
    void buy(const std::string& mall, const std::string& item) {
        ASSERT_NO_FATAL_FAILURE(tap(mall + ".move_mc." + item));
        ASSERT_NO_FATAL_FAILURE(tap(mall + ".buy_button"));
        say("wait 100");
    }
    void turn(const std::string& mall, const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(tap(mall + "." + button));
        say("wait 1100");
    }
    std::string money(const std::string& mall) {
        std::smatch found;
        const std::string text = say("get movie." + mall + ".money_text");
        return std::regex_search(text, found, std::regex(R"re("text": " \$ ([0-9]+)")re")) ? found[1].str() : "";
    }
    /// The money left, as tidy hands spend it: a clumsy double tap on buy buys twice.
    void expectMoney(const std::string& mall, const std::string& left) {
        if (tidy()) {
            EXPECT_EQ(money(mall), left);
        }
    }
    /// From a mall's first page, where `back` shows only after a page turn, back to the shop choice.
    void leave(const std::string& mall, int page) {
        if (page == 1) {
            ASSERT_NO_FATAL_FAILURE(turn(mall, "next"));
        }
        for (int back = page == 1 ? 2 : page; back > 0; --back) {
            ASSERT_NO_FATAL_FAILURE(turn(mall, "back"));
        }
        ASSERT_EQ(label(), "shop");
    }
};

TEST_P(MallPlaythrough,
       BothGirlsShopInBothMallsRunOutOfMoneyAreShownAtTheEndKeepItAllOnAReplayAndStartAfreshWhenReopened) {
    ASSERT_NO_FATAL_FAILURE(openTheMall());
    shot("title");
    ASSERT_NO_FATAL_FAILURE(tap("titleScreen.play_button"));
    ASSERT_EQ(label(), "LS");
    shot("choice");

    // The first girl: accessories on all three pages.
    ASSERT_NO_FATAL_FAILURE(tap("selectScreen.b_1"));
    ASSERT_EQ(label(), "shop");
    shot("shops");
    ASSERT_NO_FATAL_FAILURE(tap("shopScreen.mag_1"));
    shot("accessories");
    ASSERT_NO_FATAL_FAILURE(buy("mall1", "hair_2"));
    ASSERT_NO_FATAL_FAILURE(buy("mall1", "hat_3"));
    ASSERT_NO_FATAL_FAILURE(turn("mall1", "next"));
    ASSERT_NO_FATAL_FAILURE(buy("mall1", "umbrela_1"));
    ASSERT_NO_FATAL_FAILURE(buy("mall1", "neck_4"));
    shot("accessories-2");
    ASSERT_NO_FATAL_FAILURE(turn("mall1", "next"));
    EXPECT_FALSE(shown("mall1.next"));
    ASSERT_NO_FATAL_FAILURE(buy("mall1", "shoe_5"));
    shot("accessories-3");
    expectMoney("mall1", "730");
    ASSERT_NO_FATAL_FAILURE(leave("mall1", 3));

    // Clothes until the money runs out.
    ASSERT_NO_FATAL_FAILURE(tap("shopScreen.mag_2"));
    ASSERT_NO_FATAL_FAILURE(buy("mall2", "dress_1"));
    shot("clothes");
    ASSERT_NO_FATAL_FAILURE(turn("mall2", "next"));
    ASSERT_NO_FATAL_FAILURE(buy("mall2", "top_2"));
    ASSERT_NO_FATAL_FAILURE(turn("mall2", "next"));
    ASSERT_NO_FATAL_FAILURE(buy("mall2", "bottom_3"));
    ASSERT_NO_FATAL_FAILURE(tap("mall2.buy_button"));
    expectMoney("mall2", "130");
    ASSERT_NO_FATAL_FAILURE(tap("mall2.buy_button"));
    say("wait 400");
    shot("no-money");
    expectMoney("mall2", "130");
    say("wait 2600");
    ASSERT_NO_FATAL_FAILURE(leave("mall2", 3));
    shot("shops-bags");
    EXPECT_TRUE(shown("shopScreen.char_mc.bag_6") || !tidy());
    ASSERT_NO_FATAL_FAILURE(tap("shopScreen.done"));
    ASSERT_EQ(label(), "LS");

    // The second girl: one dress.
    ASSERT_NO_FATAL_FAILURE(tap("selectScreen.b_2"));
    ASSERT_NO_FATAL_FAILURE(tap("shopScreen.mag_2"));
    ASSERT_NO_FATAL_FAILURE(buy("mall2", "dress_4"));
    expectMoney("mall2", "800");
    ASSERT_NO_FATAL_FAILURE(leave("mall2", 1));
    ASSERT_NO_FATAL_FAILURE(tap("shopScreen.done"));
    ASSERT_EQ(label(), "END");
    say("wait 500");
    shot("end");
    if (tidy()) {
        EXPECT_EQ(frame("char_mc.hair2_holder"), 2);
        EXPECT_EQ(frame("char_mc.top_holder"), 2);
        EXPECT_EQ(frame("char_mc.bottom_holder"), 3);
        EXPECT_EQ(frame("char_mc.dress_holder"), 7);
        EXPECT_EQ(frame("char2_mc.dress_holder"), 4);
    }

    // A replay keeps both girls as they are, and both are done.
    ASSERT_NO_FATAL_FAILURE(tap("next"));
    ASSERT_EQ(label(), "TS");
    ASSERT_NO_FATAL_FAILURE(tap("titleScreen.play_button"));
    shot("choice-again");
    ASSERT_NO_FATAL_FAILURE(tap("selectScreen.b_1"));
    ASSERT_NO_FATAL_FAILURE(tap("shopScreen.done"));
    EXPECT_EQ(label(), "END");

    // Closed and opened again, the game starts afresh: nothing bought, nobody done.
    closeTheGame();
    say("wait 500");
    ASSERT_NO_FATAL_FAILURE(openTheMall());
    ASSERT_NO_FATAL_FAILURE(tap("titleScreen.play_button"));
    ASSERT_NO_FATAL_FAILURE(tap("selectScreen.b_1"));
    EXPECT_EQ(frame("shopScreen.char_mc.hair2_holder"), 7);
    EXPECT_FALSE(shown("shopScreen.char_mc.bag_6"));
    ASSERT_NO_FATAL_FAILURE(tap("shopScreen.done"));
    EXPECT_EQ(label(), "LS");
    EXPECT_THAT(say("log"), ::testing::Not(HasSubstr("fault")));
}

INSTANTIATE_TEST_SUITE_P(Screens, MallPlaythrough, handsAt({runtime::Size{800, 480}, runtime::Size{1920, 1080}}),
                         handsName);

} // namespace
} // namespace puppet
