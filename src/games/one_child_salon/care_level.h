#pragma once

#include "one_child_salon/sounds.h"

#include <array>

namespace one_child_salon {

/// The care level: thirteen steps for one girl, one tool lit at a time. A towel round her, water sprayed on three
/// spots, a rub, two cuts, oil and a wait, a mix stirred in a panel and combed in, a cover and a wait, a shower,
/// shampoo, lather, a wait and a rinse, a drying rub, the dryer, and a last rub while drying. Its end opens the
/// braiding level.
class CareLevel : public salon::ToolLevel {
public:
    CareLevel(salon::Shell& shell, std::function<void()> done);

    void enter() override;

private:
    /// The cursor's frames: the tool in her hairdresser's hand.
    enum InHand : int {
        sprayerInHand = 2,
        towelInHand,
        hairRubInHand,
        scissorsInHand,
        oilInHand,
        firstIngredientInHand,
        applicatorInHand = 11,
        mixInHand,
        coverInHand,
        combInHand,
        showerInHand,
        shampooInHand,
        latherInHand,
        rinseInHand,
        dryingRubInHand,
        dryerInHand,
        dryingHairRubInHand,
    };

    /// The marker's frames: where a tool goes, or what to press.
    enum Marks : int {
        towelPlace = 2,
        bowlPlace = 4,
        mixerOn,
        mixerAgain,
        mixDone,
        dipPlace,
        coverPlace,
        coverToTakeOff,
        shampooPlace,
        rinseToStart,
        lastRubToStart,
    };

    /// The guide's frames, one for each stroke.
    enum Guides : int { noGuide = 1, firstCut, secondCut, combWithMix, combAfterCover };

    /// The single-slot panel's frames: the applicator ready, in use, the cover ready.
    enum Slot : int { applicatorReady = 2, slotInUse, coverReady = 5 };

    /// The mixing bowl tool's frames after the panel: the mix made, then the applicator dipped in it.
    enum BowlTool : int { dipped = 4, mixMade };

    /// The drying clip's frames: blowing while the dryer counts, at rest otherwise.
    enum DryerLook : int { dryerBlowing = 2, dryerResting };

    void towelAndSpray();
    void rubAndCut();
    void oilAndMix();
    void mixOnAndCover();
    void washing();
    void drying();
    void pressRules();
    void releaseRules();
    void moveRules();

    /// A thought bubble of what comes next, closed by the step after it.
    void bubbleThen(int picture, std::string_view next);
    void bubbleAway() { part("dreamMc").gotoAndStop("end"); }
    /// A wait clock comes in on its frame and runs by itself; its end calls the next step.
    void clockIn(int clock);
    void clockOut();
    /// Every way out: the tool put down, the loops ended, the menu music, the chooser.
    void leaveLevel();
    /// The tool that a step hands over, without a press.
    void handOver(int tool);
    void finishRub(salon::Icon* icon);

    std::function<void()> done_;
    salon::Icon sprayer{shell_, "toolM1"};
    salon::Icon towel{shell_, "toolM2"};
    salon::Icon hairRub{shell_, "toolM3"};
    salon::Icon scissors{shell_, "toolM4"};
    salon::Icon oil{shell_, "toolM5"};
    salon::Icon bowl{shell_, "toolM6"};
    salon::Icon shower{shell_, "toolM7"};
    salon::Icon shampoo{shell_, "toolM8"};
    salon::Icon dryingRub{shell_, "toolM9"};
    salon::Icon dryer{shell_, "toolM10"};
    std::array<salon::Icon, 4> ingredients{{{shell_, "Ic1"}, {shell_, "Ic2"}, {shell_, "Ic3"}, {shell_, "Ic4"}}};
    salon::Icon slot{shell_, "iconMc"};
    salon::Marker arrMc{shell_, "arrMc"};
    salon::Stroke stroke{shell_, {.guide = "dragarr2", .tracingFrames = {scissorsInHand, combInHand}}};

    // The rubs, in the order she has them. The hair rub tool's look works while it counts.
    std::function<void(bool)> rubTool = [this](bool counted) { part("dragMc.kk").gotoAndStop(counted ? 2 : 1); };
    salon::Rub hairRubbing{
        .tool = hairRubInHand, .target = "HairM1", .limit = 200, .companions = {"ldM1"}, .feedback = rubTool};
    salon::Rub oiling{.tool = oilInHand, .target = "oilMc", .limit = 200, .companions = {"ldM2"}};
    salon::Rub mixOn{.tool = mixInHand, .target = "cream", .limit = 200, .companions = {"dragMc.ss", "ldM3"}};
    salon::Rub showering{.tool = showerInHand, .target = "water", .limit = 200, .companions = {"ldM4"}};
    salon::Rub lather{
        .tool = latherInHand, .target = "bubbleMc", .limit = 200, .companions = {"water", "shampoo", "ldM5"}};
    salon::Rub rinse{.tool = rinseInHand, .target = "bubbleMc", .limit = 400, .companions = {"water", "ldM6"}};
    salon::Rub dryingRubbing{
        .tool = dryingRubInHand, .target = "water", .limit = 800, .companions = {"dryerMc.dryM", "ldM7"}};
    // The dryer blows while it is over her hair; its bar is what it fills.
    salon::Rub blowing{
        .tool = dryerInHand, .target = "ldM8", .touched = "dryerMc", .limit = 200, .feedback = [this](bool counted) {
            part("dryerMc").gotoAndStop(counted ? 2 : 3);
        }};
    salon::Rub lastRub{.tool = dryingHairRubInHand,
                       .target = "drr",
                       .touched = "dryerMc",
                       .limit = 200,
                       .companions = {"ldM1"},
                       .feedback = rubTool};
};

} // namespace one_child_salon
