#include "story_dress_up/facial.h"

#include "story_dress_up/timeline.h"

#include "runtime/movie.h"

#include <algorithm>

namespace story_dress_up {
namespace {

using namespace std::chrono_literals;
using runtime::EventType;
using runtime::Handler;

/// A mask piece here lies off its part and lets nothing of the layer show.
constexpr double parked = -100;
constexpr int barFrames = 60;
constexpr runtime::Duration fadeTime = 1000ms;
/// Each counted move of the brush builds the foam up by this much.
constexpr double foamStep = 0.005;
/// Each touch of the rouge brush brings a cheek up by this much; each piece showered washes a grime layer by it.
constexpr double tenth = 0.1;

enum ToolLook : int { idle = 1, lit = 2 };
/// The mouth's frames: her plain lips, which the lipstick works on, and brushing her teeth.
enum MouthLook : int { plainLips = 1, brushing = 2 };

void parkAll(runtime::DisplayObject& marea) {
    for (const auto& piece : marea.children())
        piece->setX(parked);
}

} // namespace

// The nine turns, in their order: the brush and the foam; the deep clean, washed off; the face cream, washed
// off; the foundation, which soaks in; then lipstick, rouge and mascara.
const std::array<FacialLevel::Turn, 9> FacialLevel::turns{{
    {"brush", "arr1", "brush1", Work::brushing, "lips.foam", "brusht", 25},
    {"dclean", "arr2", "mhand", Work::reveal, "face", "wipe", 4},
    {"shower", "arr8", "shower1", Work::shower, "face", "shower", 10},
    {"fcream", "arr3", "mhand", Work::reveal, "face", "wipe", 4},
    {"shower", "arr8", "shower1", Work::shower, "face", "shower", 10},
    {"foundation", "arr4", "mhand", Work::reveal, "face", "wipe", 4},
    {"lips", "arr7", "lips1", Work::reveal, "lips", "", 0},
    {"rouge", "arr6", "rouge1", Work::rouge, "rouge", "", 0},
    {"elash", "arr5", "elash1", Work::reveal, "eye", "", 0},
}};

runtime::Clip& FacialLevel::part(std::string_view path) const {
    return story_.part(path);
}

runtime::DisplayObject& FacialLevel::head(std::string_view path) const {
    return story_.part<runtime::DisplayObject>("doll.head." + std::string(path));
}

runtime::Clip& FacialLevel::headClip(std::string_view path) const {
    return story_.part("doll.head." + std::string(path));
}

runtime::DisplayObject& FacialLevel::contact() const {
    return part(turns.at(turn_).copy).child("cont");
}

void FacialLevel::enter() {
    turn_ = 0;
    ldrcount_ = 0;
    actionNo_ = 0;
    headClip("eye.eye").gotoAndStop(1);
    part("ldr").gotoAndStop(1);
    part("ldr").hide();
    part("mdc").hide();
    for (const Turn& turn : turns)
        part(turn.arrow).hide();
    head("face.cream2").hide();
    head("face.cream3").hide();
    head("face.cream1").setMask(&head("face.marea"));
    parkAll(head("face.marea"));
    // The mascara listens from the start; like every tool it answers only on its turn.
    part("elash").on(EventType::pointerDown, Handler(this, &FacialLevel::pressed));
    head("eye.eye1").show();
    parkAll(head("eye.marea"));
    head("eye.eye1").setMask(&head("eye.marea"));
}

void FacialLevel::nextActioFun() {
    part("sbubble").gotoAndStop(1);
    ready(0);
}

void FacialLevel::ready(int turn) {
    turn_ = turn;
    const Turn& tool = turns.at(turn);
    auto& button = part(tool.button);
    button.show();
    button.gotoAndStop(lit);
    part(tool.arrow).show();
    button.on(EventType::pointerDown, Handler(this, &FacialLevel::pressed));
}

void FacialLevel::pressed(runtime::Event& event) {
    if (turn_ >= static_cast<int>(turns.size()))
        return;
    const Turn& tool = turns.at(turn_);
    // A tool answers only while its arrow points at it: on its turn, and before it is picked.
    if (event.current().name() == tool.button && part(tool.arrow).visible())
        pick();
}

void FacialLevel::pick() {
    const Turn& tool = turns.at(turn_);
    story_.clpSound("clk");
    part(tool.arrow).hide();
    auto& copy = part(tool.copy);
    copy.show();
    story_.movie()->startDrag(copy);
    part("mdc").show();
    if (counted(turn_))
        part("ldr").show();
    auto& outline = head("face.outline");
    switch (turn_) {
    case 0:
        part("brush").gotoAndStop(idle);
        part("brush").hide();
        headClip("lips").gotoAndStop(brushing);
        break;
    case 1:
    case 3:
    case 5: {
        actionNo_ = turn_ / 2 + 1;
        outline.show();
        // Each cream goes on where the one before it was washed off.
        if (actionNo_ > 1) {
            const std::string before = "face.cream" + std::to_string(actionNo_ - 1);
            const std::string cream = "face.cream" + std::to_string(actionNo_);
            head(before).setMask(nullptr);
            head(before).hide();
            head(cream).show();
            head(cream).setMask(&head("face.marea"));
        }
        break;
    }
    case 2:
    case 4:
        part("shower").gotoAndStop(idle);
        part("shower").hide();
        outline.show();
        break;
    case 6:
        head("lips.outline").show();
        break;
    case 7:
        headClip("rouge").gotoAndStop(2);
        for (const char* guide : {"rouge.out1", "rouge.out2"})
            head(guide).show();
        for (const char* cheek : {"rouge.r1", "rouge.r2"})
            head(cheek).setAlpha(0);
        break;
    default:
        head("eye.outline").show();
        break;
    }
    story_.movie()->onStage(EventType::pointerMove, Handler(this, &FacialLevel::moved));
}

void FacialLevel::moved(runtime::Event& /*event*/) {
    switch (turns.at(turn_).work) {
    case Work::brushing:
        brush();
        break;
    case Work::reveal:
        reveal(counted(turn_));
        break;
    case Work::shower:
        shower();
        break;
    case Work::rouge:
        rouge();
        break;
    }
}

void FacialLevel::brush() {
    auto& foam = head("lips.foam");
    if (!foam.touches(contact()))
        return;
    foam.setAlpha(foam.alpha() + foamStep);
    ++ldrcount_;
    cadence();
    bar(foam.alpha());
    if (foam.alpha() >= 1)
        complete();
}

// Each piece that the working end comes onto shows the layer there, once.
void FacialLevel::reveal(bool cream) {
    const std::string worked(turns.at(turn_).part);
    auto& hits = head(worked + ".harea");
    auto& masks = head(worked + ".marea");
    const auto pieces = static_cast<int>(hits.childCount());
    for (int index = 0; index < pieces; ++index) {
        auto& piece = *hits.childAt(index);
        if (!piece.visible() || !piece.touches(contact()))
            continue;
        piece.hide();
        masks.childAt(index)->setX(piece.x());
        ++ldrcount_;
        if (cream) {
            cadence();
            bar(static_cast<double>(ldrcount_) / pieces);
        }
        if (ldrcount_ == pieces)
            return complete();
    }
}

// The shower washes off, piece by piece, what the cream pass put on, and the grime with it.
void FacialLevel::shower() {
    auto& hits = head("face.harea");
    auto& masks = head("face.marea");
    auto& dirt = head(actionNo_ == 1 ? "face.dirt1" : "face.dirt2");
    const auto pieces = static_cast<int>(hits.childCount());
    for (int index = 0; index < pieces; ++index) {
        auto& piece = *hits.childAt(index);
        if (piece.visible() || !piece.touches(contact()))
            continue;
        if (dirt.alpha() > 0)
            dirt.setAlpha(dirt.alpha() - tenth);
        piece.show();
        masks.childAt(index)->setX(parked);
        ++ldrcount_;
        cadence();
        bar(static_cast<double>(ldrcount_) / pieces);
        if (ldrcount_ == pieces)
            return complete();
    }
}

void FacialLevel::rouge() {
    bool bothDone = true;
    for (const auto& [cheek, guide] : {std::pair{"rouge.r1", "rouge.out1"}, std::pair{"rouge.r2", "rouge.out2"}}) {
        auto& glow = head(cheek);
        if (glow.alpha() < 1 && glow.touches(contact())) {
            glow.setAlpha(glow.alpha() + tenth);
            if (glow.alpha() >= 1)
                head(guide).hide();
        }
        bothDone = bothDone && glow.alpha() >= 1;
    }
    if (bothDone)
        complete();
}

void FacialLevel::cadence() {
    const Turn& tool = turns.at(turn_);
    if (ldrcount_ != 1 && ldrcount_ % tool.period != 0)
        return;
    if (ldrcount_ != 1 && !story_.pauseSound && story_.subSoundChannel)
        story_.subSoundChannel->stop();
    story_.clpSound(tool.sound);
}

void FacialLevel::bar(double fraction) {
    part("ldr").gotoAndStop(std::max(1, static_cast<int>(fraction * barFrames)));
}

void FacialLevel::complete() {
    const int done = turn_;
    if (counted(done) && !story_.pauseSound && story_.subSoundChannel)
        story_.subSoundChannel->stop();
    story_.movie()->offStage(EventType::pointerMove, Handler(this, &FacialLevel::moved));
    story_.movie()->stopDrag();
    part(turns.at(done).copy).hide();
    if (counted(done)) {
        part("ldr").hide();
        part("ldr").gotoAndStop(1);
    }
    // Between the rouge and the mascara the glow stays.
    if (done != 7)
        part("mdc").hide();
    if (done < 7)
        ldrcount_ = 0;
    turn_ = done + 1;
    afterTurn(done);
}

void FacialLevel::afterTurn(int done) {
    auto& outline = head("face.outline");
    switch (done) {
    case 0:
        part("brush").show();
        head("lips.oline").hide();
        fadeOut(head("lips.foam"), [this] { nextMakeupFun(); });
        break;
    case 1:
    case 3:
        part(turns.at(done).button).gotoAndStop(idle);
        outline.hide();
        ready(done + 1);
        break;
    case 2:
    case 4:
        outline.hide();
        ready(done + 1);
        part("shower").show();
        break;
    case 5:
        part("foundation").gotoAndStop(idle);
        outline.hide();
        head("face.dirt3").hide();
        // The foundation soaks in before the lipstick's turn.
        fadeOut(head("face.cream3"), [this] { disAppearFun(); });
        break;
    case 6:
        head("lips.outline").hide();
        part("lips").gotoAndStop(idle);
        ready(7);
        break;
    case 7:
        part("rouge").gotoAndStop(idle);
        ready(8);
        break;
    default:
        head("eye.outline").hide();
        part("elash").gotoAndStop(idle);
        part("done").show();
        part("done").on(EventType::pointerDown, Handler(this, &FacialLevel::finishFacialFun));
        break;
    }
}

// Nothing is ready for a press while a fade runs: the next turn begins at its end.
void FacialLevel::fadeOut(runtime::DisplayObject& layer, std::function<void()> then) {
    story_.movie()->tween(layer, {.property = runtime::Property::alpha,
                                  .to = 0,
                                  .duration = fadeTime,
                                  .ease = storyEase,
                                  .done = std::move(then)});
}

void FacialLevel::nextMakeupFun() {
    headClip("lips").gotoAndStop(plainLips);
    ready(1);
}

void FacialLevel::disAppearFun() {
    headClip("lips").gotoAndStop(plainLips);
    head("lips.lips").show();
    head("lips.lips").setMask(&head("lips.marea"));
    parkAll(head("lips.marea"));
    ready(6);
}

void FacialLevel::finishFacialFun(runtime::Event& event) {
    story_.clpSound("clk");
    event.current().off(EventType::pointerDown, Handler(this, &FacialLevel::finishFacialFun));
    story_.level += 1;
    story_.movie()->after(500ms, [this] { story_.Levelupfun(); });
}

} // namespace story_dress_up
