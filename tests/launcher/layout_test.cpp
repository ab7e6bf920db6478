/*
 * Checks the layout functions alone, by comparing the poses they return with worked numbers for
 * given screen sizes. Poses carry a scale rather than a size, so the tests multiply by the
 * drawing's size or map points through the pose's matrix to get back to screen pixels.
 */
#include "launcher/layout.h"

#include <gtest/gtest.h>

namespace launcher {
namespace {

using runtime::Size;

struct IconBox {
    double x, y, width, height;
};

// Undoes the scaling: an icon's size on screen is its scale times the side of the square icon
// picture.
IconBox boxOf(const runtime::Pose& pose) {
    return {pose.x, pose.y, pose.scaleX * iconPictureSize, pose.scaleY * iconPictureSize};
}

void expectBoxes(const std::vector<runtime::Pose>& icons, const std::vector<IconBox>& expected) {
    // Ends this helper on a wrong count, before the loop could index past the shorter list.
    ASSERT_EQ(icons.size(), expected.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE("icon " + std::to_string(i + 1));
        const IconBox got = boxOf(icons[i]);
        // The expected numbers are written to four decimals at most, so 42.6667 can only match
        // within a tolerance.
        EXPECT_NEAR(got.x, expected[i].x, 0.001);
        EXPECT_NEAR(got.y, expected[i].y, 0.001);
        EXPECT_NEAR(got.width, expected[i].width, 0.001);
        EXPECT_NEAR(got.height, expected[i].height, 0.001);
    }
}

TEST(IconGrid, FourIconsStandInTwoRowsTheFirstAtWholePixels) {
    struct Case {
        Size screen;
        std::vector<IconBox> icons;
    };
    // Both rows start from the same columns, but the upper one drops its fractions: at 1280 wide,
    // 42.6667 becomes 42 and the second icon stands at 660 instead of 661.3333. The lower row
    // keeps them.
    const std::vector<Case> cases = {
        {{1280, 720},
         {{42, 180, 608, 237.6}, {660, 180, 608, 237.6}, {42.6667, 439.2, 608, 237.6}, {661.3333, 439.2, 608, 237.6}}},
        {{800, 480},
         {{26, 120, 380, 158.4}, {412, 120, 380, 158.4}, {26.6667, 292.8, 380, 158.4}, {413.3333, 292.8, 380, 158.4}}},
        {{1024, 600},
         {{34, 150, 486.4, 198}, {528, 150, 486.4, 198}, {34.1333, 366, 486.4, 198}, {529.0667, 366, 486.4, 198}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        expectBoxes(iconGrid(4, c.screen), c.icons);
    }
}

TEST(IconGrid, OtherCountsTakeTheOneRowOrOddLayout) {
    struct Case {
        std::size_t count;
        std::vector<IconBox> icons;
    };
    // One or two icons share a single row of height 475.2, which is 0.66 of 720 and twice the
    // 237.6 of a row when there are two. Three icons stand two above one, and five stand three
    // above two.
    const std::vector<Case> cases = {
        {0, {}},
        // One icon is shifted left by 0.08 of the width from its cursor at a tenth.
        {1, {{25.6, 180, 1216, 475.2}}},
        {2, {{21.3333, 180, 608, 475.2}, {639.3333, 180, 608, 475.2}}},
        {3, {{64, 180, 576, 237.6}, {682, 180, 576, 237.6}, {352, 439.2, 608, 237.6}}},
        {5,
         {{42, 180, 384, 237.6},
          {458, 180, 384, 237.6},
          {874, 180, 384, 237.6},
          {234.6667, 439.2, 405.3333, 237.6},
          {661.3333, 439.2, 405.3333, 237.6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " icons");
        expectBoxes(iconGrid(c.count, {1280, 720}), c.icons);
    }
}

TEST(MenuLayout, ButtonsAreSquaresInTheirCornersWhateverTheirDrawing) {
    // The 50 by 30 drawing needs unequal scales, 1.44 and 2.4, to become a square of 72, a tenth
    // of the height. Its corner is then 1280 - 72 = 1208 and 720 - 72 = 648.
    const runtime::Pose exit = exitButtonPose({1280, 720}, 50, 30);
    EXPECT_DOUBLE_EQ(exit.scaleX * 50, 72);
    EXPECT_DOUBLE_EQ(exit.scaleY * 30, 72);
    EXPECT_DOUBLE_EQ(exit.x, 1208);
    EXPECT_DOUBLE_EQ(exit.y, 648);

    // This square's side is 0.11 of the height, 79.2, and it sits in the bottom left corner.
    const runtime::Pose close = closeButtonPose({1280, 720}, 40, 64);
    EXPECT_NEAR(close.scaleX * 40, 79.2, 1e-9);
    EXPECT_NEAR(close.scaleY * 64, 79.2, 1e-9);
    EXPECT_DOUBLE_EQ(close.x, 0);
    EXPECT_NEAR(close.y, 640.8, 1e-9);
}

TEST(MenuLayout, BackgroundFillsTheScreenUnderTheBanner) {
    const runtime::Matrix toScreen = backgroundPose({1280, 720}).matrix();
    EXPECT_EQ(toScreen.map(runtime::Rect{0, 0, backgroundWidth, backgroundHeight}), (runtime::Rect{0, 70, 1280, 650}));
}

TEST(GameArea, MapsMovieUnitsUnderTheBannerBand) {
    const runtime::Matrix toScreen = gameAreaPose({1280, 720}).matrix();
    EXPECT_EQ(toScreen.map(runtime::Point{0, 0}), (runtime::Point{0, 70}));
    // The axes scale separately: 1280 / 800 = 1.6 across and 650 / 600 down, so a movie is
    // stretched to fill the area.
    EXPECT_EQ(toScreen.map(runtime::Point{800, 600}), (runtime::Point{1280, 720}));

    // A movie that moves itself 125 units down with its height scaled by 0.9 has its corner at 70 + 125 * 650 / 600.
    const runtime::Pose salonFit{.y = 125, .scaleY = 0.9};
    const runtime::Point corner = salonFit.matrix().then(toScreen).map(runtime::Point{0, 0});
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_NEAR(corner.y, 205.4167, 1e-4);
    // The movie's own pose applies first: y 100 becomes 100 * 0.9 + 125 = 215, and the area then
    // puts it at 70 + 215 * 650 / 600, about 302.92.
    EXPECT_NEAR(salonFit.matrix().then(toScreen).map(runtime::Point{400, 100}).y, 70 + (125 + 90) * 650.0 / 600, 1e-9);
}

} // namespace
} // namespace launcher
