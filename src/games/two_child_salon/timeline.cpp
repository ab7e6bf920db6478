#include "two_child_salon/timeline.h"

#include "runtime/player.h"

#include <tuple>

namespace two_child_salon {
namespace {

using namespace salon;
using runtime::EventType;
using runtime::Handler;

/// The chooser's cards: open, locked, done.
enum Lock : int { open = 1, locked = 2, done = 3 };

} // namespace

TwoChildSalonTimeline::TwoChildSalonTimeline()
    : Shell({.startFrame = 3,
             .stageY = 125,
             .stageScaleY = 0.9,
             .board = {.menuScreens = {"startPage", "selectPage", "finalPage"},
                       .loopsSilencedByEffectsOff = {sounds::dryerLoop, sounds::waterLoop, sounds::timerLoop}},
             .hoverSound = sounds::rollsound}) {}

void TwoChildSalonTimeline::addScreens() {
    screen("startPage", [this] { startPage(); });
    screen("selectPage", [this] { selectPage(); });
    screen("level1", [this] {
        wipe();
        board().levelMusic();
        girlSalon_.enter();
    });
    screen("level3", [this] {
        wipe();
        board().levelMusic();
        girlBraids_.enter();
    });
    screen("level2", [this] {
        wipe();
        board().levelMusic();
        boySalon_.enter();
    });
    screen("finalPage", [this] { finalPage(); });
    title();
}

// The title: the children come in from either side, then the play button.

void TwoChildSalonTimeline::startPage() {
    movie().player().stopAllSounds();
    wipe();
    girlDone_ = false;
    boyDone_ = false;
    rebuildGreyOut();
    auto& playbut = part("playbut");
    playbut.on(EventType::click, Handler(this, &TwoChildSalonTimeline::playbutfunc));
    armButton(playbut);
    playbut.hide();
    part("titleMc").hide();
    part("Mod1").setX(-500);
    part("Mod2").setX(1200);
    after(100ms, "funV1");
    // The start page is always silent at first, whatever the toggles showed.
    makeBoard();
}

void TwoChildSalonTimeline::title() {
    addStep("funV1", "startPage", [this] {
        starBurst();
        zoomIn(part("titleMc"));
        after(300ms, "funV2");
    });
    addStep("funV2", "startPage", [this] {
        play(sounds::panel2sound);
        for (const auto& [child, x] : {std::pair{"Mod1", 114.0}, std::pair{"Mod2", 640.0}}) {
            slideTo(part(child), x);
            photoIn(part(child), 1200ms);
        }
        after(300ms, "funV4");
    });
    addStep("funV4", "startPage", [this] {
        play(sounds::dressupsound);
        zoomIn(part("playbut"), 500ms);
        photoIn(part("playbut"), 1200ms);
    });
}

void TwoChildSalonTimeline::playbutfunc(runtime::Event& /*event*/) {
    play(sounds::clicksound);
    go("selectPage");
}

// The chooser shows one child's card at a time, and an arrow that turns to the other.

void TwoChildSalonTimeline::selectPage() {
    wipe();
    board().menuMusic();
    auto& girlCard = part("iconMc1");
    auto& boyCard = part("iconMc2");
    boyCard.gotoAndStop(locked);
    play(sounds::iconsound);
    flyIn(girlCard, left);
    boyCard.hide();
    part("arrowClip2").hide();
    for (const char* control : {"iconMc1", "iconMc2", "arrowClip1", "arrowClip2"})
        armButton(part(control));
    // A locked card is not there for the pointer: a press on it lands beneath.
    boyCard.setPointerEnabled(false);
    if (girlDone_) {
        girlCard.gotoAndStop(done);
        girlCard.hide();
        boyCard.gotoAndStop(open);
        boyCard.setPointerEnabled(true);
        part("arrowClip1").hide();
        part("arrowClip2").show();
        flyIn(boyCard, right);
    }
    movie().onStage(EventType::pointerDown, Handler(this, &TwoChildSalonTimeline::downfun10));
}

void TwoChildSalonTimeline::downfun10(runtime::Event& event) {
    const runtime::DisplayObject& pressed = event.target();
    if (!pressed.buttonMode())
        return;
    const std::string& name = pressed.name();
    if (name == "iconMc1" || name == "iconMc2") {
        play(sounds::rollsound1);
        movie().offStage(EventType::pointerDown, Handler(this, &TwoChildSalonTimeline::downfun10));
        go(name == "iconMc1" ? "level1" : "level2");
    } else if (name == "arrowClip1" || name == "arrowClip2") {
        turnTo(name == "arrowClip1" ? boy : girl);
    }
}

// The girl's card comes and goes on the left, the boy's on the right; each arrow turns to the other child.
void TwoChildSalonTimeline::turnTo(Child child) {
    play(sounds::rollsound1);
    play(sounds::iconsound);
    part("arrowClip1").setVisible(child == girl);
    part("arrowClip2").setVisible(child == boy);
    const auto& [leaving, going, coming, from] =
        child == boy ? std::tuple{"iconMc1", left, "iconMc2", right} : std::tuple{"iconMc2", right, "iconMc1", left};
    flyOut(part(leaving), going);
    flyIn(part(coming), from);
}

// The final page: the boy's scene as he was finished, to print, save, or play again.

void TwoChildSalonTimeline::finalPage() {
    wipe();
    board().menuMusic();
    starBurst();
    auto& scene = part("bgMc");
    for (const char* shown : {"mq1", "mq2", "mq3", "mq4", "toolMc18"})
        below<runtime::DisplayObject>(scene, shown).show();
    for (const char* hidden : {"toolMc13", "toolMc14", "toolMc15", "toolMc16", "toolMc17", "toolMc7", "toolMc8"})
        below<runtime::DisplayObject>(scene, hidden).hide();
    zoomIn(part("textMc"));
    flyIn(part("printBut"), left);
    flyIn(part("saveBut"), right);
    flyIn(part("replayBut"), right);
    finalButtons_.arm();
}

} // namespace two_child_salon
