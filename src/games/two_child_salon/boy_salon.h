#pragma once

#include "two_child_salon/sounds.h"

#include <array>

namespace two_child_salon {

/// The boy's salon: a towel, a cream and a wait, drops, a gentle close-up (a cotton bud and a soothing ointment),
/// oil massaged in under a cover, then one of three haircuts combed and cut, trimmed for the second. After it his
/// hair is dyed from a bowl he mixes, washed, dried, combed and styled, and he is dressed. One thing is lit at a
/// time, and each step leads to the next.
class BoySalon : public salon::ToolLevel {
public:
    /// `done` is told when the player leaves him for the final page.
    BoySalon(salon::Shell& shell, std::function<void()> done);

    void enter() override;

    /// The haircut chosen, 1 to 3; 0 until the chooser's OK.
    int haircut() const { return haircut_; }

private:
    /// The cursor's frames: the tool in his hairdresser's hand.
    enum InHand : int {
        towelInHand = 2,
        creamInHand,
        dropsInHand,
        cottonBudInHand,
        tracingCursor,
        ointmentInHand,
        oilInHand,
        massageInHand,
        coverInHand,
        combInHand,
        scissorsInHand,
        trimmerInHand,
        firstDyeInHand,
        hairDyeInHand,
        secondDyeInHand,
        thirdDyeInHand,
        dyeInHand,
        showerInHand,
        shampooInHand,
        latherInHand,
        secondShowerInHand,
        rinseInHand,
        dryerInHand,
        secondCombInHand,
        stylingInHand,
        sunglassesInHand = 38,
        clothesInHand = 51,
    };

    // The steps, by what the player is doing.
    void tools();
    void creamAndDrops();
    void closeUp();
    void oilAndCover();
    void haircutSteps();
    void trimming();
    void dye();
    void washing();
    void styling();
    void dressing();
    void pressRules();
    void releaseRules();
    void moveRules();

    static std::string stepO(int number);
    /// What his bubble shows, in the order they come: the frames of its `wish`, after its resting look.
    enum class Wish { drops = 2, closeUp, oil, cover, haircut, scissors, dye, shower, wait, towel, dryer, comb, spray };
    /// A bubble, then the step after it.
    void bubbleThen(std::string_view next, Wish wish);
    /// A bubble, and 2800 ms later the step that takes it away and goes on.
    void thinkThen(std::string name, std::string next, Wish wish, std::function<void()> then);
    /// The icons come in one after another, zooming in unless an `entrance` is given.
    void showInTurn(int firstStep, std::initializer_list<std::string_view> icons, salon::Duration gap,
                    std::string_view next, const std::function<void(runtime::Clip&)>& entrance = {});
    void offerPanel(int frame) { slideIn("iconSc", frame, 716); }
    /// The haircut fixes which hair every later tool works on.
    void chooseHaircut(int model);
    /// A part of the chosen hair.
    std::string hair(std::string_view child) const;
    int pieces() const { return haircut_ == 1 ? 6 : 8; }
    salon::Rule cut();
    salon::Rule trim();
    /// The eyes shut while water runs over him.
    void eyesShut(bool shut);

    std::function<void()> done_;
    int haircut_ = 0;
    /// Pieces cut with the scissors.
    int cuts_ = 0;

    salon::Icon towel{shell_, "toolMc6"};
    salon::Icon cream{shell_, "toolMc1"};
    salon::Icon drops{shell_, "toolMc2"};
    salon::Icon closeUpOpener{shell_, "toolMc5"};
    salon::Icon oil{shell_, "toolMc8"};
    salon::Icon comb{shell_, "toolMc3"};
    salon::Icon scissors{shell_, "toolMc4"};
    salon::Icon firstDye{shell_, "toolMc12"};
    salon::Icon hairDye{shell_, "toolMc10"};
    salon::Icon secondDye{shell_, "toolMc9"};
    salon::Icon shower{shell_, "toolMc18"};
    salon::Icon shampoo{shell_, "toolMc7"};
    salon::Icon lather{shell_, "toolMc17"};
    salon::Icon rinse{shell_, "toolMc15"};
    salon::Icon dryer{shell_, "toolMc13"};
    salon::Icon secondComb{shell_, "toolMc14"};
    salon::Icon stylingTool{shell_, "toolMc16"};
    /// The single-slot panel: the cover, the trimmer, the third dye, the sunglasses and the clothes.
    salon::Icon panel{shell_, "iconSc"};
    salon::Marker arrSc{shell_, "arrSc"};
    salon::Stroke swab{shell_, {.guide = "dragarr2", .tracingFrames = {tracingCursor}}};
    salon::StyleChooser chooser{
        shell_, sounds::kit, {.panel = "zoomMs", .pictures = {"hairMs1", "hairMs2", "hairMs3"}, .ok = "okbtn"}};

    // The rubs, in the order he has them; those on his hair take their targets and hints from the haircut.
    salon::Rub massage{
        .tool = massageInHand, .target = "oilSc", .companions = {"oil1", "oil2", "oil3", "ldM1"}, .bar = 2, .hint = 1};
    salon::Rub combing{.icon = "toolMc3",
                       .tool = combInHand,
                       .companions = {"ldM2"},
                       .feedback = [this](bool counted) { combShows(counted); },
                       .bar = 3};
    salon::Rub trimmer{.tool = trimmerInHand, .bar = 4, .hint = 5};
    salon::Rub dyeing{.tool = dyeInHand, .target = "pinkcream.a1", .companions = {"ldM4"}, .bar = 5};
    salon::Rub firstShower{.icon = "toolMc18",
                           .tool = showerInHand,
                           .target = "waterSc",
                           .companions = {"ldM5"},
                           .feedback = [this](bool counted) { eyesShut(counted); },
                           .bar = 6,
                           .loop = sounds::showersound};
    salon::Rub latherUp{.icon = "toolMc17",
                        .tool = latherInHand,
                        .target = "waterSc",
                        .limit = 360,
                        .companions = {"shampooMc", "bubbleMc", "ldM6"},
                        .bar = 7};
    salon::Rub secondShower{.icon = "toolMc18",
                            .tool = secondShowerInHand,
                            .target = "waterSc",
                            .limit = 540,
                            .companions = {"bubbleMc", "ldM7"},
                            .feedback = [this](bool counted) { eyesShut(counted); },
                            .bar = 8,
                            .loop = sounds::showersound};
    salon::Rub rinsing{
        .icon = "toolMc15", .tool = rinseInHand, .target = "waterSc", .limit = 720, .companions = {"ldM8"}, .bar = 9};
    salon::Rub drying{.icon = "toolMc13",
                      .tool = dryerInHand,
                      .limit = 360,
                      .companions = {"ldM9"},
                      .feedback = [this](bool counted) { part("dryerMc").gotoAndStop(counted ? haircut_ + 1 : 1); },
                      .bar = 10,
                      .loop = sounds::dryersound};
    salon::Rub secondCombing{.icon = "toolMc14",
                             .tool = secondCombInHand,
                             .limit = 540,
                             .feedback = [this](bool counted) { combShows(counted); },
                             .bar = 11};
    salon::Rub finishing{.icon = "toolMc16", .tool = stylingInHand, .companions = {"ldM11"}, .bar = 12};

    /// The comb's teeth go through the chosen hair on the moves that count.
    void combShows(bool counted) { part("dragMc.combh").gotoAndStop(counted ? haircut_ + 1 : 1); }
};

} // namespace two_child_salon
