#pragma once

#include "one_child_salon/care_level.h"
#include "one_child_salon/later_level.h"
#include "salon_template/final_picture.h"

#include <array>

namespace one_child_salon {

/// What the levels hand on to each other. Every start page sets it back.
struct GameState {
    /// Progress: 0 nothing done, 1 the care level done (the braiding level opens), 2 the final page reached.
    int LevelNum = 0;
    /// The braid style chosen, 1 to 6; 0 none.
    int hairNum = 0;
    /// The accessory worn in each of the six slots, 1 to 6; `noAccessory` for none.
    std::array<int, 6> chNum{};
    /// The levels' counters and stroke state.
    int checkNum1 = 0;
    int checkNum2 = 0;
    int starthit1 = 0;
    int i1 = 0;
    int i2 = 0;

    static constexpr int noAccessory = 7;
};

/// The one-child salon: a title, a chooser of two levels with their lock states, the care level, the braiding,
/// accessories and finishing levels in a fixed order, and a final page that prints or saves her portrait.
class OneChildSalonTimeline : public salon::Shell {
public:
    OneChildSalonTimeline();

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }

    void playButfunc(runtime::Event& event);
    void selectclick(runtime::Event& event);
    void menuFunn(runtime::Event& event);

protected:
    void addScreens() override;

private:
    void startPage();
    void selectionPage();
    void finalPage();
    void chooserSteps();
    /// The common part of every level screen: the wipe and the empty hand parked.
    void levelScreen();
    /// The same for a later level, with its menu button, then the level itself.
    void laterScreen(LaterLevel& level, std::string_view menuButton);
    /// The chooser's buttons show their lock state; after the slide-in they also take presses.
    void showLocks(bool enabled);
    void play(const salon::Effect& effect) { board().play(effect); }

    GameState state_;
    CareLevel care_{*this, [this] { state_.LevelNum = 1; }};
    LaterLevels later_ = makeLaterLevels(*this);
    /// The later level shown last, which its menu button leaves; none on the care level.
    LaterLevel* shownLevel_ = nullptr;
    // Her portrait is the picture.
    salon::FinalButtons finalButtons_{*this, {.picture = "mainMc1", .fileName = "Tinselmoor.jpg"}};
};

} // namespace one_child_salon
