#include "story_stand.h"

namespace story_dress_up {
namespace {

using namespace std::chrono_literals;

TEST_F(StoryTimeline, OpensOnTheTitleWhoseChainArmsThePlayButton) {
    EXPECT_EQ(story().frame(), StoryDressUpTimeline::START_FRAME);
    EXPECT_EQ(story().label(), "title");
    player.advance(6000ms);
    EXPECT_EQ(story().part("btn").frame(), 27);
    EXPECT_LT(story().part("leveluppans").y(), 0) << "the panel is up";
}

// The title's music runs silent; from the story on it is heard, and a mute and unmute keep its volume.
TEST_F(StoryTimeline, TheMusicIsSilentOnTheTitleAndHeardFromTheStoryOn) {
    player.advance(100ms);
    ASSERT_TRUE(story().bgChannel && story().bgChannel->playing());
    EXPECT_EQ(story().bgChannel->mix().volume, 0);
    story().muteFunction();
    story().muteFunction();
    EXPECT_EQ(story().bgChannel->mix().volume, 0) << "unmuted on the title, still silent";
    player.advance(6000ms);
    changeScreen();
    ASSERT_EQ(story().frame(), Screen::story);
    EXPECT_TRUE(story().bgChannel->playing());
    EXPECT_EQ(story().bgChannel->mix().volume, 0.3);
}

// Each visit of the thumbnails shows the other pair, and leads on to the ending of the prince she chose.
TEST_F(StoryTimeline, ThumbnailsAlternateTheirPairsAndLeadToTheChosenPrincesEnding) {
    struct Visit {
        bool date;
        double hidden;
        int ending;
    };
    const Visit visits[] = {{true, 3, ball}, {false, 1, garden}, {false, 3, garden}};
    for (const Visit& visit : visits) {
        story().gotoAndStop(levels);
        story().level = 3;
        changeScreen();
        ASSERT_EQ(story().frame(), thumbs);
        const int first = static_cast<int>(visit.hidden);
        for (int shownThumb = 1; shownThumb <= 4; ++shownThumb) {
            const bool hidden = shownThumb == first || shownThumb == first + 1;
            EXPECT_EQ(x("t" + std::to_string(shownThumb)) == -200, hidden) << shownThumb;
        }
        story().isDate = visit.date;
        changeScreen();
        EXPECT_EQ(story().frame(), visit.ending);
    }
}

// Replayed while muted, the title turns the sound back on, and the button says so at once.
TEST_F(StoryTimeline, AReplayTurnsTheSoundOnAndTheButtonShowsIt) {
    story().gotoAndStop(garden);
    story().muteFunction();
    ASSERT_TRUE(story().pauseSound);
    EXPECT_EQ(story().part("mute_btn").frame(), 2);
    story().level = 3;
    story().isDate = true;
    story().Levelupfun();
    player.advance(600ms);
    ASSERT_EQ(story().frame(), title);
    EXPECT_FALSE(story().pauseSound);
    EXPECT_EQ(story().part("mute_btn").frame(), 1);
    EXPECT_EQ(story().level, 1);
    EXPECT_FALSE(story().isDate);
    player.advance(6000ms);
    EXPECT_EQ(story().part("mute_btn").frame(), 1) << "the title chain leaves it as it is";
}

} // namespace
} // namespace story_dress_up
