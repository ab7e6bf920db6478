// The boy's salon after his haircut: the trimmer, the dye, the wash, the styling and his clothes.

#include "two_child_salon/boy_salon.h"

namespace two_child_salon {

using namespace salon;

// The second haircut is trimmed on both sides; whichever side is done last ends it.
void BoySalon::trimming() {
    step("funO46", [this] {
        if (part("hrr2.trim1").label() != "end" || part("hrr2.trim2").label() != "end")
            return;
        endRub(trimmer);
        after(500ms, "funO43");
    });
}

// The dye: a close-up to start it, then three things mixed in a bowl, one after the other, and the dye rubbed in
// for a wait under the clock.
void BoySalon::dye() {
    step("funO48", [this] {
        play(sounds::levelupsound);
        runtime::Clip& zoom = part("ZoomPanel");
        zoom.gotoAndStop(5);
        zoomIn(zoom);
    });
    step("funO47", [this] {
        play(sounds::dressupsound);
        for (int icon = 1; icon <= 5; ++icon)
            fadeOut(part("toolMc" + std::to_string(icon)));
        after(100ms, "funO52");
    });
    showInTurn(52, {"toolMc9", "toolMc10", "toolMc11", "toolMc12"}, 300ms, "funO56");
    step("funO56", [this] { light(firstDye); });
    step("funO57", [this] {
        firstDye.putBack();
        cursor.release();
        after(500ms, "funO58");
    });
    step("funO58", [this] { light(hairDye); });
    // The bowl lights the next thing only when it has mixed the one before.
    step("funO59", [this] {
        part("toolMc10").gotoAndStop(4);
        light(secondDye);
    });
    step("funO60", [this] {
        part("toolMc9").gotoAndStop(4);
        offerPanel(6);
        after(500ms, "funO61");
    });
    step("funO61", [this] { relight(panel, 7); });
    step("funO62", [this] {
        part("pinkcream").gotoAndStop(haircut_);
        cursor.take(dyeInHand);
        beginRub(dyeing);
    });
    step("funO63", [this] {
        endRub(dyeing);
        after(500ms, "funO64");
    });
    step("funO64", [this] {
        dim("screenMc");
        part("timerMc").gotoAndStop(3);
        flyIn(part("timerMc"), left);
    });
    step("funO66", [this] { part("pinkcream.a1").gotoAndPlay("a1"); });
    step("funO65", [this] {
        play(sounds::levelupsound);
        flyOut(part("timerMc"), right);
        undim("screenMc");
        after(500ms, "funO67");
    });
    thinkThen("funO67", "funO68", Wish::shower, [this] { after(500ms, "funO69"); });
}

// The wash: a shower, shampoo and its lather, a wait, a second shower and a rinse, all on the one water.
void BoySalon::washing() {
    step("funO69", [this] {
        play(sounds::dressupsound);
        for (int icon = 9; icon <= 12; ++icon)
            fadeOut(part("toolMc" + std::to_string(icon)));
        after(100ms, "funO70");
    });
    showInTurn(70, {"toolMc13", "toolMc14", "toolMc15", "toolMc16", "toolMc17"}, 300ms, "funO75");
    showInTurn(75, {"toolMc18"}, 300ms, "funO76", [](runtime::Clip& icon) { flyIn(icon, bottom); });
    step("funO76", [this] { light(shower); });
    step("funO77", [this] {
        endRub(firstShower);
        part<runtime::DisplayObject>("toolMc7").show();
        after(500ms, "funO78");
    });
    step("funO78", [this] { light(shampoo); });
    step("funO79", [this] {
        shampoo.putBack();
        light(lather);
    });
    step("funO80", [this] {
        endRub(latherUp);
        after(500ms, "funO81");
    });
    thinkThen("funO81", "funO82", Wish::wait, [this] { after(400ms, "funO83"); });
    step("funO83", [this] {
        play(sounds::dressupsound);
        part("clockMc").gotoAndStop(3);
        flyIn(part("clockMc"), right);
    });
    step("funO84", [this] {
        flyOut(part("clockMc"), right);
        relight(shower, 4);
    });
    step("funO85", [this] {
        endRub(secondShower);
        after(500ms, "funO86");
    });
    thinkThen("funO86", "funO87", Wish::towel, [this] { light(rinse); });
    step("funO88", [this] {
        endRub(rinsing);
        after(500ms, "funO89");
    });
    thinkThen("funO89", "funO90", Wish::dryer, [this] { light(dryer); });
}

// Dried, combed, and styled.
void BoySalon::styling() {
    step("funO91", [this] {
        endRub(drying);
        after(500ms, "funO92");
    });
    thinkThen("funO92", "funO93", Wish::comb, [this] { light(secondComb); });
    step("funO94", [this] {
        endRub(secondCombing);
        after(500ms, "funO95");
    });
    thinkThen("funO95", "funO96", Wish::spray, [this] { light(stylingTool); });
    step("funO97", [this] {
        endRub(finishing);
        after(500ms, "funO98");
    });
}

// The towel comes off, then his clothes and his sunglasses go on; the banner ends his salon.
void BoySalon::dressing() {
    step("funO98", [this] { arrSc.arm(10, "hitRc9"); });
    step("funO99", [this] {
        offerPanel(10);
        after(500ms, "funO100");
    });
    step("funO100", [this] { relight(panel, 11); });
    step("funOs100", [this] {
        offerPanel(8);
        after(500ms, "funsO100");
    });
    step("funsO100", [this] { relight(panel, 9); });
    step("funO101", [this] { showBanner("finaltext", right); });
}

} // namespace two_child_salon
