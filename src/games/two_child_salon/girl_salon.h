#pragma once

#include "two_child_salon/sounds.h"

#include <array>

namespace two_child_salon {

/// The girl's salon: a towel, oil massaged in, a cover for a wait, a shower, shampoo and lather, a wait, a second
/// shower and a rinse, the dryer and the comb, four strands traced, then a dress, earrings, a chain and four
/// accessories. One thing is lit at a time, and each step leads to the next.
class GirlSalon : public salon::ToolLevel {
public:
    explicit GirlSalon(salon::Shell& shell);

    void enter() override;

private:
    /// The cursor's frames: the tool in her hairdresser's hand.
    enum InHand : int {
        towelInHand = 27,
        oilInHand,
        massageInHand,
        coverInHand,
        showerInHand,
        shampooInHand,
        latherInHand,
        secondShowerInHand,
        rinseInHand,
        dryerInHand,
        combInHand,
        tracingCursor = 39,
        dressInHand,
        earringsInHand,
        chainInHand,
        firstAccessoryInHand,
    };

    /// The marker's frames: where a tool goes, or what to press.
    enum Marks : int {
        towelPlace = 2,
        coverPlace,
        coverToTakeOff,
        towelToTakeAway,
        dressPlace,
        earringsPlace,
        chainPlace,
    };
    /// The single-slot panel's frames: the towel, then the cover, each on its way in and ready.
    enum Slot : int { towelComing = 1, towelReady, slotInUse, coverComing, coverReady };

    void tools();
    void oilAndCover();
    void washing();
    void dryingAndCombing();
    void strands();
    void dressing();
    void pressRules();
    void releaseRules();
    void moveRules();

    void blink() { part("eyeani").gotoAndPlay(2); }
    /// The eyes close while water or air is on her face.
    void eyesShut(bool shut);
    /// An item dropped on her comes out with a flash.
    void putOn(std::string_view item);
    /// What her bubble shows, in the order she wants them: the frames of its `wish`.
    enum class Wish { cover = 1, shampoo, dryer, comb, plaits, accessories };
    void bubbleThen(std::string_view next, Wish wish);

    salon::Icon towelAndCover{shell_, "iconW"};
    salon::Icon oil{shell_, "toolSc1"};
    salon::Icon lather{shell_, "toolSc2"};
    salon::Icon comb{shell_, "toolSc3"};
    salon::Icon rinse{shell_, "toolSc4"};
    salon::Icon shampoo{shell_, "toolSc5"};
    salon::Icon dryer{shell_, "toolSc6"};
    salon::Icon shower{shell_, "toolSc7"};
    salon::Icon dress{shell_, "iu1"};
    salon::Icon earrings{shell_, "iu2"};
    salon::Icon chain{shell_, "iu3"};
    std::array<salon::Icon, 4> accessories{{{shell_, "iu4"}, {shell_, "iu5"}, {shell_, "iu6"}, {shell_, "iu7"}}};
    salon::Marker arrMc{shell_, "arrMc"};
    salon::Stroke strand{shell_, {.guide = "dragarr2", .tracingFrames = {tracingCursor}}};

    // The rubs, in the order she has them.
    salon::Rub massage{.tool = massageInHand, .target = "oilKc1", .companions = {"oilKc", "ldS1"}, .bar = 2, .hint = 1};
    salon::Rub firstShower{.icon = "toolSc7",
                           .tool = showerInHand,
                           .target = "waterWc",
                           .companions = {"ldS2"},
                           .feedback = [this](bool counted) { eyesShut(counted); },
                           .bar = 3,
                           .hint = 2,
                           .loop = sounds::showersound};
    // The lather ends when the bubbles are full; the water under them stops just short of its cap.
    salon::Rub latherUp{.icon = "toolSc2",
                        .tool = latherInHand,
                        .target = "waterWc",
                        .limit = 360,
                        .companions = {"shamSc", "bubbleWc", "ldS3"},
                        .bar = 4,
                        .hint = 3};
    salon::Rub secondShower{.icon = "toolSc7",
                            .tool = secondShowerInHand,
                            .target = "waterWc",
                            .limit = 540,
                            .companions = {"bubbleWc", "ldS4"},
                            .feedback = [this](bool counted) { eyesShut(counted); },
                            .bar = 5,
                            .hint = 4,
                            .loop = sounds::showersound};
    salon::Rub rinsing{.icon = "toolSc4",
                       .tool = rinseInHand,
                       .target = "waterWc",
                       .limit = 720,
                       .companions = {"ldS5"},
                       .feedback = [this](bool counted) { eyesShut(counted); },
                       .bar = 6,
                       .hint = 5};
    salon::Rub drying{.icon = "toolSc6",
                      .tool = dryerInHand,
                      .target = "dryy",
                      .companions = {"ldS6"},
                      .feedback =
                          [this](bool counted) {
                              eyesShut(counted);
                              part("drySc").gotoAndStop(counted ? 2 : 1);
                          },
                      .bar = 7,
                      .hint = 6,
                      .loop = sounds::dryersound};
    salon::Rub combing{.icon = "toolSc3",
                       .tool = combInHand,
                       .target = "extrakk",
                       .companions = {"ldS7"},
                       .feedback = [this](bool counted) { part("dragMc.combA").gotoAndStop(counted ? 2 : 1); },
                       .bar = 8,
                       .hint = 7};
};

} // namespace two_child_salon
