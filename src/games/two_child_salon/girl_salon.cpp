/*
 * Runs the girl's salon as a chain of named steps, funG1 to funG53. The constructor registers the
 * steps and the press, release and move rules, and enter sets the stage and starts funG1. A step
 * either schedules the next one with a delay, or lights a tool or marks a place and waits. Then
 * the player's press, drop or traced strand, or a cue in a clip's own timeline, leads on to the
 * next step. The marker, the cursor and the strand are shared by all stages, so each stage relies
 * on the one before having finished with them.
 */
#include "two_child_salon/girl_salon.h"

namespace two_child_salon {

using namespace salon;

namespace {

// Also the length of each flash in putOn and the time given to the rub panels.
constexpr Duration quick = 700ms;
constexpr Duration bubbleTime = 2800ms;
// Where the panels stand: the towel and cover slot on the left, the dressing pages on the right.
constexpr double slotWaits = -500;
constexpr double slotIn = 72;
// Where the slot goes once its towel or cover is taken; slotWaits is only its place before it
// first comes in.
constexpr double slotOut = -200;
constexpr double pagesIn = 681;
constexpr double pagesOut = 1200;
/// Her eyes' frame with the lids down.
constexpr int eyesClosed = 15;
/// A clock holder's frame that shows its clock, which then runs by itself.
constexpr int clockShown = 2;

// Builds the names the loops need, so stepNo(7) is the funG7 written out below. Cues in
// level_clips.cpp call steps by these names too, so a renumbered step must be changed there as
// well.
std::string stepNo(int number) {
    return "funG" + std::to_string(number);
}

} // namespace

// Steps and rules are registered once, here; what has to be fresh for a visit belongs in enter.
GirlSalon::GirlSalon(Shell& shell) : ToolLevel(shell, "level1", sounds::kit) {
    clearOnDrop(arrMc);
    useRubPanels({.bar = "loadSc", .hint = "hintSc", .time = quick});
    tools();
    oilAndCover();
    washing();
    dryingAndCombing();
    strands();
    dressing();
    pressRules();
    releaseRules();
    moveRules();
}

// Puts back what an earlier visit may have moved or shown, then starts the chain. The towel and
// the cover are not in the list, since the girl's own clip hides them on its first frame.
void GirlSalon::enter() {
    part("iconW").setX(slotWaits);
    part("iconE").setX(pagesOut);
    for (const char* hidden :
         {"toolSc1",    "toolSc2", "toolSc3",   "toolSc4", "toolSc5", "toolSc6", "toolSc7", "hintSc",
          "finaltext1", "dressM",  "earringMc", "chainMc", "hgg1",    "hgg2",    "hgg3",    "hgg4",
          "yew1",       "yew2",    "yew3",      "yew4",    "yew5",    "yew6"})
        part<runtime::DisplayObject>(hidden).hide();
    strand.reset();
    after(500ms, "funG1");
    listen();
}

// True holds the lids down on frame 15, and false sets the eyes moving again from frame 2. The two
// showers, the rinse and the dryer call it through their feedback.
void GirlSalon::eyesShut(bool shut) {
    if (shut)
        part("eyeani").gotoAndStop(eyesClosed);
    else
        blink();
}

// The flash takes 700ms while the drop rules wait 500ms, so the next step begins 200ms before the
// item has settled.
void GirlSalon::putOn(std::string_view item) {
    photoIn(part(item), quick);
}

// Leaves the bubble open: the step named in next runs 2800ms later and must close drmMc1 itself,
// as funG14 does.
void GirlSalon::bubbleThen(std::string_view next, Wish wish) {
    openBubble("drmMc1", 2, static_cast<int>(wish));
    after(bubbleTime, next);
}

// The tools come in one by one, then the panel with the towel.
void GirlSalon::tools() {
    // The icon is captured by value because the step runs long after the loop has ended. The sixth
    // tool leads to funG7, which is written out since its tool flies in instead of zooming.
    for (int icon = 1; icon <= 6; ++icon)
        step(stepNo(icon), [this, icon] {
            play(sounds::dressupsound);
            zoomIn(part("toolSc" + std::to_string(icon)), quick);
            after(500ms, stepNo(icon + 1));
        });
    step("funG7", [this] {
        play(sounds::dressupsound);
        flyIn(part("toolSc7"), bottom, quick);
        after(500ms, "funG8");
    });
    step("funG8", [this] {
        slideIn("iconW", towelComing, slotIn);
        after(500ms, "funG9");
    });
    step("funG9", [this] { light(towelAndCover); });
}

// A towel round her, oil massaged in, then a cover while it soaks.
void GirlSalon::oilAndCover() {
    step("funG10", [this] { light(oil); });
    step("funG11", [this] {
        oil.putBack();
        // The massage has no icon to press, so this step puts it in the hand and starts the rub.
        // The other six rubs start from their pick rules.
        cursor.take(massageInHand);
        beginRub(massage);
    });
    step("funG12", [this] {
        endRub(massage);
        after(500ms, "funG13");
    });
    step("funG13", [this] { bubbleThen("funG14", Wish::cover); });
    step("funG14", [this] {
        closeBubble("drmMc1");
        slideIn("iconW", coverComing, slotIn);
        after(500ms, "funG15");
    });
    // The slot now holds the cover, so it is lit on frame 5; the towel's rule answers to frame 2
    // of the same icon.
    step("funG15", [this] { relight(towelAndCover, coverReady); });
    step("funG16", [this] {
        dim("screenSc");
        // No delay follows, because the running clock calls funG17 on its frame 60 and funG18 on
        // its frame 100.
        part("timerWc").gotoAndStop(clockShown);
        flyIn(part("timerWc"), left);
    });
    // Comes while the clock is still running, so the oil soaks in under the cover; the clock, not
    // this step, ends the wait.
    step("funG17", [this] { part("oilKc1").gotoAndPlay("a1"); });
    step("funG18", [this] {
        play(sounds::levelupsound);
        undim("screenSc");
        flyOut(part("timerWc"), right);
        after(400ms, "funG19");
    });
    // The frame and the hit part must match those of the pressZone rule that takes the cover off,
    // or the press would not lead to funG20.
    step("funG19", [this] { arrMc.arm(coverToTakeOff, "hitEc3"); });
}

// Shower, shampoo and lather, a wait, a second shower and a rinse.
void GirlSalon::washing() {
    step("funG20", [this] { light(shower); });
    // Called by the water on its frame 180. The washes share that one clip: the second shower ends
    // at 540 and the rinse at 720, so their order cannot change without changing its cues.
    step("funG21", [this] {
        endRub(firstShower);
        after(500ms, "funG22");
    });
    step("funG22", [this] { bubbleThen("funG23", Wish::shampoo); });
    step("funG23", [this] {
        closeBubble("drmMc1");
        light(shampoo);
    });
    step("funG24", [this] {
        shampoo.putBack();
        light(lather);
    });
    step("funG25", [this] {
        // The lather has no feedback that moves her eyes, so the step sets them blinking itself.
        blink();
        endRub(latherUp);
        after(500ms, "funG26");
    });
    step("funG26", [this] {
        play(sounds::dressupsound);
        part("clcMc").gotoAndStop(clockShown);
        flyIn(part("clcMc"), right, quick);
    });
    step("funG27", [this] {
        play(sounds::dressupsound);
        flyOut(part("clcMc"), right, quick);
        // Nothing is scheduled here: the shower's second rule, on icon frame 4, starts the second
        // shower when she is pressed on to it.
        shower.readyAgain();
    });
    step("funG28", [this] {
        endRub(secondShower);
        after(500ms, "funG29");
    });
    step("funG29", [this] { light(rinse); });
    step("funG30", [this] {
        endRub(rinsing);
        after(500ms, "funG31");
    });
}

void GirlSalon::dryingAndCombing() {
    step("funG31", [this] { bubbleThen("funG32", Wish::dryer); });
    step("funG32", [this] {
        closeBubble("drmMc1");
        light(dryer);
    });
    step("funG33", [this] {
        endRub(drying);
        after(500ms, "funG34");
    });
    step("funG34", [this] { bubbleThen("funG35", Wish::comb); });
    step("funG35", [this] {
        closeBubble("drmMc1");
        light(comb);
    });
    step("funG36", [this] {
        endRub(combing);
        blink();
        after(500ms, "funG37");
    });
    step("funG37", [this] { bubbleThen("funG38", Wish::plaits); });
}

// Four strands traced one after another on the guide's frames 2 to 5; then the towel comes off.
void GirlSalon::strands() {
    step("funG38", [this] {
        closeBubble("drmMc1");
        strand.offer(2);
    });
    // Guides 3, 4 and 5 become funG39, funG40 and funG41; guide 2 is offered by funG38, which has
    // a bubble to close first.
    for (int guide = 3; guide <= 5; ++guide)
        step(stepNo(36 + guide), [this, guide] { strand.offer(guide); });
    step("funG42", [this] { arrMc.arm(towelToTakeAway, "hitEc4"); });
}

// A dress, earrings and a chain from the panel's first page; after a bubble, four accessories from its second.
void GirlSalon::dressing() {
    step("funG43", [this] {
        slideIn("iconE", 1, pagesIn);
        after(500ms, "funG44");
    });
    step("funG44", [this] { light(dress); });
    step("funG45", [this] { light(earrings); });
    step("funG46", [this] { light(chain); });
    step("funG47", [this] { bubbleThen("funG48", Wish::accessories); });
    step("funG48", [this] {
        closeBubble("drmMc1");
        // The press on the chain sent this panel away; it returns turned to its second page.
        slideIn("iconE", 2, pagesIn);
        after(500ms, "funG49");
    });
    // Fills funG49 to funG52, one for each accessory, which leaves funG53 for the banner.
    for (std::size_t each = 0; each < accessories.size(); ++each)
        step(stepNo(49 + static_cast<int>(each)), [this, each] { light(accessories.at(each)); });
    step("funG53", [this] { showBanner("finaltext1", right); });
}

void GirlSalon::pressRules() {
    onPress(strand.arming());
    onPress(pick(towelAndCover, towelReady, towelInHand, [this] {
        slideTo(part("iconW"), slotOut);
        arrMc.show(towelPlace);
    }));
    onPress(pick(oil, 2, oilInHand, [this] { part("oilKc").gotoAndStop(2); }));
    onPress(pick(towelAndCover, coverReady, coverInHand, [this] {
        slideTo(part("iconW"), slotOut);
        arrMc.show(coverPlace);
    }));
    onPress(pressZone(arrMc, coverToTakeOff, "hitEc3", [this] {
        // This is a press and not a drop, so clearOnDrop does not apply and the marker is cleared
        // by hand.
        arrMc.clear();
        part("coverSc").gotoAndStop(2);
        after(500ms, "funG20");
    }));
    onPress(pick(shower, 2, showerInHand, [this] { beginRub(firstShower); }));
    onPress(pick(shampoo, 2, shampooInHand, [this] { part("shamSc").gotoAndStop(2); }));
    onPress(pick(lather, 2, latherInHand, [this] { beginRub(latherUp); }));
    // The same icon as the first shower; frame 4 instead of 2 tells the second use from the first.
    onPress(pick(shower, 4, secondShowerInHand, [this] { beginRub(secondShower); }));
    onPress(pick(rinse, 2, rinseInHand, [this] { beginRub(rinsing); }));
    onPress(pick(dryer, 2, dryerInHand, [this] { beginRub(drying); }));
    onPress(pick(comb, 2, combInHand, [this] { beginRub(combing); }));
    onPress(pressZone(arrMc, towelToTakeAway, "hitEc4", [this] {
        arrMc.clear();
        part("towelWc").hide();
        after(500ms, "funG43");
    }));
    onPress(pick(dress, 2, dressInHand, [this] { arrMc.show(dressPlace); }));
    onPress(pick(earrings, 2, earringsInHand, [this] { arrMc.show(earringsPlace); }));
    // The last icon of a page takes the panel away with it.
    onPress(pick(chain, 2, chainInHand, [this] {
        slideOut("iconE", pagesOut);
        arrMc.show(chainPlace);
    }));
    // The accessories' places on her, in the order of the icons.
    static constexpr std::array<std::string_view, 4> places{"yew3", "yew1", "yew2", "yew6"};
    // The cursor frames run from 43 to 46 in icon order, and the release rules count with the same
    // offsets: the fourth icon is frame 46 and goes to yew6.
    for (std::size_t each = 0; each < accessories.size(); ++each)
        onPress(pick(accessories.at(each), 2, firstAccessoryInHand + static_cast<int>(each), [this, each] {
            if (each + 1 == accessories.size())
                slideOut("iconE", pagesOut);
            mark(places.at(each));
        }));
    // The button sits on the banner, whose clip arms it on its first frame; it leads on to the
    // braids.
    onPress(leaveBy("nextbutM2", "level3"));
}

void GirlSalon::releaseRules() {
    onRelease(strand.letGo());
    // Two of the accessories come with a second piece.
    onRelease(drop(firstAccessoryInHand + 3, "yew6", [this] {
        part("yew6").gotoAndStop(1);
        // Only yew3, yew1, yew2 and yew6 are marked when picked, so this second piece, hidden
        // since enter, has to be shown here.
        part("yew4").show();
        putOn("yew4");
        putOn("yew6");
        after(500ms, "funG53");
    }));
    onRelease(drop(firstAccessoryInHand + 2, "yew2", [this] {
        part("yew2").gotoAndStop(1);
        putOn("yew2");
        after(500ms, "funG52");
    }));
    onRelease(drop(firstAccessoryInHand + 1, "yew1", [this] {
        part("yew1").gotoAndStop(1);
        part("yew5").show();
        putOn("yew5");
        putOn("yew1");
        after(500ms, "funG51");
    }));
    onRelease(drop(firstAccessoryInHand, "yew3", [this] {
        part("yew3").gotoAndStop(1);
        putOn("yew3");
        after(500ms, "funG50");
    }));
    onRelease(drop(chainInHand, "arrMc.hitEc7", [this] {
        putOn("chainMc");
        after(500ms, "funG47");
    }));
    onRelease(drop(earringsInHand, "arrMc.hitEc6", [this] {
        putOn("earringMc");
        after(500ms, "funG46");
    }));
    onRelease(drop(dressInHand, "arrMc.hitEc5", [this] {
        putOn("dressM");
        // Her old dress goes as the new one appears, so that she does not wear both.
        part("pinkdress").hide();
        after(500ms, "funG45");
    }));
    // The shampoo and the oil are poured where they are dropped; their own animation calls the next step.
    onRelease(dropOnMarked(shampooInHand, "shamSc", [this] { part("shamSc").gotoAndPlay(3); }));
    onRelease(drop(coverInHand, "arrMc.hitEc2", [this] {
        putOn("coverSc");
        after(500ms, "funG16");
    }));
    // Frame 3 is past the clip's stops on 1 and 2, so the pour runs on to frame 32, whose cue
    // calls funG11.
    onRelease(dropOnMarked(oilInHand, "oilKc", [this] { part("oilKc").gotoAndPlay(3); }));
    onRelease(drop(towelInHand, "arrMc.hitEc1", [this] {
        putOn("towelWc");
        after(500ms, "funG10");
    }));
}

void GirlSalon::moveRules() {
    // Guide 2 reveals hgg1 and leads to funG39, which offers guide 3. Guide 5 reveals hgg4 and
    // leads to funG42, where the towel comes off.
    onMove(strand.tracing([this](int guide) {
        play(sounds::clicksound);
        putOn("hgg" + std::to_string(guide - 1));
        strand.finish();
        after(500ms, stepNo(37 + guide));
    }));
    // The list holds pointers so that the Rub members are not copied into it.
    for (const Rub* each : {&massage, &firstShower, &latherUp, &secondShower, &rinsing, &drying, &combing})
        onMove(rub(*each));
}

} // namespace two_child_salon
