/*
 * Plays one long hair treatment as a chain of named steps. The constructor registers the steps and
 * the press, release and move rules; entering sets the scene and starts the chain at funBB1. A
 * step typically lights a tool or arms a press zone, a press rule answers it, and a drop, a rub or
 * a traced guide puts the tool to use. Bubbles, clocks and short timers space the steps out.
 * Icons, cursor and markers carry the progress between the rules, so a step has to leave them as
 * the next one expects.
 */
#include "one_child_salon/care_level.h"

namespace one_child_salon {

using namespace salon;

namespace {

constexpr Duration bubbleTime = 2700ms;
// The rub panels drop in from above the screen; the single slot comes in on the right.
constexpr salon::PanelDrop rubPanels{.hintY = 112, .barY = 26, .awayY = -500};
// The iconMc slot waits at x 1000 and slides 270 to the left, to 730, when it has a tool to offer.
constexpr double slotIn = 730;
constexpr double slotOut = 1000;
constexpr double bannerWaits = 1000;
constexpr double bannerShown = 674;

} // namespace

CareLevel::CareLevel(Shell& shell, std::function<void()> done)
    : ToolLevel(shell, "level1", sounds::kit), done_(std::move(done)) {
    // The drop rules do not clear arrMc in their own actions and rely on this; the press zones
    // clear it themselves.
    clearOnDrop(arrMc);
    useRubPanels({.bar = "loadMc", .hint = "hintMc", .drop = rubPanels});
    towelAndSpray();
    rubAndCut();
    oilAndMix();
    mixOnAndCover();
    washing();
    drying();
    pressRules();
    releaseRules();
    moveRules();
}

void CareLevel::enter() {
    // The panels start at the same height that their drop uses as its away position, so the first
    // rub brings them in like the later ones.
    part("loadMc").setY(rubPanels.awayY);
    part("hintMc").setY(rubPanels.awayY);
    stroke.reset();
    part("finalMc1").setX(bannerWaits);
    bubbleAway();
    part("panelMc").hide();
    part("iconMc").setX(slotOut);
    after(500ms, "funBB1");
    listen();
    for (const char* button : {"finalMc1.nextBut", "menuBtn"})
        shell_.armButton(part<runtime::DisplayObject>(button));
}

// The bubble stays open until the step named here closes it, so that step has to begin with
// bubbleAway().
void CareLevel::bubbleThen(int picture, std::string_view next) {
    openBubble("dreamMc", picture);
    after(bubbleTime, next);
}

// The frame tells the waits apart: 2 for the oil, 3 for the cover, 4 for the lather. No time is
// kept here; a later step ends the wait with clockOut().
void CareLevel::clockIn(int clock) {
    play(sounds::dressupsound);
    auto& holder = part("clockMc");
    holder.gotoAndStop(clock);
    zoomIn(holder);
}

void CareLevel::clockOut() {
    play(sounds::dressupsound);
    zoomOut(part("clockMc"));
}

void CareLevel::handOver(int tool) {
    // The comb and the lather are drawn beside the pointer; every other tool takes its place.
    if (tool == combInHand || tool == latherInHand)
        cursor.trace(tool);
    else
        cursor.take(tool);
}

// Pass null when no icon is waiting for its tool: the applicator came from the slot, which has
// slid out, and the shampoo was put back before its lather was rubbed in.
void CareLevel::finishRub(Icon* icon) {
    cursor.release();
    hideRubPanels();
    if (icon != nullptr)
        icon->putBack();
}

void CareLevel::leaveLevel() {
    play(sounds::rollsound1);
    // The empty hand's frame also ends the shower.
    cursor.release();
    // The player can leave in the middle of a wait or a rub, so loops that a later step would have
    // ended are stopped before the menu music starts.
    shell_.board().stop(sounds::timerLoop);
    shell_.board().stop(sounds::dryerLoop);
    shell_.board().menuMusic();
    leave("selectionpage");
}

// A towel round her, then water sprayed on three spots; the sprayer comes back into the hand after each.
void CareLevel::towelAndSpray() {
    step("funBB1", [this] { light(towel); });
    step("funBB4", [this] { light(sprayer); });
    // The spots are frames 2, 3 and 4 of circleMc: picking up the sprayer shows 2, this step 3 and
    // the next one 4.
    step("funBB2", [this] {
        handOver(sprayerInHand);
        part("circleMc").gotoAndStop(3);
    });
    step("funBB3", [this] {
        handOver(sprayerInHand);
        part("circleMc").gotoAndStop(4);
    });
    step("funBB5", [this] {
        sprayer.putBack();
        bubbleThen(1, "funsBB5");
    });
}

// A first rub of her hair, then two cuts.
void CareLevel::rubAndCut() {
    step("funsBB5", [this] {
        bubbleAway();
        light(hairRub);
    });
    step("funBB6", [this] {
        finishRub(&hairRub);
        after(500ms, "funBB7");
    });
    step("funBB7", [this] { bubbleThen(2, "funxBB8"); });
    step("funxBB8", [this] {
        bubbleAway();
        light(scissors);
    });
    // The first cut left the scissors in the hand and the stroke reset, so showing the second
    // guide is enough to go on.
    step("funBB8", [this] { part("dragarr2").gotoAndStop(secondCut); });
    step("funBB9", [this] {
        // Neither cut empties the hand, so it is done here before the scissors go back.
        cursor.release();
        scissors.putBack();
        after(500ms, "funBB10");
    });
    step("funBB10", [this] { bubbleThen(3, "funxBB10"); });
    step("funxBB10", [this] {
        bubbleAway();
        light(oil);
    });
}

// Oil rubbed in and left to soak; then four ingredients stirred in the bowl of the mixing panel.
void CareLevel::oilAndMix() {
    step("funBB11", [this] {
        finishRub(&oil);
        after(400ms, "funBB12");
    });
    step("funBB12", [this] {
        clockIn(2);
        part("oilMc").gotoAndPlay("a1");
    });
    step("funBB13", [this] {
        clockOut();
        after(500ms, "funBB14");
    });
    step("funBB14", [this] { light(bowl); });
    step("funBB15", [this] { light(ingredients[0]); });
    // Each step marks the ingredient just used and lights the next: with each = 1, funBB16 puts
    // ingredient 0 on frame 4 and lights ingredient 1. The loop ends with funBB18, which lights
    // the fourth.
    for (std::size_t each = 1; each < ingredients.size(); ++each)
        step("funBB" + std::to_string(15 + each), [this, each] {
            ingredients.at(each - 1).clip().gotoAndStop(4);
            light(ingredients.at(each));
        });
    step("funBB19", [this] { arrMc.arm(mixerOn, "hitMc3"); });
    step("funBB20", [this] { arrMc.arm(mixerAgain, "hitMc4"); });
    step("funBB21", [this] {
        // The fourth ingredient has no successor in the loop to mark it, so it gets its frame 4
        // here.
        ingredients[3].clip().gotoAndStop(4);
        arrMc.arm(mixDone, "hitMc5");
    });
}

// The mix put on with the applicator and combed in; a cover over it for a wait, taken off, and a second comb.
void CareLevel::mixOnAndCover() {
    step("funBB22", [this] { bubbleThen(4, "funBBx22"); });
    step("funBBx22", [this] {
        bubbleAway();
        slideTo(part("iconMc"), slotIn);
        light(slot, applicatorReady);
    });
    step("funBB23", [this] {
        handOver(mixInHand);
        showRubPanels(3, 4);
    });
    step("funBB24", [this] {
        finishRub(nullptr);
        after(500ms, "funBB25");
    });
    step("funBB25", [this] {
        handOver(combInHand);
        part("dragarr2").gotoAndStop(combWithMix);
    });
    step("funBB26", [this] { bubbleThen(1, "funBxB26"); });
    step("funBxB26", [this] {
        bubbleAway();
        slideTo(part("iconMc"), slotIn);
        light(slot, coverReady);
        // The slot serves twice and is not put back after the applicator, so its clip is opened to
        // the pointer again for the cover.
        slot.clip().setPointerEnabled(true);
    });
    step("funBB27", [this] {
        clockIn(3);
        part("combhair.oil").gotoAndPlay(2);
    });
    step("funBB28", [this] {
        clockOut();
        arrMc.arm(coverToTakeOff, "hitMc8");
    });
    step("funBB29", [this] {
        handOver(combInHand);
        part("dragarr2").gotoAndStop(combAfterCover);
    });
    step("funBB30", [this] { bubbleThen(5, "funBxB30"); });
    step("funBxB30", [this] {
        bubbleAway();
        light(shower);
    });
}

// A shower; shampoo worked into a lather, a wait, and a rinse under the shower again.
void CareLevel::washing() {
    step("funBB31", [this] {
        finishRub(&shower);
        shell_.board().stop(sounds::showerLoop);
        after(500ms, "funBB32");
    });
    step("funBB32", [this] { bubbleThen(6, "funBBs32"); });
    step("funBBs32", [this] {
        bubbleAway();
        light(shampoo);
    });
    step("funBB33", [this] {
        // The bottle goes back before the lather comes into the hand, which is why the next step
        // finishes the rub without an icon.
        shampoo.putBack();
        handOver(latherInHand);
        showRubPanels(5, 6);
    });
    step("funBB34", [this] {
        finishRub(nullptr);
        after(500ms, "funBB35");
    });
    step("funBB35", [this] { clockIn(4); });
    step("funBB36", [this] {
        play(sounds::iconsound1);
        clockOut();
        // The shower shows lit again, but its press zone takes the press.
        shower.clip().gotoAndStop(2);
        arrMc.arm(rinseToStart, "hitMc10");
    });
    step("funBB37", [this] {
        finishRub(&shower);
        shell_.board().stop(sounds::showerLoop);
        after(500ms, "funBB38");
    });
    step("funBB38", [this] { bubbleThen(7, "funBBv38"); });
    step("funBBv38", [this] {
        bubbleAway();
        light(dryingRub);
    });
}

// A drying rub, the dryer, and a last rub while she dries; then her banner.
void CareLevel::drying() {
    step("funBB39", [this] {
        finishRub(&dryingRub);
        after(500ms, "funBB40");
    });
    step("funBB40", [this] { bubbleThen(8, "funBgB40"); });
    step("funBgB40", [this] {
        bubbleAway();
        light(dryer);
    });
    step("funBB41", [this] {
        shell_.board().stop(sounds::dryerLoop);
        part("dryerMc").gotoAndStop(dryerResting);
        finishRub(&dryer);
        after(500ms, "funBB42");
    });
    step("funBB42", [this] {
        play(sounds::iconsound1);
        // The hair rub tool shows lit again, but its press zone takes the press.
        hairRub.clip().gotoAndStop(2);
        arrMc.arm(lastRubToStart, "hitMc11");
    });
    step("funBB43", [this] {
        finishRub(&hairRub);
        after(500ms, "funBB44");
    });
    step("funBB44", [this] {
        play(sounds::giftsound);
        // Reported only here, before the banner comes in: leaving earlier by the menu button does
        // not count the level as done.
        done_();
        shell_.starBurst();
        slideTo(part("finalMc1"), bannerShown);
    });
}

void CareLevel::pressRules() {
    onPress(stroke.arming());
    // The number after the icon is the frame on which it answers a press. Frame 2 is the lit one,
    // so a tool whose turn has not come is passed over.
    onPress(pick(towel, 2, towelInHand, [this] { arrMc.show(towelPlace); }));
    onPress(pick(sprayer, 2, sprayerInHand, [this] { part("circleMc").gotoAndStop(2); }));
    onPress(pick(hairRub, 2, hairRubInHand, [this] {
        play(sounds::bubblesound);
        showRubPanels(1, 2);
    }));
    onPress(pick(scissors, 2, scissorsInHand, [this] { part("dragarr2").gotoAndStop(firstCut); }));
    onPress(pick(oil, 2, oilInHand, [this] {
        play(sounds::bubblesound);
        showRubPanels(2, 3);
    }));
    // The mixing bowl opens the panel over the dimmed scene.
    onPress([this](const runtime::Event& event) {
        // Opening the panel puts nothing in the hand, so this rule tests the icon and marks it
        // used itself instead of going through pick().
        if (!bowl.pressedReady(event, 2))
            return;
        play(sounds::rollsound);
        bowl.use();
        part("blackscreen").gotoAndStop(2);
        play(sounds::dressupsound);
        zoomIn(part("panelMc"));
        after(500ms, "funBB15");
    });
    // Ingredients 0 to 3 take consecutive cursor frames from firstIngredientInHand on; the drop
    // rules tell them apart by the same sums, so the two places must agree.
    for (std::size_t each = 0; each < ingredients.size(); ++each)
        onPress(pick(ingredients.at(each), 2, firstIngredientInHand + static_cast<int>(each),
                     [this] { arrMc.show(bowlPlace); }));
    onPress(pressZone(arrMc, mixerOn, "hitMc3", [this] {
        arrMc.clear();
        part("bowlMc").gotoAndPlay("a5");
    }));
    onPress(pressZone(arrMc, mixerAgain, "hitMc4", [this] {
        arrMc.clear();
        part("bowlMc").gotoAndPlay("a6");
    }));
    onPress(pressZone(arrMc, mixDone, "hitMc5", [this] {
        arrMc.clear();
        play(sounds::dressupsound);
        part("blackscreen").gotoAndStop(1);
        zoomOut(part("panelMc"));
        // The bowl's icon outside the panel now shows the finished mix, and the applicator is
        // dipped into it next.
        bowl.clip().gotoAndStop(mixMade);
        after(500ms, "funBB22");
    }));
    // One slot offers two tools, and only its frame says which: applicatorReady here, coverReady
    // in the next rule. Either pick sends the slot out again.
    onPress(pick(slot, applicatorReady, applicatorInHand, [this] {
        slideTo(part("iconMc"), slotOut);
        arrMc.show(dipPlace);
    }));
    onPress(pick(slot, coverReady, coverInHand, [this] {
        slideTo(part("iconMc"), slotOut);
        arrMc.show(coverPlace);
    }));
    onPress(pressZone(arrMc, coverToTakeOff, "hitMc8", [this] {
        arrMc.clear();
        part("combhair.cover").gotoAndPlay(2);
    }));
    onPress(pick(shower, 2, showerInHand, [this] {
        play(sounds::showersound1);
        play(sounds::bubblesound);
        showRubPanels(4, 5);
    }));
    onPress(pick(shampoo, 2, shampooInHand, [this] { arrMc.show(shampooPlace); }));
    // The second use of the shower starts from a marked zone, not from pick(), so the icon is
    // marked used and the cursor filled by hand. It has its own cursor frame and panel pair, 6 and
    // 7, where the first shower had 4 and 5.
    onPress(pressZone(arrMc, rinseToStart, "hitMc10", [this] {
        shower.use();
        play(sounds::showersound1);
        cursor.take(rinseInHand);
        play(sounds::bubblesound);
        showRubPanels(6, 7);
        arrMc.clear();
    }));
    onPress(pick(dryingRub, 2, dryingRubInHand, [this] {
        play(sounds::bubblesound);
        showRubPanels(7, 8);
    }));
    onPress(pick(dryer, 2, dryerInHand, [this] {
        play(sounds::dryersound);
        play(sounds::bubblesound);
        showRubPanels(8, 9);
    }));
    // The hair rub tool returns under another cursor frame, which keeps this last rub apart from
    // the first, though both show panels 1 and 2.
    onPress(pressZone(arrMc, lastRubToStart, "hitMc11", [this] {
        hairRub.use();
        cursor.take(dryingHairRubInHand);
        play(sounds::bubblesound);
        showRubPanels(1, 2);
        arrMc.clear();
    }));
    onPress(press("menuBtn", [this] { leaveLevel(); }));
    onPress(press("nextBut", [this] { leaveLevel(); }));
}

void CareLevel::releaseRules() {
    onRelease(stroke.letGo());
    onRelease(drop(shampooInHand, "hitMc9", [this] { part("shampoo").gotoAndPlay(2); }));
    onRelease(drop(coverInHand, "hitMc7", [this] {
        part("combhair").gotoAndStop(3);
        after(500ms, "funBB27");
    }));
    onRelease(drop(applicatorInHand, "hitMc6", [this] { bowl.clip().gotoAndStop(dipped); }));
    // The fourth ingredient only stops the bowl on its frame, and a timer leads on to the mixer;
    // the three below start a run of the bowl's animation instead.
    onRelease(drop(firstIngredientInHand + 3, "hitMc2", [this] {
        part("bowlMc").gotoAndStop("a4");
        after(400ms, "funBB19");
    }));
    // The numbers are offsets from the first ingredient's cursor frame: offset 2, the third
    // ingredient, plays from "a3".
    for (const auto& [ingredient, run] : {std::pair{2, "a3"}, std::pair{1, "a2"}, std::pair{0, "a1"}})
        onRelease(
            drop(firstIngredientInHand + ingredient, "hitMc2", [this, run = run] { part("bowlMc").gotoAndPlay(run); }));
    onRelease(drop(towelInHand, "hitMc1", [this] {
        part("towel").gotoAndStop(2);
        after(600ms, "funBB4");
    }));
    // The sprayer counts only on the spot that the marker shows; each spot plays its own spray.
    for (int spot = 2; spot <= 4; ++spot) {
        Rule spray = drop(sprayerInHand, "circleMc", [this, spot] {
            part("circleMc").gotoAndStop(1);
            part("sprayMc").gotoAndStop(spot);
        });
        // The frame is tested at the release, not when the rule is made. With the marker on 3,
        // only the rule for spot 3 passes the event on. Its drop sets the marker to 1, so the rule
        // for spot 4, asked later in the same release, finds no match.
        onRelease([this, spot, spray = std::move(spray)](const runtime::Event& event) {
            if (part("circleMc").frame() == spot)
                spray(event);
        });
    }
}

void CareLevel::moveRules() {
    // Each rub has its own move rule. The list holds pointers, so the rules are made from the
    // level's own Rub members and not from copies.
    for (const Rub* each :
         {&hairRubbing, &oiling, &mixOn, &showering, &lather, &rinse, &dryingRubbing, &blowing, &lastRub})
        onMove(rub(*each));
    // The guide frame handed over tells which stroke was completed. The two cuts return early;
    // after them combWithMix is tested, and the last branch takes what remains, the comb after the
    // cover.
    onMove(stroke.tracing([this](int guide) {
        if (guide == firstCut || guide == secondCut) {
            play(sounds::cutsound);
            part(guide == firstCut ? "hrr1" : "hrr2").gotoAndPlay(2);
            part("dragMc.ss1").gotoAndPlay(2);
            // The scissors stay in hand for the second cut.
            part("dragarr2").gotoAndStop(noGuide);
            // A cut resets the stroke where a comb finishes it, because another guide may follow
            // with the same tool in the hand.
            stroke.reset();
            return;
        }
        play(sounds::rollsound);
        if (guide == combWithMix) {
            // From this comb until the one after the cover, combhair stands in for HairMc; the
            // cover is put on and taken off within it.
            part<runtime::DisplayObject>("HairMc").hide();
            part("combhair").gotoAndStop(2);
            stroke.finish();
            after(500ms, "funBB26");
        } else {
            // The usual hair returns without its cream, and combhair goes, so the two are not seen
            // together in the shower that follows.
            part<runtime::DisplayObject>("HairMc").show();
            part<runtime::DisplayObject>("HairMc.cream").hide();
            part<runtime::DisplayObject>("combhair").hide();
            stroke.finish();
            after(500ms, "funBB30");
        }
    }));
}

} // namespace one_child_salon
