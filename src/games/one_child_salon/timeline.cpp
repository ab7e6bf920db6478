#include "one_child_salon/timeline.h"

#include "one_child_salon/braiding.h"
#include "runtime/player.h"

namespace one_child_salon {
namespace {

using namespace salon;
using runtime::EventType;
using runtime::Handler;

/// The chooser's level buttons show their lock state: locked, open, done. A done level can be played again.
enum Lock : int { locked = 1, open = 2, done = 3 };

/// Where the chooser's buttons wait off the screen, and where they come to rest.
constexpr double careWaits = -200;
constexpr double braidingWaits = 1000;
constexpr double careShown = 225;
constexpr double braidingShown = 598;

/// The portrait's place on the final page, and its frame there, which adds her hair as braided and decorated.
constexpr double portraitX = 280;
constexpr int portraitWithHair = 2;

} // namespace

OneChildSalonTimeline::OneChildSalonTimeline()
    : Shell({.startFrame = 3,
             .stageY = 25,
             .stageScaleY = 1.2,
             .board = {.menuScreens = {"startPage", "selectionpage", "finalPage"},
                       .loopsSilencedByEffectsOff = {sounds::dryerLoop, sounds::showerLoop},
                       .startPageSilencesEffects = false},
             .cursor = {.hitChild = "hit", .parkedX = 1200}}) {}

void OneChildSalonTimeline::addScreens() {
    screen("startPage", [this] { startPage(); });
    screen("selectionpage", [this] { selectionPage(); });
    screen("level1", [this] {
        levelScreen();
        shownLevel_ = nullptr;
        care_.enter();
    });
    screen("level2", [this] { laterScreen(*later_.braiding, "menuBtn"); });
    screen("level3", [this] { laterScreen(*later_.accessories, "menuBtn"); });
    screen("level4", [this] { laterScreen(*later_.finishing, "menuBtn1"); });
    screen("finalPage", [this] { finalPage(); });
    // The braiding level starts over through here: a jump to the frame shown would not run its setup again.
    screen("empty", [this] { go("level2"); });
    chooserSteps();
    addStep("inFun", "startPage", [this] {
        movie().transition(part("playBut"), {.kind = runtime::TransitionKind::fly, .from = bottom});
        movie().transition(part("modelMc"), {.kind = runtime::TransitionKind::fly, .from = left});
        movie().transition(part("title"),
                           {.kind = runtime::TransitionKind::fly, .ease = runtime::Ease::bounceOut, .from = top});
    });
}

// The title: the girl, the title and Play fly in together, and no music plays until the player asks for it.

void OneChildSalonTimeline::startPage() {
    movie().player().stopAllSounds();
    state_ = {};
    state_.chNum.fill(GameState::noAccessory);
    wipe();
    starBurst();
    rebuildGreyOut();
    for (const char* hidden : {"playBut", "modelMc", "title"})
        part(hidden).hide();
    after(200ms, "inFun");
    auto& play = part("playBut");
    play.on(EventType::click, Handler(this, &OneChildSalonTimeline::playButfunc));
    armButton(play);
    makeBoard();
}

void OneChildSalonTimeline::playButfunc(runtime::Event& /*event*/) {
    play(sounds::clicksound);
    go("selectionpage");
}

// The chooser: the two level buttons slide in from either side and open by the progress made.

void OneChildSalonTimeline::selectionPage() {
    wipe();
    part("level1Mc").setX(careWaits);
    part("level2Mc").setX(braidingWaits);
    after(800ms, "ss_Fun_03");
    for (const char* button : {"level1Mc", "level2Mc"}) {
        part(button).setPointerEnabled(false);
        part(button).setPointerChildren(false);
        hoverGrow(part(button));
    }
    showLocks(false);
    movie().onStage(EventType::click, Handler(this, &OneChildSalonTimeline::selectclick));
}

void OneChildSalonTimeline::chooserSteps() {
    addStep("ss_Fun_03", "selectionpage", [this] {
        play(sounds::magicsound);
        slideTo(part("level1Mc"), careShown, 700ms);
        slideTo(part("level2Mc"), braidingShown, 700ms);
        after(800ms, "twFun_01");
    });
    addStep("twFun_01", "selectionpage", [this] { showLocks(true); });
}

void OneChildSalonTimeline::showLocks(bool enabled) {
    const int progress = state_.LevelNum;
    // While they slide in, a level not yet open looks locked; once in, the next level to play shows open.
    const int care = progress >= 1 ? done : (enabled ? open : locked);
    const int braiding = progress >= 2 ? done : (progress == 1 && enabled ? open : locked);
    part("level1Mc").gotoAndStop(care);
    part("level2Mc").gotoAndStop(braiding);
    if (!enabled)
        return;
    for (const char* button : {"level1Mc", "level2Mc"}) {
        auto& clip = part(button);
        const bool playable = clip.frame() != locked;
        clip.setPointerEnabled(playable);
        clip.setButtonMode(playable);
    }
}

void OneChildSalonTimeline::selectclick(runtime::Event& event) {
    const runtime::DisplayObject& clicked = event.target();
    const std::string& name = clicked.name();
    if ((name != "level1Mc" && name != "level2Mc") || !clicked.buttonMode() || !clicked.pointerEnabled())
        return;
    play(sounds::clicksound);
    board().levelMusic();
    movie().offStage(EventType::click, Handler(this, &OneChildSalonTimeline::selectclick));
    go(name == "level1Mc" ? "level1" : "level2");
}

// The levels.

void OneChildSalonTimeline::levelScreen() {
    wipe();
    Cursor(*this).release();
}

void OneChildSalonTimeline::laterScreen(LaterLevel& level, std::string_view menuButton) {
    levelScreen();
    shownLevel_ = &level;
    auto& menu = part(menuButton);
    armButton(menu);
    menu.on(EventType::click, Handler(this, &OneChildSalonTimeline::menuFunn));
    level.enter();
}

void OneChildSalonTimeline::menuFunn(runtime::Event& /*event*/) {
    play(sounds::clicksound);
    Cursor(*this).release();
    // The final page already plays the menu music; a level's comes to an end with it.
    if (label() != "finalPage")
        board().menuMusic();
    if (shownLevel_ != nullptr)
        shownLevel_->toMenu();
    else
        go("selectionpage");
}

// The final page: her portrait as the finishing level left it, her hair as braided and decorated.

void OneChildSalonTimeline::finalPage() {
    wipe();
    board().menuMusic();
    starBurst();
    play(sounds::finalsound);
    part("mainMc1").gotoAndStop(portraitWithHair);
    part("mainMc1.modMc").setX(portraitX);
    for (std::size_t slot = 0; slot < state_.chNum.size(); ++slot)
        part("hairMc.opt" + std::to_string(slot + 1)).gotoAndStop(state_.chNum.at(slot));
    state_.LevelNum = 2;
    if (state_.hairNum >= 1 && state_.hairNum <= braidStyleCount) {
        part("hairMc.hair1").gotoAndStop(state_.hairNum);
        part("hairMc.hair1.hair2").gotoAndStop(braidStyle(state_.hairNum).finalFrame());
    }
    part("hairMc").setMask(&part<runtime::DisplayObject>("mas"));
    finalButtons_.arm();
}

} // namespace one_child_salon
