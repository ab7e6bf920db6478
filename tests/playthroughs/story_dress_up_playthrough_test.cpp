#include "salon_player.h"

#include <gmock/gmock.h>

#include <random>

namespace puppet {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// Plays the story dress-up game as a child would, by pointer alone, from the menu's third icon.
class StoryPlaythrough : public SalonPlayer {
protected:
    // Clumsy hands keep off the sound switch, which the playthroughs count the sounds by, the links that leave for
    // the portal, and the ways on: here they answer the press itself, so a stray one would take a step too soon.
    StoryPlaythrough()
        : SalonPlayer(builtPackage(), "story",
                      {"mute_btn", "more_btn", "facbtn", "start_btn", "next1", "done", "lbtn1", "lbtn2", "lbtn3",
                       "done1", "nextbtn1", "nextbtn2", "nextf", "replay"}) {}

    /// Opens the game, which comes up on its title with the panel still down over it.
    void openTheStory() {
        ASSERT_NO_FATAL_FAILURE(openGame(2));
        ASSERT_EQ(label(), "title");
    }
    bool panelUp() { return field(say("get movie.leveluppans"), "y").value_or(0) < -299; }
    /// The screen shown once the panel has gone up again.
    std::string screenWhenArmed() {
        EXPECT_TRUE(waitFor([&] { return !panelUp(); }, 3000)) << "the panel comes down";
        EXPECT_TRUE(waitFor([&] { return panelUp(); }, 5000)) << "the panel goes up";
        return label();
    }
    /// The title chain has brought in the play button; a press on it leads to the story.
    void startFromTheTitle() {
        ASSERT_TRUE(waitFor([&] { return frame("btn") == 27; })) << "the play button comes in";
        shot("title");
        ASSERT_NO_FATAL_FAILURE(tap("btn.start_btn"));
        ASSERT_EQ(screenWhenArmed(), "story");
    }
    /// Her phone rings twice; she answers; the palace calls; she is invited to the ball.
    void hearThePhoneStory() {
        ASSERT_TRUE(waitFor([&] { return shown("next1"); })) << "the phone has rung twice";
        EXPECT_EQ(frame("ani.ani"), 1);
        ASSERT_NO_FATAL_FAILURE(tap("next1"));
        EXPECT_FALSE(shown("next1"));
        ASSERT_TRUE(waitFor([&] { return frame("ani.ani") == 3; })) << "the call comes through";
        ASSERT_TRUE(waitFor([&] { return shown("next1"); })) << "the invitation is shown";
        EXPECT_EQ(frame("sbubble"), 34);
        shot("story");
        ASSERT_NO_FATAL_FAILURE(tap("next1"));
        ASSERT_EQ(screenWhenArmed(), "princes");
    }
    /// Presses the princes in the order given, then done, and comes to the level select.
    void choosePrinces(std::initializer_list<int> order) {
        EXPECT_EQ(say("spot movie.done"), "null") << "done waits for a prince";
        for (const int prince : order)
            ASSERT_NO_FATAL_FAILURE(tap("prince" + std::to_string(prince)));
        EXPECT_TRUE(shown("done"));
        shot("princes");
        ASSERT_NO_FATAL_FAILURE(tap("done"));
        ASSERT_EQ(screenWhenArmed(), "levels");
    }
    /// From the title to the level select, choosing the prince given.
    void comeToTheLevels(int prince) {
        ASSERT_NO_FATAL_FAILURE(startFromTheTitle());
        ASSERT_NO_FATAL_FAILURE(hearThePhoneStory());
        ASSERT_NO_FATAL_FAILURE(choosePrinces({prince}));
    }
    /// Waits for the card of the level due to open, and chooses it.
    void chooseLevel(int card, const std::string& screen) {
        const std::string button = "lbtn" + std::to_string(card);
        ASSERT_TRUE(waitFor([&] { return frame(button) == 2; })) << button;
        ASSERT_NO_FATAL_FAILURE(tap(button));
        ASSERT_EQ(screenWhenArmed(), screen);
    }

    /// Waits for the tool's turn, and picks it.
    void pickTool(const std::string& button, const std::string& arrow) {
        ASSERT_TRUE(waitFor([&] { return shown(arrow); })) << arrow;
        EXPECT_EQ(frame(button), 2) << button << " is lit on its turn";
        // Her face as the turn before left it.
        shot("facial-" + std::to_string(++turn_) + "-" + button);
        ASSERT_NO_FATAL_FAILURE(tap(button));
        EXPECT_FALSE(shown(arrow)) << button;
    }
    int turn_ = 0;
    /// Works the tool in hand to and fro over the target until the tool is put away.
    void rubUntilDone(const std::string& target, const std::string& copy) {
        const auto on = spot(target, false);
        ASSERT_TRUE(on) << target;
        moveTo(*on);
        for (int move = 0; move < 400 && shown(copy); ++move)
            pointer("move", *on + runtime::Point{move % 2 == 0 ? 3.0 : -3.0, 0});
        EXPECT_FALSE(shown(copy)) << target;
    }
    /// Passes the tool in hand over every piece of the set, once.
    void sweep(const std::string& pieces, const std::string& copy) {
        const int count = static_cast<int>(field(say("get movie." + pieces), "children").value_or(0));
        ASSERT_GT(count, 0) << pieces;
        for (int piece = 0; piece < count; ++piece) {
            const auto on = spot(pieces + ".#" + std::to_string(piece), false);
            ASSERT_TRUE(on) << pieces << " " << piece;
            moveTo(*on, 2);
        }
        EXPECT_FALSE(shown(copy)) << pieces;
    }
};

TEST_P(StoryPlaythrough, TheTitleStoryAndPrincesLeadToTheLevelSelectWhereOnlyTheFacialOpens) {
    ASSERT_NO_FATAL_FAILURE(openTheStory());
    EXPECT_EQ(frame("mute_btn"), 1);
    ASSERT_NO_FATAL_FAILURE(startFromTheTitle());
    ASSERT_NO_FATAL_FAILURE(hearThePhoneStory());
    ASSERT_NO_FATAL_FAILURE(choosePrinces({3, 1}));

    // The facial's padlock springs open; the other cards stay locked and take a press for nothing.
    ASSERT_TRUE(waitFor([&] { return frame("lbtn1") == 2; })) << "the facial opens";
    EXPECT_EQ(frame("lbtn2"), 1);
    EXPECT_EQ(frame("lbtn3"), 1);
    shot("levels");
    ASSERT_NO_FATAL_FAILURE(tap("lbtn2"));
    say("wait 2000");
    EXPECT_EQ(label(), "levels");
    ASSERT_NO_FATAL_FAILURE(tap("lbtn1"));
    EXPECT_EQ(frame("lbtn1"), 3);
    say("wait 1400");
    EXPECT_EQ(label(), "levels") << "the chosen card waits a moment";
    ASSERT_EQ(screenWhenArmed(), "facial");
    const std::string log = say("log");
    EXPECT_THAT(log, HasSubstr("sound bgSnd"));
    EXPECT_THAT(log, HasSubstr("sound unlck"));
    EXPECT_THAT(log, HasSubstr("sound clk"));
    EXPECT_THAT(log, Not(HasSubstr("fault")));
}

TEST_P(StoryPlaythrough, TheSoundButtonShowsWhetherTheSoundIsOnThroughTheTitleChain) {
    ASSERT_NO_FATAL_FAILURE(openTheStory());
    say("wait 1500");
    say("log");
    // Muted while the princes stride in: the button keeps saying so once the play button has come.
    ASSERT_NO_FATAL_FAILURE(switchTo("mute_btn", 2));
    ASSERT_TRUE(waitFor([&] { return frame("btn") == 27; }));
    EXPECT_EQ(frame("mute_btn"), 2);
    ASSERT_NO_FATAL_FAILURE(tap("btn.start_btn"));
    EXPECT_THAT(say("log"), Not(HasSubstr("sound"))) << "no click while muted";
    ASSERT_EQ(screenWhenArmed(), "story");
    EXPECT_EQ(field(say("stats"), "channels"), 0);
    // Unmuted, the music comes back and the buttons click again.
    ASSERT_NO_FATAL_FAILURE(switchTo("mute_btn", 1));
    EXPECT_THAT(say("log"), HasSubstr("sound bgSnd"));
    EXPECT_EQ(field(say("stats"), "channels"), 1);
}

/// The facial, turn by turn, as a child does it; each effect is counted in the log.
class FacialPlaythrough : public StoryPlaythrough {
protected:
    /// From the menu to the facial, with its tools not yet ready.
    void openTheFacial() {
        ASSERT_NO_FATAL_FAILURE(openTheStory());
        ASSERT_NO_FATAL_FAILURE(comeToTheLevels(2));
        ASSERT_NO_FATAL_FAILURE(chooseLevel(1, "facial"));
        say("log");
    }
    /// How many times the effect was started since the last look at the log.
    int starts(const std::string& effect) {
        const std::string log = say("log");
        EXPECT_THAT(log, Not(HasSubstr("fault")));
        int count = 0;
        for (auto at = log.find("\"sound " + effect + "\""); at != std::string::npos;
             at = log.find("\"sound " + effect + "\"", at + 1))
            ++count;
        return count;
    }
    int pieces(const std::string& set) {
        return static_cast<int>(field(say("get movie." + set), "children").value_or(0));
    }
    /// One cream pass and its shower: the effects start on the first piece and then every period.
    void creamAndShower(const std::string& cream, const std::string& arrow, int& wipes, int& showers) {
        const std::string face = "doll.head.face.harea";
        ASSERT_NO_FATAL_FAILURE(pickTool(cream, arrow));
        ASSERT_NO_FATAL_FAILURE(sweep(face, "mhand"));
        wipes = starts("wipe");
        ASSERT_NO_FATAL_FAILURE(pickTool("shower", "arr8"));
        ASSERT_NO_FATAL_FAILURE(sweep(face, "shower1"));
        showers = starts("shower");
    }
    /// The nine turns, with the sound on or off.
    void doTheFacial(bool soundOn) {
        const int facePieces = pieces("doll.head.face.harea");
        ASSERT_GT(facePieces, 10);
        const int wipes = soundOn ? 1 + facePieces / 4 : 0;
        const int showers = soundOn ? 1 + facePieces / 10 : 0;

        ASSERT_NO_FATAL_FAILURE(pickTool("brush", "arr1"));
        EXPECT_TRUE(shown("ldr"));
        ASSERT_NO_FATAL_FAILURE(rubUntilDone("doll.head.lips.foam", "brush1"));
        EXPECT_EQ(starts("brusht") > 1, soundOn) << "the brush restarts its sound as it goes";
        int wiped = 0;
        int showered = 0;
        ASSERT_NO_FATAL_FAILURE(creamAndShower("dclean", "arr2", wiped, showered));
        EXPECT_EQ(wiped, wipes);
        EXPECT_EQ(showered, showers);
        ASSERT_NO_FATAL_FAILURE(creamAndShower("fcream", "arr3", wiped, showered));
        EXPECT_EQ(wiped, wipes);
        EXPECT_EQ(showered, showers);
        EXPECT_LE(field(say("get movie.doll.head.face.dirt1"), "alpha").value_or(1), 0) << "washed clean";
        ASSERT_NO_FATAL_FAILURE(pickTool("foundation", "arr4"));
        ASSERT_NO_FATAL_FAILURE(sweep("doll.head.face.harea", "mhand"));
        EXPECT_FALSE(shown("ldr"));
        ASSERT_NO_FATAL_FAILURE(pickTool("lips", "arr7"));
        EXPECT_FALSE(shown("ldr")) << "the make-up shows no bar";
        ASSERT_NO_FATAL_FAILURE(sweep("doll.head.lips.harea", "lips1"));
        ASSERT_NO_FATAL_FAILURE(pickTool("rouge", "arr6"));
        // Each cheek takes eleven touches; the first done loses its guide, and the brush goes on the other.
        const auto left = spot("doll.head.rouge.r1", false);
        const auto right = spot("doll.head.rouge.r2", false);
        ASSERT_TRUE(left && right);
        for (int touch = 0; touch < 11; ++touch) {
            moveTo(*left, 1);
            pointer("move", *left + runtime::Point{2, 0});
        }
        EXPECT_FALSE(shown("doll.head.rouge.out1"));
        EXPECT_TRUE(shown("doll.head.rouge.out2"));
        for (int touch = 0; touch < 11; ++touch) {
            moveTo(*right, 1);
            pointer("move", *right + runtime::Point{2, 0});
        }
        EXPECT_FALSE(shown("rouge1"));
        EXPECT_TRUE(shown("mdc")) << "the glow stays from the rouge to the mascara";
        ASSERT_NO_FATAL_FAILURE(pickTool("elash", "arr5"));
        ASSERT_NO_FATAL_FAILURE(sweep("doll.head.eye.harea", "elash1"));
        EXPECT_FALSE(shown("mdc"));
        ASSERT_TRUE(waitFor([&] { return shown("done"); }));
    }
    /// Done leads back to the level select, where the closet opens.
    void finish() {
        ASSERT_NO_FATAL_FAILURE(tap("done"));
        ASSERT_EQ(screenWhenArmed(), "levels");
        ASSERT_TRUE(waitFor([&] { return frame("lbtn2") == 2; })) << "the closet opens next";
        EXPECT_EQ(frame("lbtn1"), 1);
    }
};

TEST_P(FacialPlaythrough, TheNineTurnsTakeOneToolAtATimeAndLeadBackToTheLevelSelectWithTheClosetOpen) {
    ASSERT_NO_FATAL_FAILURE(openTheFacial());
    ASSERT_NO_FATAL_FAILURE(tap("elash"));
    EXPECT_FALSE(shown("elash1")) << "a tool before its turn is not picked";
    ASSERT_NO_FATAL_FAILURE(doTheFacial(true));
    shot("facial-done");
    ASSERT_NO_FATAL_FAILURE(finish());
}

TEST_P(FacialPlaythrough, MutedTheFacialPlaysSilentlyToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(openTheFacial());
    ASSERT_NO_FATAL_FAILURE(switchTo("mute_btn", 2));
    ASSERT_NO_FATAL_FAILURE(doTheFacial(false));
    EXPECT_THAT(say("log"), Not(HasSubstr("sound")));
    ASSERT_NO_FATAL_FAILURE(finish());
}

/// The whole story, as a child plays it: the facial, the closet, our other games, an ending, and again.
class WholeStory : public FacialPlaythrough {
protected:
    /// The frames that her slot clips show, slot by slot.
    std::vector<int> outfit(const std::string& doll = "doll") {
        std::vector<int> frames;
        for (const char* slot : {"dress", "tops", "bottoms", "overs", "hair", "acc", "acc1", "acc2", "acc3"})
            frames.push_back(frame(doll + "." + slot));
        return frames;
    }
    /// In one dress, or a top and bottoms, and each pair of slot clips alike.
    bool wholeOutfit() {
        const std::vector<int> worn = outfit();
        const bool pairs = frame("doll.dress1") == worn[0] && frame("doll.tops1") == worn[1] &&
                           frame("doll.overs1") == worn[3] && frame("doll.bhair") == worn[4];
        const bool dress = worn[0] <= 9 && worn[1] == 1 && worn[2] == 1;
        const bool separates = worn[0] == 10 && worn[1] >= 2 && worn[1] <= 9 && worn[2] >= 2 && worn[2] <= 9;
        return pairs && (dress || separates);
    }
    int page() { return frame("closet"); }
    void turnTo(int wanted) {
        // A double tap turns two pages, and round again.
        for (int turns = 0; page() != wanted && turns < 30; ++turns)
            ASSERT_NO_FATAL_FAILURE(tap("nextbtn2"));
        ASSERT_EQ(page(), wanted);
    }
    void wear(int onPage, const std::string& item) {
        ASSERT_NO_FATAL_FAILURE(turnTo(onPage));
        ASSERT_NO_FATAL_FAILURE(tap("closet." + item));
    }
    /// From the level select after the facial into the closet, once she has said her first line.
    void openTheCloset() {
        ASSERT_NO_FATAL_FAILURE(chooseLevel(2, "closet"));
        const std::vector<int> before = outfit();
        ASSERT_NO_FATAL_FAILURE(tap("closet.dress2"));
        EXPECT_EQ(outfit(), before) << "the closet waits for her line";
        ASSERT_TRUE(waitFor([&] { return frame("sbubble") == 34; }));
        // Her first line, unless stray fingers have pressed enough items for the next.
        EXPECT_TRUE(!tidy() || frame("sbubble.sbubble") == 1);
        shot("closet-line");
        ASSERT_TRUE(waitFor([&] { return frame("sbubble") == 1; })) << "the closet opens";
    }
    /// Done, the level select, our other games, and the ending of the prince she chose.
    void goToTheEnding(const std::string& ending, const std::string& pair) {
        ASSERT_NO_FATAL_FAILURE(tap("done1"));
        ASSERT_EQ(screenWhenArmed(), "levels");
        ASSERT_NO_FATAL_FAILURE(chooseLevel(3, "thumbs"));
        shot("thumbs-" + pair);
        // Clumsy hands may have pressed another prince last.
        if (tidy()) {
            EXPECT_TRUE(shown(pair));
            EXPECT_LT(field(say("get movie." + std::string(pair == "t1" ? "t3" : "t1")), "x").value_or(0), 0);
        }
        ASSERT_NO_FATAL_FAILURE(tap("nextf"));
        const std::string reached = screenWhenArmed();
        ASSERT_TRUE(reached == ending || (!tidy() && (reached == "ball" || reached == "garden"))) << reached;
    }
    /// Saves the ending, and looks at what was saved.
    void saveTheEnding(const std::string& name) {
        const auto saved = std::filesystem::path(LARKSPIRE_SHOTS_DIR) / "saved" / "Fernhollow.jpg";
        std::filesystem::remove(saved);
        say("log");
        ASSERT_NO_FATAL_FAILURE(tap("saveBtn"));
        EXPECT_THAT(say("log"), HasSubstr("save Fernhollow.jpg"));
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_EQ(jpegSize(saved), (runtime::Size{800, 600}));
        for (const char* button : {"replay", "saveBtn", "more_btn", "mute_btn", "facbtn"})
            EXPECT_TRUE(shown(button)) << button << " is back";
        std::filesystem::copy_file(saved,
                                   saved.parent_path() / ("story-" + name + "-" + std::to_string(screen().width) + "x" +
                                                          std::to_string(screen().height) + ".jpg"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_P(WholeStory, BothEndingsAndAReplayBetweenThem) {
    ASSERT_NO_FATAL_FAILURE(openTheStory());
    // First play: the third prince, and the ball in a blouse tucked into her skirt, with all she can carry.
    ASSERT_NO_FATAL_FAILURE(comeToTheLevels(3));
    ASSERT_NO_FATAL_FAILURE(chooseLevel(1, "facial"));
    ASSERT_NO_FATAL_FAILURE(doTheFacial(true));
    ASSERT_NO_FATAL_FAILURE(finish());
    ASSERT_NO_FATAL_FAILURE(openTheCloset());
    // What she wears is what tidy hands chose; a clumsy double tap on an item may take it off again.
    ASSERT_NO_FATAL_FAILURE(wear(1, "dress3"));
    EXPECT_TRUE(!tidy() || (outfit() == std::vector<int>{3, 1, 1, 1, 1, 10, 10, 10, 10}));
    shot("closet-dress");
    ASSERT_NO_FATAL_FAILURE(wear(2, "tops5"));
    EXPECT_TRUE(!tidy() || (outfit() == std::vector<int>{10, 5, 2, 1, 1, 10, 10, 10, 10})) << "a top brings bottoms";
    ASSERT_NO_FATAL_FAILURE(wear(3, "bottoms4"));
    ASSERT_NO_FATAL_FAILURE(wear(4, "overs2"));
    EXPECT_TRUE(!tidy() || frame("doll.tops.tops") == 2) << "the blouse fits the cardigan";
    ASSERT_NO_FATAL_FAILURE(wear(5, "hair8"));
    for (const char* accessory : {"acc4", "acc2", "acc6", "acc7"})
        ASSERT_NO_FATAL_FAILURE(wear(6, accessory));
    EXPECT_TRUE(!tidy() || frame("doll.acc3.hat") == 8) << "the hat sits over her bun";
    const std::vector<int> chosen = outfit();
    EXPECT_TRUE(!tidy() || (chosen == std::vector<int>{10, 5, 4, 2, 8, 4, 2, 6, 7}));
    EXPECT_TRUE(wholeOutfit());
    shot("closet-dressed");
    if (tidy()) {
        ASSERT_NO_FATAL_FAILURE(tap("nextbtn2"));
        EXPECT_EQ(page(), 1) << "on from the accessories to the dresses";
        ASSERT_NO_FATAL_FAILURE(tap("nextbtn1"));
        EXPECT_EQ(page(), 6) << "and back";
    }
    ASSERT_NO_FATAL_FAILURE(goToTheEnding("ball", "t1"));
    // A stray finger on the way to done may have changed an item; she is never half dressed.
    if (tidy()) {
        EXPECT_EQ(outfit(), chosen);
    }
    EXPECT_TRUE(wholeOutfit());
    if (label() == "ball") {
        EXPECT_EQ(frame("doll.head.eye.eye"), 4);
    }
    shot("ball");
    ASSERT_NO_FATAL_FAILURE(saveTheEnding("ball"));

    // Replay: the title again, and a second play with the first prince, in a dress, to the garden.
    ASSERT_NO_FATAL_FAILURE(tap("replay"));
    ASSERT_EQ(screenWhenArmed(), "title");
    ASSERT_NO_FATAL_FAILURE(comeToTheLevels(1));
    ASSERT_NO_FATAL_FAILURE(chooseLevel(1, "facial"));
    ASSERT_NO_FATAL_FAILURE(doTheFacial(true));
    ASSERT_NO_FATAL_FAILURE(finish());
    ASSERT_NO_FATAL_FAILURE(openTheCloset());
    if (tidy()) {
        EXPECT_THAT(outfit(), ::testing::ElementsAre(1, 1, 1, 1, 1, 10, 10, 10, 10)) << "her own dress again";
    }
    ASSERT_NO_FATAL_FAILURE(wear(1, "dress6"));
    ASSERT_NO_FATAL_FAILURE(wear(4, "overs5"));
    ASSERT_NO_FATAL_FAILURE(wear(5, "hair3"));
    ASSERT_NO_FATAL_FAILURE(wear(6, "acc9"));
    ASSERT_NO_FATAL_FAILURE(wear(6, "acc3"));
    EXPECT_TRUE(!tidy() || frame("doll.dress1.dress1") == 5) << "the cape collar lies flat under the coat";
    const std::vector<int> second = outfit();
    ASSERT_NO_FATAL_FAILURE(goToTheEnding("garden", "t3"));
    // A stray finger on the way to done may have changed an item; she is never half dressed.
    if (tidy()) {
        EXPECT_EQ(outfit(), second);
    }
    EXPECT_TRUE(wholeOutfit());
    EXPECT_TRUE(!tidy() || frame("char") == 1);
    shot("garden");
    ASSERT_NO_FATAL_FAILURE(saveTheEnding("garden"));
    ASSERT_NO_FATAL_FAILURE(tap("replay"));
    ASSERT_EQ(screenWhenArmed(), "title");
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

TEST_P(WholeStory, LongRandomPressingInTheClosetNeverLeavesHerHalfDressed) {
    ASSERT_NO_FATAL_FAILURE(openTheStory());
    ASSERT_NO_FATAL_FAILURE(comeToTheLevels(2));
    ASSERT_NO_FATAL_FAILURE(chooseLevel(1, "facial"));
    ASSERT_NO_FATAL_FAILURE(doTheFacial(true));
    ASSERT_NO_FATAL_FAILURE(finish());
    ASSERT_NO_FATAL_FAILURE(openTheCloset());
    std::mt19937 random(screen().width);
    const char* words[] = {"dress", "tops", "bottoms", "overs", "hair", "acc"};
    for (int press = 0; press < 300; ++press) {
        if (std::uniform_int_distribution(0, 3)(random) == 0) {
            ASSERT_NO_FATAL_FAILURE(tap(std::uniform_int_distribution(0, 1)(random) == 0 ? "nextbtn1" : "nextbtn2"));
            continue;
        }
        const int shownPage = page();
        const int last = shownPage == 4 ? 5 : 9;
        ASSERT_NO_FATAL_FAILURE(tap("closet." + std::string(words[shownPage - 1]) +
                                    std::to_string(std::uniform_int_distribution(2, last)(random))));
        ASSERT_TRUE(wholeOutfit()) << "after press " << press;
    }
    shot("closet-random");
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

const std::vector<runtime::Size> screens{{800, 480}, {1920, 1080}};
INSTANTIATE_TEST_SUITE_P(Screens, StoryPlaythrough, handsAt(screens), handsName);
INSTANTIATE_TEST_SUITE_P(Screens, FacialPlaythrough, handsAt(screens), handsName);
INSTANTIATE_TEST_SUITE_P(Screens, WholeStory, handsAt(screens), handsName);

} // namespace
} // namespace puppet
