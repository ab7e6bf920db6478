/*
 * Checks the number helpers of Util: angles in degrees, sign and clamp, easing curves, and evenly
 * spaced values. They work on plain numbers, so no display tree or player is set up. Angles are
 * allowed to leave the range 0 to 360, because staying close to the current angle matters more
 * than a tidy value.
 */
#include "game_engine/util/util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace game_engine;
using ::testing::ElementsAre;
using ::testing::Optional;

namespace {

TEST(UtilAngles, TheBetterTargetLiesWithin180OfTheCurrentAngle) {
    struct Case {
        double current, target, better;
    };
    // 350 toward 10 gives 370, the same direction only 20 degrees away instead of 340. At exactly
    // 180 either way is as short: 90 toward -90 keeps the target, and 0 toward 540 gives 180.
    const Case cases[] = {
        {350, 10, 370},   {10, 350, -10},    {-170, 170, -190}, {90, -90, -90}, {0, 540, 180},       {720, 30, 750},
        {350, -350, 370}, {-350, 350, -370}, {5, 5, 5},         {0, -720, 0},   {1080, -1070, 1090},
    };
    for (const Case& c : cases) {
        const double better = Util::findBetterAngleTarget(c.current, c.target);
        EXPECT_DOUBLE_EQ(better, c.better) << c.current << " toward " << c.target;
        EXPECT_LE(std::abs(better - c.current), 180) << c.current << " toward " << c.target;
        // A remainder of 0 means that result and target differ by whole turns and so point the
        // same way.
        EXPECT_DOUBLE_EQ(std::fmod(better - c.target, 360), 0) << c.current << " toward " << c.target;
    }
}

TEST(UtilAngles, AnIncrementStopsAtTheTargetAndStaysOutOfRange) {
    // The step follows the better target, here 370: 5 leads to 355, and 50 would overshoot and
    // stops at 370. In the third case the better target is -10, so the positive step is taken
    // downwards.
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(350, 10, 5), 355);
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(350, 10, 50), 370);
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(10, 350, 50), -10);
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(5, 5, 3), 5);
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(350, -350, 5), 355);
}

TEST(UtilNumbers, SignAndClamp) {
    EXPECT_EQ(Util::sign(-0.5), -1);
    EXPECT_EQ(Util::sign(0), 0);
    // NaN is neither above nor below zero, so both comparisons fail and 0 is left.
    EXPECT_EQ(Util::sign(std::nan("")), 0);
    EXPECT_EQ(Util::sign(3), 1);
    // With the bounds reversed, 5 lies below the low bound of 10, and that decides before the high
    // bound is looked at.
    EXPECT_EQ(Util::clamp(5, 10, 0), 10) << "the low bound is tested first";
    EXPECT_EQ(Util::clamp(-1, 0, 10), 0);
    EXPECT_EQ(Util::clamp(11, 0, 10), 10);
    EXPECT_EQ(Util::clamp(4, 0, 10), 4);
    EXPECT_DOUBLE_EQ(Util::clamp(0.5, 0, 1), 0.5);
}

TEST(UtilEasing, EachCurveRunsFromItsStartToItsEnd) {
    using Curve = double (*)(double, double, double, double);
    // The arguments are time, start, change and duration. The third is not the end value: starting
    // at 10 with a change of 30, the curves end at 40.
    for (const Curve curve : {&Util::linearEase, &Util::sinEaseIn, &Util::sinEaseOut, &Util::sinEaseInOut}) {
        EXPECT_NEAR(curve(0, 10, 30, 4), 10, 1e-12);
        EXPECT_NEAR(curve(4, 10, 30, 4), 40, 1e-12);
    }
    EXPECT_DOUBLE_EQ(Util::linearEase(1, 10, 30, 4), 17.5);
    EXPECT_LT(Util::sinEaseIn(1, 0, 1, 4), 0.25) << "starts slowly";
    EXPECT_GT(Util::sinEaseOut(1, 0, 1, 4), 0.25) << "ends slowly";
    EXPECT_NEAR(Util::sinEaseInOut(2, 0, 1, 4), 0.5, 1e-12);
    EXPECT_NEAR(Util::D2R * Util::R2D, 1, 1e-15);
    EXPECT_DOUBLE_EQ(Util::PI2, 2 * std::numbers::pi);
}

TEST(UtilEasing, EquidistantValuesEndExactlyOnTheLast) {
    EXPECT_THAT(Util::getEquidistantValues(0, 10, 3), Optional(ElementsAre(0, 5, 10)));
    // An end below the start gives no list at all, which differs from the empty list for a count
    // of 0. A count of 1 gives just the start, as there is no gap to divide.
    EXPECT_EQ(Util::getEquidistantValues(10, 0, 3), std::nullopt);
    EXPECT_THAT(Util::getEquidistantValues(0, 10, 0), Optional(ElementsAre()));
    EXPECT_THAT(Util::getEquidistantValues(0, 10, 1), Optional(ElementsAre(0)));
    // In doubles 0.1 * 3 is slightly more than 0.3, so the last value has to be the given end
    // itself; the comparison is exact for that reason.
    const auto tenths = Util::getEquidistantValues(0, 0.3, 4);
    ASSERT_TRUE(tenths);
    EXPECT_EQ(tenths->back(), 0.3) << "not 0.1 * 3";
}

} // namespace
