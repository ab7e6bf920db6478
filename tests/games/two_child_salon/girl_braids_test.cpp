/*
 * Plays the girl's braiding screen from the choice of a picture to the closing banner and checks
 * what the player sees on the way. The fixture goes straight to the screen and waits before the
 * first press; a test then picks and confirms a design, traces guides for as long as they are
 * offered, and puts the accessories on. Progress is read from the cursor's frame: 39 while a
 * strand can be traced, 1 once the hand is empty again.
 */
#include "salon_library.h"

#include <gmock/gmock.h>

namespace two_child_salon::testing {
namespace {

using ::testing::ElementsAreArray;

class GirlBraids : public Salon {
protected:
    GirlBraids() {
        stand.shell().go("level3");
        stand.wait(1700);
    }
    void chooseAndConfirm(int design) {
        tap("hairMd" + std::to_string(design));
        stand.wait(1000);
        tap("okbtn1");
    }
    // Gives the next guide up to 1000 ms to come. False is the normal end of the strokes, so a
    // loop on it stops by itself after the last strand.
    bool offered() {
        return waitFor([&] { return cursor() == 39; }, 1000);
    }
    bool partingShown() { return shown("modelW.hss") && shown("mirror.exxr"); }
};

// One row of the table. The guides are frames of dragarr3, which the designs share out: 7 to 9, 2
// to 6 and 10 to 13, one frame a stroke. Strands stand in the order they appear, which need not be
// that of their numbers.
struct Design {
    int number;
    std::vector<int> guides;
    std::vector<std::string> strands;
    /// How many of its strokes leave the parting in view.
    std::size_t beforeParting;
};

class EachDesign : public GirlBraids, public ::testing::WithParamInterface<Design> {};

TEST_P(EachDesign, IsTracedStrandByStrandAndCoversThePartingAtItsTurn) {
    const Design& design = GetParam();
    chooseAndConfirm(design.number);
    std::vector<int> guides;
    for (std::size_t stroke = 0; offered(); ++stroke) {
        // Read before the trace, since afterwards the frame need no longer be this stroke's.
        guides.push_back(frameOf("dragarr3"));
        trace("dragarr3");
        ASSERT_EQ(cursor(), 1) << "stroke " << stroke;
        // A surplus stroke ends the test here, before at() would throw.
        ASSERT_LT(stroke, design.strands.size());
        EXPECT_TRUE(shown(design.strands.at(stroke)));
        // With a count of 1, stroke 0 leaves the parting in view and stroke 1 covers it; with 0
        // the first stroke already does.
        EXPECT_EQ(partingShown(), stroke < design.beforeParting) << "stroke " << stroke;
    }
    EXPECT_THAT(guides, ElementsAreArray(design.guides));
    for (int other = 1; other <= 3; ++other)
        EXPECT_EQ(shown("design" + std::to_string(other)), other == design.number);
    EXPECT_TRUE(waitFor([&] { return frameOf("drmMc2") == 2; })) << "the accessories come after a bubble";
}

INSTANTIATE_TEST_SUITE_P(GirlBraids, EachDesign,
                         ::testing::Values(Design{1, {7, 8, 9}, {"dy1", "dy3", "dy2"}, 1},
                                           Design{2, {2, 3, 4, 5, 6}, {"ku1", "ku2", "ku3", "ku4", "ku5"}, 0},
                                           Design{3, {10, 11, 12, 13}, {"vf1", "vf3", "vf2", "vf4"}, 1}));

TEST_F(GirlBraids, ALaterPictureMovesTheChoiceUntilOkAndNoneAfterIt) {
    EXPECT_FALSE(shown("okbtn1"));
    tap("hairMd1");
    EXPECT_TRUE(shown("okbtn1"));
    stand.wait(1000);
    tap("hairMd2");
    EXPECT_EQ(frameOf("hairMd1"), 1);
    EXPECT_EQ(frameOf("hairMd2"), 2);
    tap("okbtn1");
    stand.wait(200);
    tap("hairMd3");
    tap("hairMd1");
    EXPECT_EQ(frameOf("hairMd2"), 2) << "the pictures on their way out take no presses";
    EXPECT_EQ(frameOf("hairMd3"), 1);
    ASSERT_TRUE(offered());
    // Frame 2 is the first guide of design 2, so the confirmed choice is the one being played.
    EXPECT_EQ(frameOf("dragarr3"), 2);
    EXPECT_TRUE(shown("design2"));
    EXPECT_FALSE(shown("design1"));
    EXPECT_FALSE(shown("design3"));
}

TEST_F(GirlBraids, TheAccessoriesGoOnInTheirOrderToTheirCrossedPlacesAndThePanelLeavesWithTheLast) {
    chooseAndConfirm(1);
    while (offered())
        trace("dragarr3");
    const std::vector<std::pair<std::string, std::string>> accessories{
        {"io1", "dew1"}, {"io2", "dew3"}, {"io3", "dew2"}, {"io4", "dew4"}};
    for (const auto& [icon, place] : accessories) {
        ASSERT_TRUE(waitFor([&] { return frameOf(icon) == 2; })) << icon;
        pick(icon);
        EXPECT_EQ(frameOf(place), 2);
        if (icon == "io2") {
            dropOn("dew2");
            EXPECT_EQ(cursor(), 48) << "the second accessory goes on the third place";
        }
        if (icon == "io4") {
            // Checked with io4 still in hand, so the panel's move cannot be a result of the drop.
            stand.wait(1000);
            EXPECT_NEAR(stand.part("iconK").x(), 1200, 0.5) << "the panel leaves before the last one is on";
        }
        dropOn(place);
        EXPECT_EQ(cursor(), 1) << icon;
        EXPECT_EQ(frameOf(place), 1);
    }
    ASSERT_TRUE(waitFor([&] { return shown("finaltext2"); }));
}

} // namespace
} // namespace two_child_salon::testing
