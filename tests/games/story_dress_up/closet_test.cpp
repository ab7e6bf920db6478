/*
 * Checks the closet at three depths: the outfit rules as plain data, the random draws with
 * scripted reals, and the whole movie driven by pointer presses and elapsed time. An outfit is
 * nine numbers, and on the movie each number is also the frame its clip on the doll shows, so
 * tests read either the array or the frames. The Closet fixture enters from the level select with
 * level 2, and its presses count only after the opening line has passed. The Ending fixture enters
 * from the same frame with level 3, after filling in the outfit and the prince.
 */
#include "story_stand.h"

#include "story_dress_up/nature/random_number.h"
#include "story_dress_up/outfit.h"

#include <gmock/gmock.h>

#include <random>

namespace story_dress_up {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The closet's rules, press by press, from the outfit she comes in with.
TEST(OutfitRules, EachPressPutsOnTakesOffOrExchangesAndKeepsHerInADressOrATopWithBottoms) {
    struct Press {
        Page page;
        int item;
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        // Slots run dress, top, bottoms, over, hair, bag, necklace, earring, head. A dress of 10
        // means no dress and an accessory of 10 means none, while 1 stands for no top, no bottoms
        // or no over, and for her own dress and hair.
        OutfitState after;
    };
    // In the third case dress 4 gives way to bottoms 6: the dress slot goes to 10, the bottoms to
    // 6, and the empty top slot is filled with 2, the first top. In the last, five presses leave
    // four accessories, because 7 and 9 share the head slot and the later one stays.
    const Case cases[] = {
        {"a top over her dress brings the first bottoms", {{Page::tops, 5}}, {10, 5, 2, 1, 1, 10, 10, 10, 10}},
        {"another top changes the top alone",
         {{Page::tops, 5}, {Page::bottoms, 7}, {Page::tops, 3}},
         {10, 3, 7, 1, 1, 10, 10, 10, 10}},
        {"bottoms over a dress bring the first top",
         {{Page::dresses, 4}, {Page::bottoms, 6}},
         {10, 2, 6, 1, 1, 10, 10, 10, 10}},
        {"the worn top takes her back to her dress",
         {{Page::tops, 5}, {Page::tops, 5}},
         {1, 1, 1, 1, 1, 10, 10, 10, 10}},
        {"the worn bottoms too", {{Page::bottoms, 8}, {Page::bottoms, 8}}, {1, 1, 1, 1, 1, 10, 10, 10, 10}},
        {"and the worn dress", {{Page::dresses, 9}, {Page::dresses, 9}}, {1, 1, 1, 1, 1, 10, 10, 10, 10}},
        {"a dress takes the place of a top and bottoms",
         {{Page::tops, 4}, {Page::dresses, 2}},
         {2, 1, 1, 1, 1, 10, 10, 10, 10}},
        {"overs and hair come off when pressed again",
         {{Page::overs, 3}, {Page::hair, 6}, {Page::overs, 3}},
         {1, 1, 1, 1, 6, 10, 10, 10, 10}},
        {"the bag and the basket exclude each other",
         {{Page::accessories, 3}, {Page::accessories, 4}},
         {1, 1, 1, 1, 1, 4, 10, 10, 10}},
        {"and the basket comes off",
         {{Page::accessories, 3}, {Page::accessories, 4}, {Page::accessories, 4}},
         {1, 1, 1, 1, 1, 10, 10, 10, 10}},
        {"four accessories at once",
         {{Page::accessories, 3},
          {Page::accessories, 2},
          {Page::accessories, 6},
          {Page::accessories, 7},
          {Page::accessories, 9}},
         {1, 1, 1, 1, 1, 3, 2, 6, 9}},
    };
    for (const Case& test : cases) {
        // A fresh copy for each case keeps the cases independent of their order.
        OutfitState outfit = startingOutfit;
        for (const Press& press : test.presses)
            pressItem(outfit, press.page, press.item);
        EXPECT_EQ(outfit, test.after) << test.what;
    }
}

TEST(OutfitRules, NoRunOfPressesLeavesHerInHalfAnOutfit) {
    // A fixed seed repeats the same run on a given standard library, so a reported press number
    // can be reached again.
    std::mt19937 random(7);
    // Carried from press to press without a reset, so the rules are tried from outfits that only
    // long runs reach.
    OutfitState outfit = startingOutfit;
    ASSERT_TRUE(wholeOutfit(outfit));
    for (int press = 0; press < 100000; ++press) {
        // Both distributions include their upper bound, so the last page and the last item of a
        // page are pressed too.
        const auto page = static_cast<Page>(std::uniform_int_distribution(1, pageCount)(random));
        const PageItems items = itemsOf(page);
        pressItem(outfit, page, std::uniform_int_distribution(items.first, items.last)(random));
        ASSERT_TRUE(wholeOutfit(outfit)) << "after press " << press;
    }
}

/// Draws from the given reals in turn.
randomNumber::Source scripted(std::vector<double> reals) {
    // The closure keeps its own position in the list. Since at() throws past the end, a script
    // also limits how many reals may be drawn: one draw too many fails the test instead of reading
    // on.
    return [reals = std::move(reals), next = std::size_t{0}]() mutable { return reals.at(next++); };
}

TEST(RandomNumber, DrawsRoundToThePoolsIndicesSoItsEndsComeUpHalfAsOften) {
    // Over the pool 2, 3, 4, a quarter of the reals pick 2, half pick 3, a quarter pick 4.
    const std::pair<double, int> firsts[] = {{0.0, 2}, {0.2499, 2}, {0.25, 3}, {0.7499, 3}, {0.75, 4}, {0.9999, 4}};
    for (const auto& [real, first] : firsts)
        EXPECT_EQ(randomNumber::generateRandom(2, 4, scripted({real, 0, 0})).front(), first) << real;
    // The first real gives 0.5 × 2 = 1, which is index 1 of 2, 3, 4 and so picks 3. The pool is
    // then 2, 4, where 0.6 × 1 rounds to index 1 and picks 4, leaving 2 for the end.
    EXPECT_THAT(randomNumber::generateRandom(2, 4, scripted({0.5, 0.6, 0})), ElementsAre(3, 4, 2));
    EXPECT_THAT(randomNumber::generateRandom(5, 5, scripted({0.9})), ElementsAre(5));
    // A range whose end lies before its start gives an empty list without drawing, as the empty
    // script would throw on the first draw.
    EXPECT_THAT(randomNumber::generateRandom(4, 2, scripted({})), ElementsAre());
}

TEST(RandomNumber, RandomizeLeavesOutALooselyEmptyFirstElement) {
    EXPECT_THAT(randomNumber::randomize(std::vector<std::string>{"", "a", "b"}, scripted({0, 0})),
                ElementsAre("a", "b"));
    // A first element that is not empty stays in the pool: 0.9 × 1 rounds to index 1, so "a" comes
    // out before "x".
    EXPECT_THAT(randomNumber::randomize(std::vector<std::string>{"x", "a"}, scripted({0.9, 0})), ElementsAre("a", "x"));
    // Zero counts as empty for numbers, as false does for booleans below. Only 7 and 8 are left to
    // draw from, and 0.9 picks 8.
    EXPECT_THAT(randomNumber::randomize(std::vector<int>{0, 7, 8}, scripted({0.9, 0})), ElementsAre(8, 7));
    EXPECT_THAT(randomNumber::randomize(std::vector<bool>{false, true}, scripted({0})), ElementsAre(true));
    EXPECT_THAT(randomNumber::randomize(std::vector<int>{}, scripted({})), ElementsAre());
}

/// The closet on the real movie, pressed where a finger would press.
class Closet : public StoryTimeline {
protected:
    Closet() {
        story().gotoAndStop(levels);
        story().level = 2;
        changeScreen();
    }
    /// Her opening line has been read, and the closet takes presses.
    void ready() { player.advance(3100ms); }
    void item(const std::string& name) { press("closet." + name); }
    int page() { return story().part("closet").frame(); }
    void turnTo(int wanted) {
        // Pages go round in a ring of six, so five turns reach any page from any other; the limit
        // ends the loop if the button stops turning them.
        for (int turns = 0; page() != wanted && turns < 6; ++turns)
            press("nextbtn2");
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_EQ(page(), wanted);
    }
    /// The items of the page shown that glow.
    std::vector<std::string> glowing() {
        std::vector<std::string> lit;
        for (const auto& child : story().part("closet").children())
            if (!child->filters().empty())
                lit.push_back(child->name());
        return lit;
    }
    int line() { return story().part("sbubble.sbubble").frame(); }
};

TEST_F(Closet, SheSaysHerOpeningLineAndTheClosetWaitsForIt) {
    ASSERT_EQ(story().frame(), closet);
    EXPECT_EQ(story().dressUpArray, startingOutfit);
    // The line is still showing halfway through, which is when the press on dress3 below has to be
    // ignored.
    player.advance(1500ms);
    EXPECT_EQ(frameOf("sbubble"), 34);
    EXPECT_EQ(line(), 1);
    item("dress3");
    EXPECT_EQ(story().dressUpArray, startingOutfit) << "not yet";
    ready();
    EXPECT_EQ(frameOf("sbubble"), 1) << "her bubble goes";
    item("dress3");
    EXPECT_EQ(story().dressUpArray[dressSlot], 3);
    EXPECT_EQ(frameOf("doll.dress"), 3);
    EXPECT_EQ(frameOf("doll.dress1"), 3);
}

TEST_F(Closet, EveryFourthPressOnTheDressesAndTopsSaysALineOfAShuffle) {
    ready();
    std::vector<int> said;
    for (int count = 1; count <= 16; ++count) {
        // Odd counts press a top and even ones a dress. Each replaces the other, so no press here
        // takes off something she wears. The item is 2 + count % 8, which stays within 2 to 9:
        // count 7 gives tops9, count 8 gives dress2.
        turnTo(count % 2 == 0 ? 1 : 2);
        item(count % 2 == 0 ? "dress" + std::to_string(2 + count % 8) : "tops" + std::to_string(2 + count % 8));
        if (count % 4 != 0) {
            EXPECT_EQ(frameOf("sbubble"), 1) << count;
            continue;
        }
        player.advance(1000ms);
        EXPECT_EQ(frameOf("sbubble"), 34) << count;
        said.push_back(line());
        // Presses elsewhere do not count, but hide what she said; a page turn does not.
        if (count == 8) {
            press("nextbtn2");
            EXPECT_EQ(frameOf("sbubble"), 34);
            turnTo(5);
            item("hair4");
            EXPECT_EQ(frameOf("sbubble"), 1);
        }
    }
    ASSERT_EQ(said.size(), 4u);
    EXPECT_THAT(std::vector(said.begin(), said.begin() + 3), UnorderedElementsAre(2, 3, 4));
    EXPECT_GE(said[3], 2);
    EXPECT_LE(said[3], 4);
    // The hair press at count 8 is missing from this total, which is how the test knows it was not
    // counted.
    EXPECT_EQ(story().closetLevel().clickDressCount(), 16);
}

TEST_F(Closet, WhatSheWearsGlowsAndPagesTurnRound) {
    ready();
    EXPECT_THAT(glowing(), ElementsAre()) << "her own dress has no button";
    item("dress5");
    EXPECT_THAT(glowing(), ElementsAre("dress5"));
    press("nextbtn1");
    EXPECT_EQ(page(), 6) << "back from the dresses";
    // One item for each accessory slot, so none replaces another and all four must glow together.
    for (const char* accessory : {"acc3", "acc2", "acc5", "acc8"})
        item(accessory);
    EXPECT_THAT(glowing(), UnorderedElementsAre("acc3", "acc2", "acc5", "acc8"));
    press("nextbtn2");
    EXPECT_EQ(page(), 1) << "on from the accessories";
    turnTo(3);
    // She still wears dress5 here, so these bottoms remove it and bring top 2, which the next page
    // must show glowing.
    item("bottoms7");
    turnTo(2);
    EXPECT_THAT(glowing(), ElementsAre("tops2")) << "the top that came with the bottoms";

    // Under the pointer any item glows; leaving it, only what she wears does.
    player.pointerMove(middleOf("closet.tops6"));
    EXPECT_THAT(glowing(), UnorderedElementsAre("tops2", "tops6"));
    player.pointerMove({5, 5});
    EXPECT_THAT(glowing(), ElementsAre("tops2"));
}

TEST_F(Closet, HerHatFollowsHerHairAndHerClothesHerOverAndTheBlouseTucksIn) {
    ready();
    turnTo(6);
    item("acc7");
    turnTo(5);
    item("hair4");
    // The hat is a clip inside the head accessory and takes the number of her hair as its frame.
    EXPECT_EQ(frameOf("doll.acc3.hat"), 4);
    turnTo(2);
    item("tops5");
    turnTo(4);
    item("overs3");
    // The clips inside the garments take the number of the over, 3, while the outer clips keep
    // showing the garment itself.
    EXPECT_EQ(frameOf("doll.tops.tops"), 3);
    EXPECT_EQ(frameOf("doll.bottoms.bottoms"), 3);
    EXPECT_EQ(frameOf("doll.tops1.tops1"), 3);

    auto& doll = story().part("doll");
    // A child with a higher index is drawn later and so covers those below it.
    const auto depth = [&](const char* slot) { return doll.childIndex(doll.child(slot)); };
    // Bottoms 2 were never pressed: they came with tops5 when it replaced her dress.
    EXPECT_GT(depth("tops"), depth("bottoms")) << "the top over bottoms 2";
    for (const int high : {4, 6}) {
        turnTo(3);
        item("bottoms" + std::to_string(high));
        EXPECT_EQ(depth("tops"), 3u) << "tucked into bottoms " << high;
        EXPECT_EQ(depth("bottoms"), 4u);
    }
    turnTo(2);
    // Bottoms 6 are still on from the loop, so only the change of top can lift it back over them.
    item("tops6");
    EXPECT_EQ(depth("tops"), 4u) << "any other top over the bottoms";
}

TEST_F(Closet, DoneTakesHerOutfitBackToTheLevelSelectWithTheEndingNext) {
    ready();
    item("dress8");
    press("done1");
    // Presses are shut off at once, while the move to the level select still takes time, so a late
    // press cannot change the outfit she leaves with.
    EXPECT_FALSE(story().part("closet").pointerChildren());
    item("dress4");
    EXPECT_EQ(story().dressUpArray[dressSlot], 8) << "the closet no longer listens";
    EXPECT_EQ(story().level, 3);
    player.advance(2500ms);
    EXPECT_EQ(story().frame(), levels);
    EXPECT_EQ(story().dressUpArray[dressSlot], 8);
}

/// The endings, after a dress-up.
class Ending : public StoryTimeline {
protected:
    void endAt(Screen ending, const OutfitState& outfit, int prince) {
        story().dressUpArray = outfit;
        story().charNo = prince;
        // Prince 3 is the date and leads to the ball; prince 2 leads to the garden.
        story().isDate = prince == 3;
        story().level = 3;
        story().gotoAndStop(levels);
        // The ending lies two screen changes after the level select, hence the two calls.
        changeScreen();
        changeScreen();
        // Callers wrap endAt in ASSERT_NO_FATAL_FAILURE, because this check alone would not stop
        // them from testing the wrong screen.
        ASSERT_EQ(story().frame(), ending);
    }
};

TEST_F(Ending, TheGardenShowsHerPrinceAndHerOutfitFittedAsInTheCloset) {
    ASSERT_NO_FATAL_FAILURE(endAt(garden, {10, 5, 4, 2, 4, 3, 2, 6, 7}, 2));
    EXPECT_EQ(frameOf("char"), 2);
    EXPECT_EQ(frameOf("char.char.mouth"), 2);
    EXPECT_EQ(frameOf("doll.head.lips"), 4);
    const std::pair<const char*, int> slots[] = {
        {"dress", 10}, {"dress1", 10}, {"tops", 5}, {"tops1", 5}, {"bottoms", 4}, {"overs", 2}, {"overs1", 2},
        {"hair", 4},   {"bhair", 4},   {"acc", 3},  {"acc1", 2},  {"acc2", 6},    {"acc3", 7}};
    for (const auto& [slot, shows] : slots)
        EXPECT_EQ(frameOf(std::string("doll.") + slot), shows) << slot;
    EXPECT_EQ(frameOf("doll.acc3.hat"), 4);
    EXPECT_EQ(frameOf("doll.tops.tops"), 2);
    auto& doll = story().part("doll");
    EXPECT_EQ(doll.childIndex(doll.child("tops")), 3u) << "tucked in";
}

TEST_F(Ending, TheBallInHerOwnDressAndDreamyEyes) {
    ASSERT_NO_FATAL_FAILURE(endAt(ball, startingOutfit, 3));
    EXPECT_EQ(frameOf("doll.head.eye.eye"), 4);
    EXPECT_EQ(frameOf("doll.head.lips"), 3);
    EXPECT_EQ(frameOf("doll.dress"), 1);
    EXPECT_EQ(frameOf("doll.dress.dress"), 1) << "fitted to no over";
    EXPECT_EQ(frameOf("doll.acc"), 10);
}

TEST_F(Ending, SaveOffersTheSceneWithoutItsButtonsAndReplayGoesBackToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(endAt(ball, startingOutfit, 3));
    press("saveBtn");
    ASSERT_EQ(desk->drawings.size(), 1u);
    EXPECT_EQ(desk->drawings[0].size, (runtime::Size{800, 600}));
    EXPECT_EQ(desk->drawings[0].background, runtime::white);
    // The buttons are hidden only while the picture is taken; the loop below checks that they are
    // all back afterwards.
    EXPECT_THAT(desk->drawings[0].buttonsShown, ElementsAre());
    EXPECT_THAT(desk->saved, ElementsAre("Fernhollow.jpg q100"));
    for (const char* button : {"replay", "saveBtn", "more_btn", "mute_btn", "facbtn"})
        EXPECT_TRUE(story().part(button).visible()) << button;
    press("saveBtn");
    EXPECT_EQ(desk->saved.size(), 2u) << "and again";

    // A press alone is no click.
    player.pointerDown(middleOf("saveBtn"));
    // Released away from the button, so the press must not save a third picture.
    player.pointerUp({1, 1});
    EXPECT_EQ(desk->saved.size(), 2u);

    press("replay");
    player.advance(600ms);
    EXPECT_EQ(story().frame(), title);
    EXPECT_EQ(story().level, 1);
}

} // namespace
} // namespace story_dress_up
