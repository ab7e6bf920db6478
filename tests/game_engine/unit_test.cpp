/*
 * Runs a Unit inside a small movie and checks when its buttons turn on, which record it publishes
 * when it is left, and what its save and print requests carry. UnitStand builds the movie, and its
 * two listeners on the main clip collect the parameters of the UNIT_DONE and UNIT_OUTPUT events. A
 * typical test ticks once, dispatches a transition event on the main clip, then taps or calls the
 * screen and reads the collected records. The order of tick and transition matters and is tested
 * both ways. The last test puts entities inside units to see which game data they reach.
 */
#include "clips.h"
#include "game_engine/global/globals.h"
#include "game_engine/units/unit.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;

// Makes the inherited calls public so that tests can use them directly, and fixes the defaults
// that show up in the records: goNext() without arguments reports frame "later" and transition
// "fade".
class Screen : public Unit {
public:
    Screen() {
        game_zone = "Garden";
        next_frame = "later";
        transition = "fade";
    }
    using Unit::goBack;
    using Unit::goNext;
    using Unit::goReplay;
    using Unit::print;
    using Unit::save;
    // Holds the names of the hooks in the order they ran, so one comparison proves both the order
    // and that neither ran twice.
    std::vector<std::string> hooks;
    bool transitionIsDone() const { return transition_done; }

protected:
    void init() override { hooks.emplace_back("init"); }
    void transitionDone() override { hooks.emplace_back("transitionDone"); }
};

// These are indexes into the clip list given to Stand, so the order here must follow that list:
// backClip is 2 because "Back" is the third entry.
enum Clip : std::size_t { mainClip, screenClip, backClip, plainClip, boxClip };

/// A screen unit standing on both labelled frames of the main clip, with a back button, a plain button wired as
/// "next_button", a social link, and a button deeper down.
struct UnitStand : Stand {
    // Binds class names of the clip list to C++ types. "Box" has no entry, and tests reach that
    // clip as a plain DisplayObject.
    static runtime::ClassRegistry classes() {
        runtime::ClassRegistry registry;
        registry.movie("Main").add<Screen>("Screen").add<BackButton>("Back").add<BaseButton>("Plain");
        return registry;
    }
    // The placements fix where tap() must aim in the screen's space: the back button at (100,
    // 100), next_button at (300, 100), the social link at (500, 100). The deep button ends up at
    // (300, 300), the box's (0, 300) plus its own (300, 0).
    UnitStand()
        : Stand({{.className = "Main",
                  .frameCount = 2,
                  .labels = {{"first", 1}},
                  .stops = {1, 2},
                  .placements = {testing::nested("screen", screenClip)}},
                 {.className = "Screen",
                  .placements = {testing::nested("back_button", backClip, {100, 100}),
                                 testing::nested("next_button", plainClip, {300, 100}),
                                 testing::nested("facebook_button", plainClip, {500, 100}),
                                 testing::nested("box", boxClip, {0, 300})}},
                 testing::buttonClip("Back", 1),
                 testing::buttonClip("Plain", 1),
                 {.className = "Box", .placements = {testing::nested("deep", plainClip, {300, 0})}}},
                classes()) {
        // Both handlers capture this and append to members, so a stand must stay where it was
        // built while events can still arrive.
        main().on(GameEvent::UNIT_DONE, runtime::Handler("done", [this](runtime::Event& event) {
                      done.push_back(FrameworkEvent::paramsOf<GameEventUnitDoneParameter>(event));
                  }));
        main().on(GameEvent::UNIT_OUTPUT, runtime::Handler("output", [this](runtime::Event& event) {
                      output.push_back(FrameworkEvent::paramsOf<GameEventUnitOutputParameter>(event));
                  }));
    }

    Screen& screen() { return main().child<Screen>("screen"); }
    // Searches below direct children too, so the result is the three buttons of the screen plus
    // the one in the box.
    std::vector<BaseButton*> buttons() { return screen().container.getChildrenByTypeRecursively<BaseButton>(); }
    // all_of is true for an empty list whatever the argument, so the answer means something only
    // when buttons exist. The first test therefore depends on its count of 4.
    bool allEnabled(bool on) {
        return std::ranges::all_of(buttons(), [on](const BaseButton* button) { return button->enabled() == on; });
    }
    // Sent from the main clip, not from the screen. Passing a type other than TYPE_DONE shows that
    // the unit ignores transition events that do not report the end.
    void transitionDone(const char* type = GameEventTransitionParameter::TYPE_DONE) {
        GameEvent(GameEvent::TRANSITION, std::make_shared<GameEventTransitionParameter>(type)).dispatch(main());
    }
    void tap(runtime::Point at) {
        player().pointerMove(at);
        player().pointerDown(at);
        player().pointerUp(at);
    }

    std::vector<std::shared_ptr<GameEventUnitDoneParameter>> done;
    std::vector<std::shared_ptr<GameEventUnitOutputParameter>> output;
};

TEST(Units, ButtonsWaitForTheTransitionAndTheUnitIsDoneOnce) {
    UnitStand stand;
    stand.ticks(1);
    EXPECT_EQ(stand.buttons().size(), 4U);
    EXPECT_TRUE(stand.allEnabled(false));
    stand.transitionDone("TYPE_OTHER");
    EXPECT_TRUE(stand.allEnabled(false));
    stand.transitionDone();
    EXPECT_TRUE(stand.allEnabled(true));
    EXPECT_EQ(stand.screen().hooks, (std::vector<std::string>{"init", "transitionDone"}));

    // The tap on the back button ends the unit. The later tap on next_button and the direct
    // goNext() must add no second record; the direct call shows that the unit itself refuses, not
    // just its disabled buttons.
    stand.tap({100, 100});
    stand.tap({300, 100});
    stand.screen().goNext();
    ASSERT_EQ(stand.done.size(), 1U) << "one click of the back button, and nothing after";
    EXPECT_EQ(stand.done[0]->type, "TYPE_BACK");
    EXPECT_EQ(stand.done[0]->count, 1U);
    EXPECT_EQ(stand.done[0]->transition, "fade");
    EXPECT_TRUE(stand.allEnabled(false));

    // Kept so that its address can be compared below: the record must refer to the very clip that
    // was passed in.
    const auto& picture = stand.main();
    stand.screen().save(stand.main());
    stand.screen().print(stand.main());
    ASSERT_EQ(stand.output.size(), 2U) << "output works also when done";
    EXPECT_EQ(stand.output[0]->type, "TYPE_SAVE");
    EXPECT_EQ(stand.output[0]->mc.get(), &picture);
    EXPECT_EQ(stand.output[0]->rect, std::nullopt);
    EXPECT_EQ(stand.output[1]->type, "TYPE_PRINT");
}

TEST(Units, ATransitionBeforeCreationLeavesTheButtonsOn) {
    UnitStand stand;
    // The event comes before the first tick. The screen does not count the transition as done yet,
    // but it must not be lost: after the tick both hooks have run in the usual order and the
    // buttons are on.
    stand.transitionDone();
    EXPECT_FALSE(stand.screen().transitionIsDone());
    stand.ticks(1);
    EXPECT_TRUE(stand.allEnabled(true));
    EXPECT_EQ(stand.screen().hooks, (std::vector<std::string>{"init", "transitionDone"}));
}

TEST(Units, TheDoneRecords) {
    struct Row {
        std::function<void(Screen&)> go;
        const char* type;
        std::uint32_t count;
        std::optional<std::string> next;
        std::optional<std::string> transition;
    };
    // A count of 0 is reported as 1, while 3 stays 3. A transition given in the call replaces the
    // default "fade". goReplay() reports "first" because the main clip stands on frame 1, which
    // carries that label.
    const std::vector<Row> rows = {
        {[](Screen& screen) { screen.goBack(0); }, "TYPE_BACK", 1, std::nullopt, "fade"},
        {[](Screen& screen) { screen.goBack(3, "wipe"); }, "TYPE_BACK", 3, std::nullopt, "wipe"},
        {[](Screen& screen) { screen.goNext(); }, "TYPE_NEXT", 0, "later", "fade"},
        {[](Screen& screen) { screen.goNext("end", "wipe"); }, "TYPE_NEXT", 0, "end", "wipe"},
        {[](Screen& screen) { screen.goReplay(); }, "TYPE_NEXT", 0, "first", "fade"},
    };
    for (const Row& row : rows) {
        // A fresh stand for each row, because a unit publishes only one done record.
        UnitStand stand;
        stand.ticks(1);
        row.go(stand.screen());
        ASSERT_EQ(stand.done.size(), 1U);
        EXPECT_EQ(stand.done[0]->type, row.type);
        EXPECT_EQ(stand.done[0]->count, row.count);
        EXPECT_EQ(stand.done[0]->next_frame, row.next);
        EXPECT_EQ(stand.done[0]->transition, row.transition);
    }
    UnitStand unlabelled;
    // The screen stands on frame 2 as well, so it is still there to call. The replay then falls
    // back to the default next frame instead of using the label of frame 1.
    unlabelled.main().gotoAndStop(2);
    unlabelled.screen().goReplay();
    EXPECT_EQ(unlabelled.done.at(0)->next_frame, "later") << "frame 2 carries no label of its own";
}

TEST(Units, ALinkThatDoesNotOpenIsLoggedWithTheUnitsZone) {
    UnitStand stand;
    // The logger supplies game_name and domain_url in the body checked below, while game_zone
    // comes from the screen and button_name from the tapped button.
    Globals::of(stand.movie())
        .addObject(std::make_shared<Logger>(stand.movie(), "garden", "games.example"), Globals::LOGGER);
    stand.ticks(1);
    // Without this the buttons would still be off and the tap would do nothing.
    stand.transitionDone();
    stand.tap({500, 100});
    ASSERT_EQ(stand.wire->sent.size(), 1U);
    EXPECT_EQ(stand.wire->sent[0].first.body,
              "button_name=facebook_button&domain_url=games.example&game_name=garden&game_zone=Garden");
}

class Probe : public Entity {
public:
    GameData* data() { return getUnitGameData(); }
};

TEST(Units, EntitiesInsideFindTheDataThatTheirUnitTook) {
    UnitStand stand;
    // This probe goes into the box, two levels below the screen, so the lookup has to climb past a
    // parent that is no unit.
    auto first = stand.made<Probe>();
    stand.screen().child<runtime::DisplayObject>("box").addChild(first);
    EXPECT_EQ(first->data(), nullptr) << "none was registered when the unit was made";

    auto state = std::make_shared<GameState>("A");
    Globals::of(stand.movie()).addObject(state->getGameData(), Globals::GAME_DATA);
    // Made after the registration, unlike the stand's own screen, so the probe below it must find
    // exactly the registered object; the addresses are compared.
    auto later = stand.clip<Screen>("Screen");
    stand.main().addChild(later);
    auto second = stand.made<Probe>();
    later->addChild(second);
    EXPECT_EQ(second->data(), state->getGameData().get());
}

} // namespace
} // namespace game_engine
