/*
 * Checks how animations play, finish and stop together with the clips nested in them, and how
 * bodies find, replace, copy and store their parts. The animation tests build a fresh
 * `DanceStand`, drive its outer dance by calls and ticks, and look at the clips inside it or at
 * the texts its hooks collected. The body tests build their own small trees on a plain `Stand`, or
 * on one with a library of clips where a copy has to be compared with its source.
 */
#include "clips.h"
#include "game_engine/body/animation.h"
#include "game_engine/body/body.h"
#include "game_engine/info/game_state.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;

// Records the calls of the two protected hooks, which a test could not observe from outside.
class Dance : public Animation {
public:
    // Holds the hook calls in the order they came. The name is read at the time of the call, so a
    // test that compares names sets them before it announces anything.
    std::vector<std::string> heard;

protected:
    void animationDone() override { heard.push_back("done " + name()); }
    void animationInfo(const std::string& info) override { heard.push_back("info " + info); }
};

// The values are positions in the list of clips given to `Stand` below, which `nested` uses to say
// what to place. The two orders must change together: with "Step" moved to the front, `stepClip`
// would place the dance inside itself.
enum Clip : std::size_t { danceClip, stepClip, turnClip, innerClip };

/// A dance of ten frames holding a step, which holds a turn, and an inner dance.
struct DanceStand : Stand {
    // Static because the result is an argument of the base constructor, when there is no
    // `DanceStand` yet. "Step" and "Turn" are left out, so they are read as plain clips, while
    // "Inner" is an animation like the outer dance.
    static runtime::ClassRegistry classes() {
        runtime::ClassRegistry registry;
        registry.movie("Main").add<Dance>("Dance").add<Dance>("Inner");
        return registry;
    }
    // The base must be complete before `dance` is made, since `clip` takes it from the library
    // that the base holds.
    DanceStand()
        : Stand({{.className = "Dance",
                  .frameCount = 10,
                  .placements = {testing::nested("step", stepClip), testing::nested("inner", innerClip)}},
                 {.className = "Step", .frameCount = 10, .placements = {testing::nested("turn", turnClip)}},
                 {.className = "Turn", .frameCount = 10},
                 {.className = "Inner", .frameCount = 10}},
                classes()),
          dance(clip<Dance>("Dance")) {
        main().addChild(dance);
    }

    // These follow the names given to the placements, not the class names: dance, then "step",
    // then "turn".
    runtime::Clip& step() { return dance->child<runtime::Clip>("step"); }
    runtime::Clip& turn() { return step().child<runtime::Clip>("turn"); }
    Dance& inner() { return dance->child<Dance>("inner"); }

    std::shared_ptr<Dance> dance;
};

// The depth counts the levels of plain clips that play along: 0 moves only the dance, 1 also the
// step, and -1 all levels down to the turn. A nested animation is started as an animation of its
// own at both 1 and -1.
TEST(Animation, ItStandsStillUntilPlayedToItsDepth) {
    struct Row {
        int depth;
        bool step;
        bool turn;
    };
    for (const Row& row : {Row{0, false, false}, Row{1, true, false}, Row{-1, true, true}}) {
        DanceStand stand;
        EXPECT_FALSE(stand.dance->playing());
        EXPECT_FALSE(stand.step().playing());
        stand.dance->playAnimation(row.depth);
        EXPECT_TRUE(stand.dance->playing());
        EXPECT_EQ(stand.step().playing(), row.step) << row.depth;
        EXPECT_EQ(stand.turn().playing(), row.turn) << row.depth;
        EXPECT_EQ(stand.inner().animating(), row.depth != 0) << "an animation inside plays whole";
    }
}

TEST(Animation, AnInvisibleAnimationShowsWhilePlaying) {
    DanceStand stand;
    stand.dance->hide();
    stand.dance->playAnimation();
    EXPECT_TRUE(stand.dance->visible());
    // The turn lies two levels down, yet announcing done there stops it without hiding the dance.
    // Only `stopAnimation` brings back the hidden state from before the play.
    Animation::announceDone(stand.turn());
    EXPECT_TRUE(stand.dance->visible()) << "done leaves it shown";
    EXPECT_FALSE(stand.turn().playing());
    stand.dance->stopAnimation();
    EXPECT_FALSE(stand.dance->visible());
}

// The done is announced once, on the inner dance, and each of the two hooks runs once. The
// callback is filed on the outer dance alone and receives that dance, not the one where the
// announcement began.
TEST(Animation, DoneInsideANestedAnimationReachesBothInTurn) {
    DanceStand stand;
    std::vector<std::string> calls;
    stand.dance->addCB(Animation::CB_TYPE_DONE, [&](Animation& done) { calls.push_back("callback " + done.name()); });
    stand.dance->setName("outer");
    stand.inner().setName("inner");
    Animation::announceDone(stand.inner());
    EXPECT_EQ(stand.inner().heard, std::vector<std::string>{"done inner"});
    EXPECT_EQ(stand.dance->heard, std::vector<std::string>{"done outer"});
    EXPECT_EQ(calls, std::vector<std::string>{"callback outer"});

    // No info callback is filed yet, so this one reaches only the hook. The second announcement
    // comes from a plain clip and reaches both the hook and the callback of the dance around it.
    Animation::announceInfo(stand.step(), "half way");
    std::string told;
    stand.dance->addCB(Animation::CB_TYPE_INFO, [&](Animation&, const std::string& info) { told = info; });
    Animation::announceInfo(stand.step(), "end");
    EXPECT_EQ(told, "end");
    EXPECT_EQ(stand.dance->heard.back(), "info end");
}

// After done the dance itself counts as stopped although its step still runs. The second play
// shows that the running clips do not make the dance look as if it were already playing.
TEST(Animation, WithItsClipsPlayingOnAfterDoneItCanBePlayedAgain) {
    DanceStand stand;
    stand.dance->play_children_after_done = true;
    stand.dance->playAnimation();
    Animation::announceDone(*stand.dance);
    EXPECT_FALSE(stand.dance->playing());
    EXPECT_TRUE(stand.step().playing());
    stand.dance->playAnimation();
    EXPECT_TRUE(stand.dance->playing());
}

TEST(Animation, ATimedPlayStartsAtCreationAndEndsBackAtTheStart) {
    DanceStand stand;
    int ended = 0;
    stand.dance->addCB(Animation::CB_TYPE_PLAY_TIME, [&](Animation&) { ++ended; });
    // Two timed plays are asked for before the first tick, and neither starts the dance at once.
    // The end callback still runs just once over the 23 ticks.
    stand.dance->playTime(5);
    stand.dance->playTime(1);
    EXPECT_FALSE(stand.dance->playing());
    stand.ticks(1);
    EXPECT_TRUE(stand.dance->playing());
    stand.ticks(10);
    EXPECT_GT(stand.step().frame(), 1);
    stand.ticks(12);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(stand.dance->playing());
    EXPECT_EQ(stand.dance->frame(), 1);
    // The turn is checked as well, since going back to the start has to reach the deepest clip and
    // not just the dance.
    EXPECT_EQ(stand.turn().frame(), 1);
}

// The step is checked rather than the dance, to show that the setting decides for nested clips
// too: they stop with `stop_at_destroy` set and play on without it.
TEST(Animation, LeavingTheStageStopsItUnlessTold) {
    for (const bool stops : {true, false}) {
        DanceStand stand;
        stand.dance->stop_at_destroy = stops;
        stand.ticks(1);
        stand.dance->playAnimation();
        const auto held = stand.dance->removeFromParent();
        EXPECT_EQ(stand.step().playing(), !stops);
    }
}

TEST(Body, ItemsAndNames) {
    Stand stand;
    auto& body = stand.placed<Body>();
    for (const char* name : {"hat_item", "item", "shoe", "Itemless"}) {
        auto clip = std::make_shared<runtime::Clip>();
        clip->setName(name);
        body.addChild(clip);
    }
    // A display object that is no clip: `getItems` leaves it out in spite of its name, but
    // `getElementsByName` finds it. That makes three matches with "hat_item" and "item";
    // "Itemless" would be a fourth.
    auto plain = std::make_shared<runtime::DisplayObject>();
    plain->setName("plain_item");
    body.addChild(plain);
    std::vector<std::string> items;
    for (const runtime::Clip* item : body.getItems())
        items.push_back(item->name());
    EXPECT_EQ(items, (std::vector<std::string>{"hat_item", "item"}));
    EXPECT_EQ(body.getElementsByName("item").size(), 3U);
    EXPECT_EQ(body.grab("hat", "item")->name(), "hat_item");
}

TEST(Body, ItTakesTheOtherBodysPlaceInsideAnEntity) {
    Stand stand;
    auto& holder = stand.placed<Entity>();
    auto worn = stand.made<Body>();
    worn->moveTo({30, 40});
    // Takes index 0, so that the worn body sits at 1 and a replacement put merely at the front or
    // the end of an empty holder would not pass for the right place.
    holder.addChild(std::make_shared<runtime::Clip>());
    holder.addChild(worn);
    auto fresh = stand.made<Body>();
    fresh->replaceBody(*worn);
    EXPECT_EQ(holder.childIndex(*fresh), 1U);
    EXPECT_EQ(fresh->x(), 30);
    EXPECT_EQ(worn->parent(), nullptr);

    // The parent here is a plain clip and not an entity, so the replacement does nothing and the
    // old body stays where it was.
    auto loose = std::make_shared<runtime::Clip>();
    auto other = stand.made<Body>();
    loose->addChild(other);
    stand.made<Body>()->replaceBody(*other);
    EXPECT_EQ(other->parent(), loose.get());
}

// Adds nothing to `Body`, so a difference in what `clone` gives comes from the type alone.
class Girl : public Body {};

TEST(Body, AClonePutsItsClipsOnTheSameFrames) {
    runtime::ClassRegistry registry;
    registry.movie("Main").add<Body>("Look").add<Girl>("Girl");
    // Both bodies place the clip at position 1, "Dress". Its five frames leave room for frame 4,
    // which a fresh copy would not show by itself.
    Stand stand({{.className = "Look", .placements = {testing::nested("dress_item", 1)}},
                 {.className = "Dress", .frameCount = 5},
                 {.className = "Girl", .placements = {testing::nested("dress_item", 1)}}},
                std::move(registry));
    auto look = stand.clip<Body>("Look");
    look->child<runtime::Clip>("dress_item").gotoAndStop(4);
    const auto copy = look->clone();
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->child<runtime::Clip>("dress_item").frame(), 4);
    // The library gives this body the same dress as the other, so the missing child shows that the
    // copy was not built from the "Girl" clip.
    EXPECT_EQ(stand.clip<Girl>("Girl")->clone()->childCount(), 0U) << "a derived body gives a plain one";
}

TEST(Body, AStateKeepsItsBodiesApartFromItsData) {
    Stand stand;
    auto state = std::make_shared<GameState>("closet");
    auto worn = stand.made<Body>();
    state->getGameData()->store("girl", worn);
    // The same key is used for a body and for a string. Neither store replaces the other, and the
    // type of the lookup decides which one comes back.
    state->getGameData()->store("girl", std::string("name"));
    EXPECT_EQ(state->getBody("closet", "girl"), worn);
    EXPECT_EQ(*state->getData<std::string>("closet", "girl"), "name");
    EXPECT_EQ(state->getGameData()->getBody("boy"), nullptr);
}

} // namespace
} // namespace game_engine
