/*
 * Drives buttons with a simulated pointer and checks their clicks, their looks and the messages
 * they cause. `ButtonStand` supplies the library and the pointer moves, and `Clicks` collects the
 * names of the functions that ran. A test usually places one button, files functions on it, then
 * moves, presses and releases. Presses and releases happen wherever the last move left the
 * pointer, so the order of those calls decides what is tested.
 */
#include "clips.h"
#include "game_engine/global/globals.h"
#include "game_engine/units/unit.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;

/// Buttons of one, two and three frames at (400, 300), in a library of their own.
struct ButtonStand : Stand {
    // "Plain" and "Smart" are bound to other classes than the first three. "Plain" has three
    // frames like "Three", so a difference between them comes from the class and not from the
    // clip.
    static runtime::ClassRegistry classes() {
        runtime::ClassRegistry registry;
        registry.movie("Main")
            .add<MovieButton>("One")
            .add<MovieButton>("Two")
            .add<MovieButton>("Three")
            .add<BaseButton>("Plain")
            .add<SmartButton>("Smart");
        return registry;
    }
    ButtonStand()
        : Stand({testing::buttonClip("One", 1), testing::buttonClip("Two", 2), testing::buttonClip("Three", 3),
                 testing::buttonClip("Plain", 3), testing::buttonClip("Smart", 1)},
                classes()) {}

    // The button is given back by reference, so it lives on only as a child of the main clip. The
    // tick lets the stage take it in before a test moves the pointer.
    template <class T = MovieButton>
    T& button(const std::string& kind) {
        auto made = clip<T>(kind);
        made->moveTo({400, 300});
        main().addChild(made);
        ticks(1);
        return *made;
    }
    void move(runtime::Point at) { player().pointerMove(at); }
    void down() { player().pointerDown(player().pointer()); }
    void up() { player().pointerUp(player().pointer()); }

    static constexpr runtime::Point on{400, 300};
    static constexpr runtime::Point off{100, 100};
};

// Functions from `named` keep a pointer to this object, so it must stay in place for as long as
// the button may call them.
struct Clicks {
    std::vector<std::string> calls;
    BaseButton::Function named(const std::string& name) {
        // This object and the name together identify the function, so asking twice for the same
        // name gives two functions that count as one.
        return BaseButton::Function(this, name, [this, name](Item&, runtime::Event&) { calls.push_back(name); });
    }
};

TEST(Buttons, AClickRunsItsFunctionsInOrderAndAOneTimeButtonOnce) {
    ButtonStand stand;
    auto& button = stand.button("Three");
    Clicks clicks;
    button.click_function(clicks.named("first"));
    button.click_function(clicks.named("second"));
    // The same owner and name as the first filing, so it is not filed again and "first" is heard
    // once, in its original place.
    button.click_function(clicks.named("first"));
    button.one_time(true);
    // The second round finds the button disabled by `one_time`, and so adds nothing to the calls.
    for (int i = 0; i < 2; ++i) {
        stand.move(ButtonStand::on);
        stand.down();
        stand.up();
    }
    EXPECT_EQ(clicks.calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(button.enabled());
    EXPECT_EQ(button.frame(), 1);
}

TEST(Buttons, ARollOutBetweenPressAndReleaseCountsOnce) {
    ButtonStand stand;
    auto& button = stand.button("Three");
    Clicks clicks;
    button.click_function(clicks.named("click"));
    stand.move(ButtonStand::on);
    stand.down();
    // Leaving once with the button held and coming back still counts as a click on release;
    // leaving twice, as below, does not.
    stand.move(ButtonStand::off);
    stand.move(ButtonStand::on);
    stand.up();
    EXPECT_EQ(clicks.calls.size(), 1U) << "out once and back";

    // The pointer still lies on the button after the release above, so no move is needed before
    // this press.
    stand.down();
    for (int i = 0; i < 2; ++i) {
        stand.move(ButtonStand::off);
        stand.move(ButtonStand::on);
    }
    stand.up();
    EXPECT_EQ(clicks.calls.size(), 1U) << "out twice";
    stand.move(ButtonStand::off);
    stand.down();
    stand.up();
    EXPECT_EQ(clicks.calls.size(), 1U) << "a release away from it";
}

TEST(Buttons, StatesShowByFrameOrByScale) {
    struct Row {
        const char* kind;
        int rollFrame;
        double rollScale;
        int clickFrame;
        double clickScale;
    };
    // A button shows a state by its frame if it has one for it, and otherwise by its scale. "Two"
    // has a frame for rolling over but none for the press, so it stays on frame 2 and shrinks to
    // 0.9. The press sets the scale rather than multiplying it: "One" goes from 1.1 to 0.9, not to
    // 0.99. "Plain" changes neither.
    for (const Row& row :
         {Row{"Three", 2, 1, 3, 1}, Row{"Two", 2, 1, 2, 0.9}, Row{"One", 1, 1.1, 1, 0.9}, Row{"Plain", 1, 1, 1, 1}}) {
        ButtonStand stand;
        auto& button = stand.button<BaseButton>(row.kind);
        stand.move(ButtonStand::on);
        EXPECT_EQ(button.frame(), row.rollFrame) << row.kind;
        EXPECT_DOUBLE_EQ(button.scaleX(), row.rollScale) << row.kind;
        stand.down();
        EXPECT_EQ(button.frame(), row.clickFrame) << row.kind;
        EXPECT_DOUBLE_EQ(button.scaleX(), row.clickScale) << row.kind;
        // The pointer leaves before the release, so the button must return to its first look
        // without a click to end the press.
        stand.move(ButtonStand::off);
        stand.up();
        EXPECT_EQ(button.frame(), 1) << row.kind;
        EXPECT_DOUBLE_EQ(button.scaleX(), 1) << row.kind;
    }
}

TEST(Buttons, OnAPhoneEveryTapClicksWithoutHover) {
    ButtonStand stand;
    auto platform = std::make_shared<PlatformInfo>();
    platform->platform(PlatformInfo::PLATFORM_MOBILE);
    // Filed before the button is made, so that the button is on a phone from its start.
    Globals::of(stand.movie()).addObject(platform, Globals::PLATFORM_INFO);
    auto& button = stand.button("Three");
    Clicks clicks;
    button.click_function(clicks.named("click"));
    button.roll_over_function(clicks.named("over"));
    for (int i = 0; i < 2; ++i) {
        stand.move(ButtonStand::on);
        stand.down();
        stand.up();
        // Moving away does not undo the look on a phone, which is why the button is still on frame
        // 2 at the end.
        stand.move(ButtonStand::off);
    }
    EXPECT_EQ(clicks.calls, (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(button.frame(), 2) << "the last touch lies on it";
}

TEST(Buttons, AnUnknownClickSoundIsRefused) {
    ButtonStand stand;
    auto& button = stand.button("One");
    button.behaviour().click_sound("Boing");
    // The refused name leaves the earlier sound in place, and the console holds the one warning
    // and nothing else.
    EXPECT_EQ(button.behaviour().click_sound(), "Click");
    EXPECT_EQ(
        stand.console->lines,
        std::vector<std::string>{"[BaseButton] Warning: Attempted to set unregistered sound Boing as click sound"});
}

TEST(Buttons, TheHitBoxOfAScaledItemCoversItOnce) {
    ButtonStand stand;
    // Made by hand instead of through `button`, because the box and the scale have to be set
    // before the item is on the stage.
    auto item = stand.clip<MovieButton>("One");
    item->bounding_box = true;
    item->setScale(2);
    item->moveTo({400, 300});
    stand.main().addChild(item);
    stand.ticks(1);
    const runtime::Rect covered = item->bounds();
    // The clip is 80 wide around its centre, so at scale 2 it covers 400 - 80 = 320 to 480. A box
    // that took the scale twice would be 320 wide.
    EXPECT_DOUBLE_EQ(covered.width, 160);
    EXPECT_DOUBLE_EQ(covered.x, 320);
    EXPECT_DOUBLE_EQ(covered.y, 260);
}

TEST(Buttons, ASmartButtonOutsideAUnitEndsTheGame) {
    ButtonStand stand;
    // The helper puts the button straight into the main clip, which is no unit. That is why the
    // message names "Main" as the parent, with an empty name.
    stand.button<SmartButton>("Smart");
    EXPECT_EQ(stand.console->lines.front(),
              ">>> Error [Type: Design] [Code: 107] Object of type game_engine.buttons.smart::SmartButton has an "
              "invalid location. Parent info [ type : Main , name :  ].");
    EXPECT_EQ(stand.console->exits, std::vector<int>{1});
}

TEST(Buttons, NamePartsOfTheTarget) {
    ButtonStand stand;
    auto& button = stand.button("One");
    button.setName("star_3");
    std::vector<std::optional<std::string>> parts;
    // The address of `parts` serves only as the owner that identifies the function. Parts are
    // split at the underscore and counted from zero: "star_3" has "3" as part 1 and no part 2.
    button.click_function(BaseButton::Function(&parts, "parts", [&parts](Item&, runtime::Event& event) {
        parts.push_back(BaseButton::getNamePartFromEvent(event, 1));
        parts.push_back(BaseButton::getNamePartFromEvent(event, 2));
    }));
    stand.move(ButtonStand::on);
    stand.down();
    stand.up();
    EXPECT_EQ(parts, (std::vector<std::optional<std::string>>{"3", std::nullopt}));
}

} // namespace
} // namespace game_engine
