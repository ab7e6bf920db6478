#include "salon_player.h"

#include <gmock/gmock.h>

namespace puppet {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// Plays the story dress-up game as a child would, by pointer alone, from the menu's third icon.
class StoryPlaythrough : public SalonPlayer {
protected:
    StoryPlaythrough() : SalonPlayer(builtPackage(), "story") {}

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
    ASSERT_NO_FATAL_FAILURE(tap("mute_btn"));
    EXPECT_EQ(frame("mute_btn"), 2);
    ASSERT_TRUE(waitFor([&] { return frame("btn") == 27; }));
    EXPECT_EQ(frame("mute_btn"), 2);
    ASSERT_NO_FATAL_FAILURE(tap("btn.start_btn"));
    EXPECT_THAT(say("log"), Not(HasSubstr("sound"))) << "no click while muted";
    ASSERT_EQ(screenWhenArmed(), "story");
    EXPECT_EQ(field(say("stats"), "channels"), 0);
    // Unmuted, the music comes back and the buttons click again.
    ASSERT_NO_FATAL_FAILURE(tap("mute_btn"));
    EXPECT_EQ(frame("mute_btn"), 1);
    EXPECT_THAT(say("log"), HasSubstr("sound bgSnd"));
    EXPECT_EQ(field(say("stats"), "channels"), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoryPlaythrough,
                         ::testing::Values(runtime::Size{800, 480}, runtime::Size{1920, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace puppet
