/*
 * Drives the accessories level by pointer: a category is opened from the bar, an item is carried
 * from the panel, and letting go over the hair puts it into that category's slot. Results are read
 * from clip frames, where a slot on frame 7 is bare and frames 1 to 6 show the item of that
 * number. The panel and the bar move or zoom when used, so the helpers wait before the next press.
 */
#include "braiding_library.h"

#include "one_child_salon/accessories.h"

#include <gmock/gmock.h>

namespace one_child_salon::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

class Accessories : public LaterLevels {
protected:
    /// The hair, the category bar and the finish button are in.
    Accessories() {
        // The style has to be in the state before the level is entered, because the hair takes its
        // frame from it there.
        state().hairNum = 3;
        enter("level3", 600 + 1200 + 800);
    }

    /// Opens the category from the bar, turning its page if need be.
    void open(int category) {
        // Three categories share a page of the bar: category 3 is on page 1 and category 4 on page
        // 2.
        const int page = category <= 3 ? 1 : 2;
        // The buttons of a page zoom in as it is shown.
        if (frameOf("iconsMc") != page) {
            // a1_1 turns to the second page and a1_2 back to the first.
            tap(page == 2 ? "a1_1" : "a1_2");
            stand.wait(800);
        }
        tap("btn" + std::to_string(category));
        stand.wait(800);
    }
    /// Presses the item in the panel, turning to its page, and lets go over the part.
    void carry(int item, std::string_view to) {
        // Items 4 to 6 may be on the second page or on a page of six. Only a missing part calls
        // for the arrow, so in category 5 item 6 is picked up without a turn.
        if (item > 3 && stand.shell().findPart("itemsMc.aa" + std::to_string(item)) == nullptr) {
            tap("a2_1");
            stand.wait(800);
        }
        moveTo("itemsMc.aa" + std::to_string(item));
        press();
        // The item takes the pointer's place while it is carried.
        EXPECT_FALSE(stand.player().pointerShown());
        moveTo(to);
        release();
    }
    // The frames of the six slots, in the order of the categories.
    std::vector<int> slots() {
        std::vector<int> frames;
        for (int slot = 1; slot <= 6; ++slot)
            frames.push_back(frameOf("hairMc.opt" + std::to_string(slot)));
        return frames;
    }
    bool arrowsShown() { return shown("a2_1") && shown("a2_2"); }
};

TEST_F(Accessories, ShowsTheBraidAsItWasFinishedWithBareSlots) {
    EXPECT_EQ(frameOf("hairMc.hair1"), 3);
    EXPECT_EQ(frameOf("hairMc.hair2"), 20);
    EXPECT_THAT(slots(), Each(7));
}

TEST_F(Accessories, EachCategoryOpensOnItsFirstPageWithArrowsOnlyWhenItHasTwoAndAgainAfterTheSame) {
    // Category, its first page, and whether it has a second.
    const std::vector<std::tuple<int, int, bool>> categories{{1, 1, true}, {2, 3, true},  {3, 5, false},
                                                             {4, 6, true}, {5, 8, false}, {6, 9, false}};
    for (const auto& [category, first, paged] : categories) {
        // The second pass presses the button of the category that is already open, which must
        // leave the panel in and on its first page.
        for (int time = 1; time <= 2; ++time) {
            open(category);
            EXPECT_EQ(frameOf("itemsMc"), first) << category;
            EXPECT_NEAR(stand.part("itemsMc").x(), 66, 0.5) << category;
            EXPECT_EQ(arrowsShown(), paged) << "category " << category << ", pressed " << time << " times";
        }
    }
    // Category 2 has frames 3 and 4. On the last one the forward arrow no longer takes presses,
    // and on the first one the backward arrow does not.
    open(2);
    tap("a2_1");
    EXPECT_EQ(frameOf("itemsMc"), 4);
    EXPECT_FALSE(stand.part("a2_1").pointerEnabled());
    open(2);
    EXPECT_EQ(frameOf("itemsMc"), 3) << "the category's button turns back to its first page";
    EXPECT_TRUE(stand.part("a2_1").pointerEnabled());
    EXPECT_FALSE(stand.part("a2_2").pointerEnabled());
}

TEST_F(Accessories, AnItemOnTheHairFillsItsCategorysSlotAndOneLetGoElsewhereIsGone) {
    open(2);
    carry(5, "hairMc.hitMc");
    EXPECT_EQ(cursor(), 1);
    EXPECT_THAT(slots(), ElementsAre(7, 5, 7, 7, 7, 7));
    open(6);
    moveTo("itemsMc.aa6");
    press();
    // The cursor is 98 during the carry and returns to 1 after the release, whether or not the
    // item landed on the hair.
    EXPECT_EQ(cursor(), 98);
    moveTo("hairMc.hitMc");
    release();
    open(2);
    carry(1, "hairMc.hitMc");
    EXPECT_THAT(slots(), ElementsAre(7, 1, 7, 7, 7, 6)) << "a second item of a category takes the first one's place";
    carry(2, "closeBut");
    EXPECT_EQ(cursor(), 1);
    EXPECT_TRUE(stand.player().pointerShown());
    EXPECT_THAT(slots(), ElementsAre(7, 1, 7, 7, 7, 6));
    // Category 2 is in view, so slot 2 goes back to 7 while slot 6 keeps its item.
    tap("clearBut1");
    EXPECT_THAT(slots(), ElementsAre(7, 7, 7, 7, 7, 6)) << "the clear button empties the slot in view alone";
}

TEST_F(Accessories, TheFinishButtonKeepsTheSlotsForTheFinalPage) {
    open(4);
    carry(6, "hairMc.hitMc");
    tap("closeBut");
    stand.wait(800);
    // The closed panel is back at the x of -100 where its screen places it, against 66 when open.
    EXPECT_NEAR(stand.part("itemsMc").x(), -100, 0.5);
    tap("showBtn");
    EXPECT_EQ(stand.shell().label(), "level4");
    // Item 6 of category 4 ends up as the fourth entry, and the bare slots are kept as 7.
    EXPECT_THAT(state().chNum, ElementsAre(7, 7, 7, 6, 7, 7));
}

} // namespace
} // namespace one_child_salon::testing
