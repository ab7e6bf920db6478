/*
 * Checks the Util functions that need no display tree: emptiness and lengths, array and map
 * chores, debug traces, random picks, time texts and sleeping. Random functions take their source
 * as an argument, so most tests hand in a fixed list of fractions and can name the exact result,
 * while one uses a real movie to show that the whole range comes up. The debug traces go to an
 * application that stores its lines. Time stamps and sleeps are checked by reading the clock on
 * both sides of the call.
 */
#include "game_engine/util/util.h"

#include "../runtime/stand.h"

#include <chrono>
#include <cmath>
#include <map>
#include <set>

using namespace game_engine;
using ::testing::ElementsAre;
using ::testing::Optional;
using ::testing::UnorderedElementsAre;

namespace {

/// Hands out the values given, over and over.
struct Draws {
    // Fractions from 0 up to but not including 1, as a random source gives them. The list must not
    // be empty, since its size is the divisor in random().
    std::vector<double> values;
    std::size_t next = 0;
    // The position runs on from call to call and wraps at the end, so each expectation depends on
    // how many draws went before it; tests set next to start from a known place.
    double random() { return values[next++ % values.size()]; }
};

TEST(UtilValues, OnlyTextsAndListsWithSomethingInThemAreNotEmpty) {
    const std::vector<int> none;
    const std::vector<int> zero{0};
    const std::map<std::string, int> dictionary{{"a", 1}};
    const std::string click = "Click";
    const std::string* missing = nullptr;
    EXPECT_TRUE(Util::isEmpty(std::string()));
    EXPECT_TRUE(Util::isEmpty(""));
    EXPECT_TRUE(Util::isEmpty(none));
    EXPECT_TRUE(Util::isEmpty(5)) << "a number has no length";
    EXPECT_TRUE(Util::isEmpty(0));
    EXPECT_TRUE(Util::isEmpty(std::nan("")));
    EXPECT_TRUE(Util::isEmpty(false));
    EXPECT_TRUE(Util::isEmpty(dictionary)) << "nor has a map";
    // A null pointer and an optional without a value count as empty, while a pointer to a text is
    // judged by the text it points to.
    EXPECT_TRUE(Util::isEmpty(missing));
    EXPECT_TRUE(Util::isEmpty(std::optional<std::string>()));
    EXPECT_FALSE(Util::isEmpty(click));
    EXPECT_FALSE(Util::isEmpty("Click"));
    EXPECT_FALSE(Util::isEmpty(&click));
    EXPECT_FALSE(Util::isEmpty(std::optional<std::string>("Click")));
    EXPECT_FALSE(Util::isEmpty(zero)) << "an array holding 0";
}

TEST(UtilValues, CollectionLengthsCountWhatAWalkVisits) {
    const std::map<std::string, int> object{{"a", 1}, {"b", 2}};
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(Util::getObjectColLength(std::vector<int>{4, 5, 6}), 3);
    EXPECT_EQ(Util::getObjectColLength(object), 2);
    // A missing collection gives -1, which keeps it apart from one that is there but holds
    // nothing.
    EXPECT_EQ(Util::getObjectColLength(none), -1);
    EXPECT_EQ(Util::getObjectColLength(std::optional<std::vector<int>>()), -1);
    EXPECT_TRUE(Util::dictionaryIsEmpty(std::map<int, int>()));
    EXPECT_FALSE(Util::dictionaryIsEmpty(object));
}

TEST(UtilValues, ArrayChores) {
    std::vector<int> a{3, 1};
    std::vector<int> b{1, 3};
    // Compares without regard to order by sorting both arguments, so callers lose their original
    // order. The lengths are compared first, which is why c below stays unsorted.
    EXPECT_TRUE(Util::compareArrays(a, b));
    EXPECT_THAT(a, ElementsAre(1, 3)) << "sorted in place";
    std::vector<int> c{2, 1, 4};
    std::vector<int> d{2, 1};
    EXPECT_FALSE(Util::compareArrays(c, d));
    EXPECT_THAT(c, ElementsAre(2, 1, 4)) << "unequal lengths change nothing";
    std::vector<int> e{5, 2};
    EXPECT_FALSE(Util::compareArrays(a, e));
    EXPECT_THAT(e, ElementsAre(2, 5)) << "sorted even when they differ";

    // The copy is grown and later overwritten and cleared, while a must keep its two elements.
    std::vector<int> copy = Util::copyArray(a);
    copy.push_back(9);
    EXPECT_THAT(a, ElementsAre(1, 3));
    EXPECT_TRUE(Util::isPresent(3, a));
    EXPECT_FALSE(Util::isPresent(9, a));
    EXPECT_TRUE(Util::isPresent("moon", std::vector<std::string>{"sun", "moon"}));
    EXPECT_EQ(Util::lastElemArray(copy), 9);
    EXPECT_EQ(Util::lastElemArray(std::vector<int>()), std::nullopt);
    Util::initArrayWithValue(copy, 7);
    EXPECT_THAT(copy, ElementsAre(7, 7, 7));
    Util::clearArray(copy);
    EXPECT_TRUE(copy.empty());
    // Both ends belong to the range; a start above the end gives an empty list.
    EXPECT_THAT(Util::getRangeInt(-1, 2), ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(Util::getRangeInt(3, 1), ElementsAre());
}

/// Writes down the debug output.
struct DebugLines : runtime::Application {
    std::vector<std::string> lines;
    // The view is copied into a string of its own, because the text behind it need not outlive the
    // call.
    void debug(std::string_view line) override { lines.emplace_back(line); }
};

TEST(UtilValues, TracesWriteOneLineAKeyAndStampTheirValues) {
    DebugLines out;
    // A map walks its keys in sorted order, which fixes the order of the lines.
    Util::traceObject(out, std::map<std::string, double>{{"alpha", 0.5}, {"count", 3}, {"none", std::nan("")}});
    EXPECT_THAT(out.lines, ElementsAre("alpha : 0.5", "count : 3", "none : NaN"));

    out.lines.clear();
    using std::chrono::system_clock;
    const auto millis = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    // The stamp cannot be known beforehand, so clock readings before and after the call enclose
    // it. Both ends are allowed, as all three may fall in the same millisecond.
    const auto before = millis();
    Util::traceTimeStamp(out, "tap", 2, 1.25, true);
    const auto after = millis();
    ASSERT_EQ(out.lines.size(), 1);
    const std::string& line = out.lines[0];
    // The stamp is everything up to the first space; the rest of the line is compared exactly.
    const auto stamp = std::stoll(line.substr(0, line.find(' ')));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(line.substr(line.find(' ')), " tap 2 1.25 true");
}

TEST(UtilValues, MapsMergeOverwritingAndTextLosesItsWhiteSpace) {
    std::map<std::string, int> target{{"a", 1}, {"b", 2}};
    Util::mergeObjects(target, std::map<std::string, int>{{"b", 5}, {"c", 6}});
    EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 5}, {"c", 6}}));
    EXPECT_EQ(Util::stripSpaces(" a b\tc\nd\r\n "), "abcd");
}

TEST(UtilRandom, WholeNumbersIncludeBothEnds) {
    // Five calls use three values, so the fourth starts over at 0. For 1 to 6 there are six equal
    // parts: 0.999999 falls in the last and gives 6, 0 gives 1. For -2 to 2, 0.5 of five numbers
    // is 2.5, cut to 2, and -2 + 2 is 0.
    Draws draws{{0, 0.999999, 0.5}};
    EXPECT_EQ(Util::randomRangeInt(draws, 4, 4), 4);
    EXPECT_EQ(Util::randomRangeInt(draws, 1, 6), 6);
    EXPECT_EQ(Util::randomRangeInt(draws, -2, 2), 0);
    EXPECT_EQ(Util::randomRangeInt(draws, 1, 6), 1);
    EXPECT_DOUBLE_EQ(Util::randomRange(draws, 10, 20), 19.99999);
}

TEST(UtilRandom, PicksComeFromTheHandedInSource) {
    Draws draws{{0.5, 0, 0.99}};
    const std::vector<char> letters{'a', 'b', 'c', 'd'};
    // 0.5 of four letters is index 2.
    EXPECT_EQ(Util::randomFromArray(draws, letters), 'c');
    EXPECT_EQ(Util::randomFromArray(draws, std::vector<char>()), std::nullopt);

    // From the pool 1, 2, 3 the draw 0.5 takes index 1, the 2. That leaves 1 and 3, where 0 takes
    // the 1, and 0.99 can then only take the 3.
    draws.next = 0;
    EXPECT_THAT(Util::getNDistinctRandomFromIntRange(draws, 1, 3, 3), Optional(ElementsAre(2, 1, 3)))
        << "the pool shrinks as it is drawn from";
    // Asking for more distinct numbers than the range holds gives no list at all, whereas asking
    // for none gives an empty one.
    EXPECT_EQ(Util::getNDistinctRandomFromIntRange(draws, 1, 3, 4), std::nullopt);
    EXPECT_THAT(Util::getNDistinctRandomFromIntRange(draws, 1, 3, 0), Optional(ElementsAre()));
    draws.next = 0;
    EXPECT_THAT(Util::getNDistinctRandomFromArray(draws, letters, 2), Optional(ElementsAre('c', 'a')));
    EXPECT_EQ(Util::getNDistinctRandomFromArray(draws, letters, 5), std::nullopt);

    std::vector<char> bag = letters;
    // Starts at 0.99, which is index 3 of four, the last letter; the pick is also removed from the
    // bag.
    draws.next = 2;
    EXPECT_EQ(Util::popRandomFromArray(draws, bag), 'd');
    EXPECT_THAT(bag, ElementsAre('a', 'b', 'c'));
    std::vector<char> empty;
    EXPECT_EQ(Util::popRandomFromArray(draws, empty), std::nullopt);
}

TEST(UtilRandom, AMovieSourceGivesEveryNumberOfTheRange) {
    runtime::testing::Stand stand{{{.className = "Main"}}};
    runtime::Movie& source = stand.movie();
    std::set<int> seen;
    // With even draws, the chance that one of four numbers stays unseen in 200 tries is far too
    // small to matter. The set keeps them sorted, so they can be compared in order.
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(Util::randomRangeInt(source, 0, 3));
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
    const auto all = Util::getNDistinctRandomFromIntRange(source, 1, 3, 3);
    ASSERT_TRUE(all);
    EXPECT_THAT(*all, UnorderedElementsAre(1, 2, 3));
}

TEST(UtilTime, TimeTextsCountSixtiethsAndWrapTheMinutes) {
    struct Case {
        double milliseconds;
        const char *seconds, *minutes, *all;
    };
    // The last field counts sixtieths of a second, rounded down: 61500 ms is 1 minute, 1 second
    // and 500 ms, which is 30 sixtieths, and 999 ms is 59.94, shown as 59. Minutes have two digits
    // and start over at 100, so 100 * 60000 reads as zero.
    const Case cases[] = {
        {61500, "01:30", "01:01", "01:01:30"},
        {999, "00:59", "00:00", "00:00:59"},
        {0, "00:00", "00:00", "00:00:00"},
        {100 * 60000, "00:00", "00:00", "00:00:00"},
        {99 * 60000 + 59999, "59:59", "99:59", "99:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::timeToString(c.milliseconds), c.seconds) << c.milliseconds;
        EXPECT_EQ(Util::timeToString2(c.milliseconds), c.minutes) << c.milliseconds;
        EXPECT_EQ(Util::timeToString3(c.milliseconds), c.all) << c.milliseconds;
    }
}

TEST(UtilTime, SleepHoldsTheThreadForItsTime) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    Util::sleep(0);
    // A negative time must return at once like zero, and the bound below covers both calls
    // together.
    Util::sleep(-5);
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(5));
    Util::sleep(30);
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(30));
}

} // namespace
