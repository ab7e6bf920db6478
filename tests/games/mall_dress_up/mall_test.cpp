/*
 * Plays the two malls by taps and checks what trying on, buying, running out of money and turning
 * pages do. A tap on an item only changes the holders of the figure on screen, while the buy
 * button charges the purse and writes the outfit and the bags in Data. The tests therefore read
 * three things apart: holder frames for what is worn now, the outfit for what is recorded, and the
 * bags for what was carried out. Each visit has to go through the choice of a girl and then of a
 * mall, which the fixture does in one call.
 */
#include "mall_library.h"

#include "mall_dress_up/mall.h"

#include <gmock/gmock.h>

namespace mall_dress_up::testing {
namespace {

using ::testing::ElementsAre;

// Joins the taps into whole visits and gives short ways to read the screen and the record. The
// helpers look clips up by path at each call and keep nothing, so they follow the game when a test
// goes back to the start and enters a mall again.
class Malls : public MallGame {
protected:
    // Goes on from the title, so a test that opens a second mall must first send the game back to
    // LS.
    void open(int girl, int mall) {
        shopWith(girl);
        enterMall(mall);
    }
    // Works only while a mall is on screen, as the cast to a reference throws if the clip is of
    // another type.
    Mall& mall() { return dynamic_cast<Mall&>(at("mall")); }
    int holderFrame(const std::string& holder) { return clipAt("mall.char_mc." + holder).frame(); }
    // The girl's number is the index itself, with nothing subtracted, and at() throws for one out
    // of range.
    const OutfitState& outfit(int girl) { return data().dressupArray.at(static_cast<std::size_t>(girl)); }
    const std::array<int, bagCount>& bags(int girl) { return data().bagFrames.at(static_cast<std::size_t>(girl)); }
    std::string moneyText() { return at("mall.money_text").text(); }
    // Waits out the slide as well as pressing: the clip then rests exactly on its page, and the
    // buttons can be read in their settled state.
    void turnPage(const char* button) {
        tap(std::string("mall.") + button);
        wait(1050);
    }
};

// The same item lands in different holders by girl: girl 1 uses the second set and girl 2 the
// first. Hair also has an Under holder that must show the same frame, while an umbrella has a
// single holder.
TEST_F(Malls, HairdosAndUmbrellasGoOnTheBodySetThatTheGirlWears) {
    struct Case {
        int girl;
        std::string item;
        std::vector<std::string> holders;
        Slot slot;
        int frame;
    };
    for (const Case& each : {Case{2, "hair_3", {"hair1_holder", "hair1Under_holder"}, hairSet1, 3},
                             Case{1, "hair_3", {"hair2_holder", "hair2Under_holder"}, hairSet2, 3},
                             Case{1, "umbrela_2", {"umbrela2_holder"}, umbrellaSet2, 2},
                             Case{2, "umbrela_2", {"umbrela1_holder"}, umbrellaSet1, 2}}) {
        SCOPED_TRACE(each.item + " for girl " + std::to_string(each.girl));
        // Every round expects 950 after one purchase of 50 although Data is not reset here, so the
        // way from LS to the mall has to begin with a purse of 1000.
        game().gotoAndStop("LS");
        open(each.girl, 1);
        buy(each.item);
        for (const std::string& holder : each.holders) {
            EXPECT_EQ(holderFrame(holder), each.frame);
            EXPECT_TRUE(at("mall.char_mc." + holder).shown());
        }
        EXPECT_EQ(outfit(each.girl).at(each.slot), each.frame);
        EXPECT_EQ(data().MONEY, 950);
    }
    EXPECT_EQ(outfit(1).at(hairSet1), bareFrame) << "girl 1 never writes the other body set";
    EXPECT_EQ(outfit(2).at(umbrellaSet2), bareFrame);
}

// The hat is tried on but never bought, and the shoes are bought twice. The purse goes 1000, 930,
// 860.
TEST_F(Malls, BuyingChargesEachTimeAndRecordsOnlyTheItemLastTriedOn) {
    open(1, 1);
    EXPECT_FALSE(at("mall.buy_button").shown()) << "not before an item is tried on";
    tap("mall.move_mc.hat_5");
    buy("shoe_4");
    tap("mall.buy_button");
    EXPECT_EQ(data().MONEY, 1000 - 70 - 70);
    EXPECT_EQ(moneyText(), " $ 860");
    EXPECT_EQ(outfit(1).at(shoes), 4);
    EXPECT_EQ(outfit(1).at(hat), bareFrame);
    EXPECT_EQ(holderFrame("hat_holder"), 5) << "still worn until the page turns";
    // The shoes' bag is at index 2 and stays at 1 after two purchases: the entry is a frame to
    // show, not a count of what was bought.
    EXPECT_THAT(bags(1), ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(at("mall.buy_button").shown());
    EXPECT_EQ(clipAt("star_anim.#0").frame(), 2);
}

// The star shrinks to half in 350 ms, so it is gone well before the check at 850 ms. The heart
// takes 2000 ms: at 350 ms its scale is 1 - 0.175 = 0.825, and it is gone by 2150 ms. The
// tolerance of 0.05 leaves room for the steps between frames.
TEST_F(Malls, APurchaseThrowsAStarAndAHeartThatShrinkAwayAndGo) {
    open(1, 1);
    buy("shoe_4");
    // Held here, so that they can still be asked after they have gone.
    const auto star = at("star_anim.#0.#0").shared_from_this();
    const auto heart = at("star_anim.#1.#0").shared_from_this();
    wait(350);
    EXPECT_NEAR(star->scaleX(), 0.5, 0.05);
    EXPECT_DOUBLE_EQ(star->scaleY(), star->scaleX());
    EXPECT_NEAR(heart->scaleX(), 1 - 350.0 / 2000, 0.05);
    wait(500);
    EXPECT_EQ(star->parent(), nullptr) << "the star has gone";
    EXPECT_NE(heart->parent(), nullptr);
    wait(1300);
    EXPECT_EQ(heart->parent(), nullptr);
    EXPECT_EQ(clipAt("star_anim.#0").childCount(), 0U);
}

// The top bought second takes the dress off the record, so the bottom has nothing left to uncover.
// The bags at 4, 5 and 6 all stay, as replacing a dress does not undo its purchase.
TEST_F(Malls, ADressTopAndBottomBoughtInTurnLeaveTheTopAndBottomOn) {
    open(1, 2);
    buy("dress_3");
    buy("top_4");
    buy("bottom_5");
    EXPECT_EQ(data().MONEY, 550);
    EXPECT_THAT(bags(1), ElementsAre(0, 0, 0, 0, 1, 1, 1, 0, 0));
    EXPECT_EQ(outfit(1).at(top), 4);
    EXPECT_EQ(outfit(1).at(bottom), 5);
    EXPECT_EQ(outfit(1).at(dress), bareFrame);
    EXPECT_TRUE(at("mall.char_mc.bag_4").shown() == false) << "bags show as the clothes mall is entered";
}

// The layering of clothes, tried on and bought: what each holder shows afterwards, companions included.
TEST_F(Malls, ClothesLayerOverEachOtherWithTheirCompanions) {
    // One row of the table: what is bought first, what is then only tried on, the frames the
    // holders must show, and the outfit that must still be recorded.
    struct Case {
        std::string what;
        std::vector<std::string> bought;
        /// A page turn after buying dresses her as recorded, where a bought dress marks what it covers.
        bool turn;
        std::string tried;
        std::map<std::string, int> shows;
        OutfitState recorded;
    };
    // In the expected outfits 7 is the bare frame and 8 the covered one, with top, bottom and
    // dress at indexes 6, 7 and 8. After dress_3 is bought they read 8, 8, 3. On the holders
    // themselves covering shows as the last frame, 14, which is why an item numbered 14 cannot be
    // shown by that frame and falls to 1.
    const int last = holderFrames;
    const std::vector<Case> cases{
        {"a dress covers top and bottom, and their companions",
         {},
         false,
         "dress_3",
         {{"dress_holder", 3},
          {"dressUnder_holder", 3},
          {"top_holder", 14},
          {"bottom_holder", 14},
          {"bottomUnder_holder", 14}},
         {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
        {"a top over a bought dress brings the covered bottom back",
         {"dress_3"},
         false,
         "top_4",
         {{"top_holder", 4},
          {"dress_holder", last},
          {"dressUnder_holder", last},
          {"bottom_holder", 7},
          {"bottomUnder_holder", 7}},
         {7, 7, 7, 7, 7, 7, 8, 8, 3, 7}},
        {"a top over a dress bought before the page turned brings the bottom back from under it",
         {"dress_3"},
         true,
         "top_4",
         {{"top_holder", 4}, {"dress_holder", last}, {"bottom_holder", 7}, {"bottomUnder_holder", 7}},
         {7, 7, 7, 7, 7, 7, 8, 8, 3, 7}},
        {"a bottom over a dress bought before the page turned brings the top back from under it",
         {"dress_3"},
         true,
         "bottom_5",
         {{"bottom_holder", 5}, {"dressUnder_holder", last}, {"top_holder", 7}},
         {7, 7, 7, 7, 7, 7, 8, 8, 3, 7}},
        {"a bottom over a bought dress brings the covered top back",
         {"dress_3"},
         false,
         "bottom_5",
         {{"bottom_holder", 5}, {"bottomUnder_holder", 5}, {"dress_holder", last}, {"top_holder", 7}},
         {7, 7, 7, 7, 7, 7, 8, 8, 3, 7}},
        {"a dress bought over a top and bottom covers them",
         {"top_4", "bottom_5"},
         false,
         "dress_9",
         {{"dress_holder", 9}, {"top_holder", 14}, {"bottom_holder", 14}},
         {7, 7, 7, 7, 7, 7, 4, 5, 7, 7}},
        {"a top on the holder's last frame shows frame 1",
         {},
         false,
         "top_14",
         {{"top_holder", 1}, {"dress_holder", last}},
         {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Clears the purchases of the row before, so each row starts from an outfit of bare frames
        // and a full purse.
        data() = Data{};
        game().gotoAndStop("LS");
        open(1, 2);
        for (const std::string& item : each.bought)
            buy(item);
        // Going to the next page and back ends on the first page again, where the item to try on
        // can be pressed, but with the figure dressed anew from the record.
        if (each.turn) {
            turnPage("next");
            turnPage("back");
        }
        // Only a tap, with no purchase: top_4 over a bought dress_3 shows 4 on the top holder
        // while the record keeps 8, 8, 3.
        tap("mall.move_mc." + each.tried);
        for (const auto& [holder, frame] : each.shows)
            EXPECT_EQ(holderFrame(holder), frame) << holder;
        EXPECT_EQ(outfit(1), each.recorded);
    }
}

// Uncovering does not bring an earlier purchase back. The bottom goes from 5 to covered when the
// dress is bought, and then to bare, not to 5, when the top replaces the dress.
TEST_F(Malls, BuyingADressAfterATopAndBottomMarksThemCoveredAndATopAfterThatUncoversTheBottom) {
    open(2, 2);
    buy("top_4");
    buy("bottom_5");
    buy("dress_3");
    EXPECT_EQ(outfit(2).at(top), coveredFrame);
    EXPECT_EQ(outfit(2).at(bottom), coveredFrame);
    EXPECT_EQ(outfit(2).at(dress), 3);
    buy("top_4");
    EXPECT_EQ(outfit(2).at(dress), bareFrame);
    EXPECT_EQ(outfit(2).at(top), 4);
    EXPECT_EQ(outfit(2).at(bottom), bareFrame);
    EXPECT_EQ(holderFrame("bottom_holder"), bareFrame);
    EXPECT_EQ(holderFrame("bottomUnder_holder"), bareFrame);
}

// Four dresses and a top cost 900 together, which leaves 100, less than the bottom costs. The
// popup is full size by 350 ms, its cover is still up at 2300 ms and gone at 2400 ms, and 350 ms
// later the popup has shrunk to nothing.
TEST_F(Malls, WithoutEnoughMoneyAPopupGrowsStaysTwoSecondsAndShrinksAndNothingIsBought) {
    open(1, 2);
    for (int dress = 0; dress < 4; ++dress)
        buy("dress_3");
    buy("top_4");
    ASSERT_EQ(data().MONEY, 100);
    buy("bottom_5");
    auto& popup = at("mall.no_money");
    EXPECT_TRUE(at("mall.inv_mc").shown());
    wait(150);
    EXPECT_GT(popup.scaleX(), 0);
    wait(200);
    EXPECT_DOUBLE_EQ(popup.scaleX(), 1);
    EXPECT_DOUBLE_EQ(popup.scaleY(), 1);
    tap("mall.next");
    EXPECT_EQ(mall().shopPosition(), 1) << "the cover takes every press";
    wait(1950);
    EXPECT_TRUE(at("mall.inv_mc").shown());
    wait(100);
    EXPECT_FALSE(at("mall.inv_mc").shown());
    wait(350);
    EXPECT_DOUBLE_EQ(popup.scaleX(), 0);
    EXPECT_EQ(data().MONEY, 100);
    EXPECT_EQ(moneyText(), " $ 100");
    EXPECT_EQ(bags(1).at(6), 0);
    EXPECT_EQ(outfit(1).at(bottom), bareFrame);
}

// The first mall moves its items by 1000 to the right for each page, the second by 1000 to the
// left. The back button is hidden on arrival, but once a page has been turned it stays usable on
// page 1, where it leads out to the shop choice.
TEST_F(Malls, PagesSlideOppositeWaysAndBackLeavesOnlyAfterAPageTurn) {
    for (const auto& [which, step] : {std::pair{1, 1000.0}, std::pair{2, -1000.0}}) {
        SCOPED_TRACE(which);
        game().gotoAndStop("LS");
        open(1, which);
        const double start = at("mall.move_mc").x();
        EXPECT_FALSE(at("mall.back").shown());
        // Tries something on first, so that the buy button has a reason to show and the page turn
        // has something to hide.
        tap("mall.move_mc.#0");
        turnPage("next");
        EXPECT_DOUBLE_EQ(at("mall.move_mc").x(), start + step);
        EXPECT_FALSE(at("mall.buy_button").shown());
        EXPECT_TRUE(at("mall.back").shown());
        EXPECT_TRUE(at("mall.next").shown());
        turnPage("next");
        EXPECT_EQ(mall().shopPosition(), Mall::MAX_SHOPS);
        EXPECT_FALSE(at("mall.next").shown());
        turnPage("back");
        turnPage("back");
        EXPECT_DOUBLE_EQ(at("mall.move_mc").x(), start);
        EXPECT_EQ(mall().shopPosition(), 1);
        tap("mall.back");
        EXPECT_EQ(game().label(), "shop");
    }
}

// The press is aimed at where the item lies when tap is called, so it has to come after the slide
// has finished.
TEST_F(Malls, AnItemOnTheSecondPageIsPressedWhereTheSlideBringsIt) {
    open(1, 1);
    turnPage("next");
    tap("mall.move_mc.hat_6");
    EXPECT_EQ(holderFrame("hat_holder"), 6);
}

} // namespace
} // namespace mall_dress_up::testing
