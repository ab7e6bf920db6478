/*
 * Checks how a movie picks the class behind a clip, how keys and stage notices travel, and how the
 * pointer's look follows what is under it. Class names from the library are looked up in a
 * registry, first among the movie's own classes and then among the shared ones. The tests read the
 * outcome from a counter kept in the movie's state, from lists filled by handlers, or from the
 * player.
 */
#include "stand.h"

using namespace runtime;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

struct Tally {
    int count = 0;
};

class Counter : public Clip {
protected:
    // Counts in the movie's state, which is shared by the clips of one movie, so the total tells
    // how many were set up.
    void setUp() override { ++movie()->state<Tally>().count; }
};

class Other : public Clip {};

TEST(Classes, AMoviesOwnClassesComeBeforeTheSharedOnes) {
    ClassRegistry classes;
    classes.shared().add<Other>("Piece").add<Counter>("Counter");
    classes.movie("Main").add<Counter>("Piece");
    // Registered for another movie, so it must not affect this one: "b" still gets the shared
    // class.
    classes.movie("Elsewhere").add<Other>("Counter");
    Stand stand{{{.className = "Main", .placements = {nested("a", 1), nested("b", 2)}},
                 {.className = "Piece"},
                 {.className = "Counter"}},
                std::move(classes)};
    EXPECT_NE(dynamic_cast<Counter*>(&stand.main().child("a")), nullptr);
    EXPECT_NE(dynamic_cast<Counter*>(&stand.main().child("b")), nullptr);
    const Clip& main = stand.main();
    // The reference gives typeid the dynamic type, so a subclass would be noticed here.
    EXPECT_EQ(typeid(main), typeid(Clip)) << "a class without code is a plain clip";
    EXPECT_EQ(stand.movie().state<Tally>().count, 2);
    const auto made = stand.movie().make("Piece");
    // The two placed clips made 2; this one is counted although it was never added to the tree.
    EXPECT_EQ(stand.movie().state<Tally>().count, 3) << "a clip made by code is set up at once";
    EXPECT_THROW(stand.movie().make("Nothing"), std::runtime_error);
}

TEST(Keys, ReachTheStage) {
    Stand stand{{{.className = "Main"}}};
    std::vector<DeviceKey> keys;
    stand.movie().onStage(EventType::keyDown, {"key", [&](Event& event) { keys.push_back(event.key); }});
    stand.player().key(DeviceKey::back);
    stand.player().key(DeviceKey::other);
    EXPECT_THAT(keys, ElementsAre(DeviceKey::back, DeviceKey::other));
}

TEST(StageNotices, ComeAsObjectsJoinOrLeaveTheStageAndTicksReachThemEitherWay) {
    Stand stand{{{.className = "Main"}}};
    std::vector<std::string> heard;
    auto outer = std::make_shared<DisplayObject>();
    auto inner = std::make_shared<DisplayObject>();
    outer->setName("outer");
    inner->setName("inner");
    outer->addChild(inner);
    for (const auto& object : {outer, inner})
        for (const auto& notice : {std::pair{EventType::addedToStage, "on"}, {EventType::removedFromStage, "off"}})
            object->on(notice.first,
                       {"notice", [&heard, word = notice.second](Event& event) {
                            heard.push_back(std::string(word) + " " + event.current().name() +
                                            (event.current().stage() != nullptr ? " on stage" : " off stage"));
                        }});
    // Joining a movie gives the object ticks while it is still off the stage.
    outer->joinMovie(stand.movie().shared_from_this());
    outer->on(EventType::enterFrame, {"tick", [&heard](Event&) { heard.push_back("tick"); }});
    Stand elsewhere{{{.className = "Main"}}};
    // The other stand's tick is not heard, so the list starts with one "tick", not two.
    elsewhere.player().advance(tickLength);
    stand.player().advance(tickLength);
    stand.main().addChild(outer);
    auto shelf = std::make_shared<DisplayObject>();
    stand.main().addChild(shelf);
    // A move from one parent on the stage to another sends no notice, neither off nor on.
    shelf->addChild(outer);
    stand.main().removeChild(*shelf);
    // The outer object hears before the inner one. By the time of the "off" notices the stage is
    // already gone from both.
    EXPECT_THAT(heard, ElementsAre("tick", "on outer on stage", "on inner on stage", "off outer off stage",
                                   "off inner off stage"));
}

TEST(PointerLook, ShowsAHandOverAButtonAndHidesWhileAMovieSaysSo) {
    Stand stand{
        {{.className = "Main", .placements = {nested("button", 1)}}, {.placements = {area("face", {0, 0, 100, 100})}}}};
    stand.main().child("button").setButtonMode(true);
    Player& player = stand.player();
    // The button itself draws nothing; the pointer is over the area inside it, and the clip's
    // button mode counts for that.
    player.pointerMove({50, 50});
    EXPECT_TRUE(player.overButton());
    player.pointerMove({150, 50});
    EXPECT_FALSE(player.overButton());
    stand.movie().hidePointer();
    EXPECT_FALSE(player.pointerShown());
    stand.movie().showPointer();
    EXPECT_TRUE(player.stats().pointerShown);
}

} // namespace
