// What the boy's salon does with each press, release and move, rule by rule in their fixed order.

#include "two_child_salon/boy_salon.h"

namespace two_child_salon {

using namespace salon;

namespace {

/// Left of this the trimmer is turned to work on his left side.
constexpr double trimmerTurnsAt = 370;

} // namespace

void BoySalon::pressRules() {
    onPress(swab.arming());
    onPress(pick(towel, 2, towelInHand, [this] { arrSc.show(2); }));
    onPress(pick(cream, 2, creamInHand, [this] { part("creams").gotoAndStop(2); }));
    onPress(pick(drops, 2, dropsInHand, [this] { part("dropsMc").gotoAndStop(2); }));
    // The close-up opens; nothing comes into the hand.
    onPress([this](const runtime::Event& event) {
        if (!closeUpOpener.pressedReady(event, 2))
            return;
        play(sounds::rollsound);
        closeUpOpener.use();
        play(sounds::levelupsound);
        runtime::Clip& zoom = part("ZoomPanel");
        zoom.gotoAndStop(2);
        zoomIn(zoom);
        after(600ms, "funO18");
    });
    onPress(pressZone(arrSc, 3, "hitRc2", [this] {
        cursor.take(cottonBudInHand);
        arrSc.show(4);
        part("ZoomPanel").gotoAndStop(3);
    }));
    onPress(pressZone(arrSc, 5, "hitRc4", [this] {
        cursor.take(ointmentInHand);
        arrSc.clear();
        part("ZoomPanel.bb").hide();
        play(sounds::levelupsound);
        zoomOut(part("ZoomPanel"));
        part("dts1").gotoAndStop(2);
        part("dts2").gotoAndStop(2);
        part("toolMc5").gotoAndStop(4);
    }));
    onPress(pick(oil, 2, oilInHand, [this] {
        for (const char* spot : {"oil1", "oil2", "oil3"})
            part(spot).gotoAndStop(2);
    }));
    onPress(pick(panel, 2, coverInHand, [this] {
        slideTo(part("iconSc"), 1000);
        arrSc.show(6);
    }));
    onPress(pressZone(arrSc, 7, "hitRc6", [this] {
        arrSc.clear();
        part("coverMc").gotoAndPlay(2);
    }));
    onPress(chooser.choosing());
    onPress(chooser.confirming([this](int model) {
        chooseHaircut(model);
        part<runtime::DisplayObject>("extrahairs").hide();
        fadeIn(part<runtime::DisplayObject>("hrr" + std::to_string(model)));
        after(500ms, "funO35");
    }));
    onPress(pick(comb, 2, combInHand, [this] { beginRub(combing); }));
    onPress(pick(scissors, 2, scissorsInHand, [this] {
        for (int piece = 1; piece <= pieces(); ++piece)
            part(hair("hc" + std::to_string(piece))).gotoAndStop(2);
    }));
    onPress(pick(panel, 5, trimmerInHand, [this] {
        slideTo(part("iconSc"), 1000);
        part("hrr2.trim1").gotoAndStop(2);
        part("hrr2.trim2").gotoAndStop(2);
        beginRub(trimmer);
    }));
    onPress(press("nextbutM", [this] {
        play(sounds::rollsound);
        play(sounds::levelupsound);
        part<runtime::DisplayObject>("ZoomPanel.nextbutM").setButtonMode(false);
        zoomOut(part("ZoomPanel"));
        after(500ms, "funO47");
    }));
    onPress(pick(firstDye, 2, firstDyeInHand, [this] { arrSc.show(8); }));
    onPress(pick(hairDye, 2, hairDyeInHand, [this] { arrSc.show(9); }));
    onPress(pick(secondDye, 2, secondDyeInHand, [this] { arrSc.show(9); }));
    onPress(pick(panel, 7, thirdDyeInHand, [this] {
        slideTo(part("iconSc"), 1000);
        arrSc.show(9);
    }));
    onPress(pick(shower, 2, showerInHand, [this] {
        part("waterSc.wat1").gotoAndStop(haircut_);
        beginRub(firstShower);
    }));
    onPress(pick(shampoo, 2, shampooInHand, [this] { part("shampooMc").gotoAndStop(2); }));
    onPress(pick(lather, 2, latherInHand, [this] {
        part("bubbleMc.bub1").gotoAndStop(haircut_);
        beginRub(latherUp);
    }));
    onPress(pick(shower, 4, secondShowerInHand, [this] { beginRub(secondShower); }));
    onPress(pick(rinse, 2, rinseInHand, [this] { beginRub(rinsing); }));
    onPress(pick(dryer, 2, dryerInHand, [this] { beginRub(drying); }));
    onPress(pick(secondComb, 2, secondCombInHand, [this] { beginRub(secondCombing); }));
    onPress(pick(stylingTool, 2, stylingInHand, [this] { beginRub(finishing); }));
    // The towel comes off by hand: with the clothes held over the same marker, a tap is their drop.
    onPress(pressZone(
        arrSc, 10, "hitRc9",
        [this] {
            arrSc.clear();
            part("bodytowel").gotoAndStop(2);
            after(500ms, "funO99");
        },
        Hand::empty));
    onPress(pick(panel, 9, sunglassesInHand, [this] {
        slideTo(part("iconSc"), 1000);
        arrSc.show(11);
    }));
    onPress(pick(panel, 11, clothesInHand, [this] {
        slideTo(part("iconSc"), 1000);
        arrSc.show(10);
    }));
    onPress(leaveBy("nextbutM1", "finalPage", [this] { done_(); }));
}

void BoySalon::releaseRules() {
    onRelease(swab.letGo());
    onRelease(drop(clothesInHand, "arrSc.hitRc9", [this] {
        part<runtime::DisplayObject>("dre1").hide();
        photoIn(part<runtime::DisplayObject>("dre2"));
        after(500ms, "funOs100");
    }));
    onRelease(drop(sunglassesInHand, "arrSc.hitRc10", [this] {
        photoIn(part<runtime::DisplayObject>("sunglass"));
        after(500ms, "funO101");
    }));
    onRelease(dropOnMarked(shampooInHand, "shampooMc", [this] { part("shampooMc").gotoAndPlay(3); }));
    // Three things go into the bowl, each mixed in a part of its own.
    onRelease(drop(thirdDyeInHand, "arrSc.hitRc8", [this] { part("toolMc11").gotoAndPlay("a3"); }));
    onRelease(drop(secondDyeInHand, "arrSc.hitRc8", [this] { part("toolMc11").gotoAndPlay("a2"); }));
    onRelease(drop(hairDyeInHand, "arrSc.hitRc8", [this] { part("toolMc11").gotoAndPlay("a1"); }));
    onRelease(drop(firstDyeInHand, "arrSc.hitRc7", [this] { part("toolMc10.aa").gotoAndPlay(2); }));
    onRelease(cut());
    onRelease(drop(coverInHand, "arrSc.hitRc5", [this] {
        part("coverMc").show();
        after(300ms, "funO30");
    }));
    // One spot a release: the drop takes the tool away from the others, and a step gives it back.
    for (const char* spot : {"oil1", "oil2", "oil3"})
        onRelease(dropOnMarked(oilInHand, spot, [this, spot] { part(spot).gotoAndPlay(3); }));
    for (const char* spot : {"dts1", "dts2"})
        onRelease(dropOnMarked(ointmentInHand, spot, [this, spot] { part(spot).gotoAndStop(3); }));
    onRelease(drop(cottonBudInHand, "arrSc.hitRc3", [this] {
        part("ZoomPanel").gotoAndStop(4);
        after(600ms, "funO19");
    }));
    onRelease(drop(dropsInHand, "dropsMc", [this] {
        part("dropsMc").gotoAndStop(3);
        part("dropsMc.dropsMc3").gotoAndPlay(2);
    }));
    onRelease(drop(towelInHand, "arrSc.hitRc1", [this] {
        photoIn(part("bodytowel"));
        after(500ms, "funO8");
    }));
    // The cream is dabbed on where it is dropped; its own animation calls the next step.
    onRelease(drop(creamInHand, "creams", [this] { part("creams").gotoAndStop(3); }));
}

void BoySalon::moveRules() {
    onMove(trim());
    onMove(rub(massage));
    onMove(rub(combing));
    onMove(swab.tracing([this](int /*guide*/) {
        play(sounds::clicksound);
        swab.finish();
        part("ZoomPanel.aa").gotoAndPlay(2);
        part("ZoomPanel.bb").gotoAndPlay(2);
        after(800ms, "funO20");
    }));
    for (const Rub* each :
         {&dyeing, &firstShower, &latherUp, &secondShower, &rinsing, &drying, &secondCombing, &finishing})
        onMove(rub(*each));
}

// The scissors stay in hand: each release on a lit piece cuts it, the first in order of those touched, and a
// moment later the cut is counted.
Rule BoySalon::cut() {
    return [this](const runtime::Event&) {
        if (!cursor.shows(scissorsInHand))
            return;
        for (int piece = 1; piece <= pieces(); ++piece) {
            const std::string name = hair("hc" + std::to_string(piece));
            if (part(name).frame() != 2 || !cursor.touches(name))
                continue;
            play(sounds::clicksound);
            part("dragMc.scis").gotoAndPlay(2);
            part(name).gotoAndStop(3);
            after(200ms, stepO(38 + haircut_));
            return;
        }
    };
}

// The trimmer works on one side at a time: the second only while the first is not touched or is done.
Rule BoySalon::trim() {
    return [this](const runtime::Event&) {
        if (!cursor.shows(trimmerInHand))
            return;
        if (auto* turned = dynamic_cast<runtime::Clip*>(shell_.findPart("dragMc.trims")))
            turned->gotoAndStop(cursor.clip().x() < trimmerTurnsAt ? 2 : 1);
        for (const char* side : {"hrr2.trim1", "hrr2.trim2"}) {
            runtime::Clip& clip = part(side);
            if (cursor.touches(side) && clip.frame() < 180) {
                clip.nextFrame();
                part("ldM3").nextFrame();
                return;
            }
        }
    };
}

} // namespace two_child_salon
