/*
 * Runs the braiding screen as a loop of named steps: the player picks a style, traces guide after
 * guide, and a banner leads away. The style number goes into the game state at OK, and the later
 * steps look the style up from it. An offered guide puts the tool in the hand; a finished trace
 * calls the style's own step, which counts the stroke, moves the braid on and schedules the next
 * guide. Entering puts the counters, clips and stroke back before the first step, so the screen
 * can be braided again.
 */
#include "one_child_salon/braiding.h"

#include "one_child_salon/timeline.h"

#include <algorithm>

namespace one_child_salon {

using namespace salon;
using namespace sounds;

namespace {

// The numbers in a row are the guide offset, the stroke count, the unchanged strokes and the
// bubble strokes, with strokes counted from 1. Guides run from offset + 1 to offset + strokes:
// offset 16 with 19 strokes uses frames 17 to 35. The ranges do not overlap, and frame 1 stays
// free for the time between strokes.
const std::array<BraidStyle, braidStyleCount> styles{{
    {"steptwo3", 1, 14, {9, 11, 13}, {4, 8, 12}},
    {"steptwo4", 16, 19, {16, 18}, {4, 8, 12, 17}},
    {"steptwo5", 36, 23, {15, 17, 20, 22}, {4, 8, 12, 16, 21}},
    {"steptwo6", 60, 17, {9, 11, 14, 16}, {4, 8, 12, 15}},
    {"steptwo7", 78, 14, {4, 6, 8, 11, 13}, {5, 9, 12}},
    {"steptwo8", 93, 19, {7, 14, 16, 18}, {4, 8, 12, 17}},
}};

constexpr Duration bubbleTime = 2500ms;
constexpr Duration comingIn = 700ms;

/// The hair model waits off the right edge, the banner too, until they come in.
constexpr double hairOut = 1200;
constexpr double hairIn = 415;
constexpr double bannerOut = 1000;
constexpr double bannerIn = 645;

bool listed(const std::vector<int>& strokes, int stroke) {
    return std::ranges::find(strokes, stroke) != strokes.end();
}

} // namespace

// Styles count from 1, so style 1 is entry 0. A style of 0 turns into a huge index, and at()
// throws std::out_of_range.
const BraidStyle& braidStyle(int style) {
    return styles.at(static_cast<std::size_t>(style - 1));
}

void writeDebug(Shell& shell, std::string_view line) {
    shell.movie().services().application->debug(line);
}

// RandomBubble

void RandomBubble::dreamFun1() {
    // A random value from 0 to just below 1 gives 1 to 6: 0.5 becomes 3 + 1 = 4. Picture 7 is the
    // instruction and stays out of the draw.
    const int picture = static_cast<int>(shell_.movie().random() * 6) + 1;
    runtime::Clip& bubble = shell_.part("dreamMc");
    bubble.gotoAndStop(picture);
    shell_.board().play(magicsound);
    zoomIn(bubble, 800ms);
    shell_.afterThisVisit(bubbleTime, [this] { dreamFun2(); });
}

void RandomBubble::dreamFun2() {
    shell_.part("dreamMc").hide();
}

// ThreeZoneStroke

void ThreeZoneStroke::offer(int guideFrame) {
    shell_.part(guide_).gotoAndStop(guideFrame);
    Cursor(shell_).take(braidingCursor);
    state_ = 0;
}

// State 4 shuts out presses, releases and moves until offer() sets 0 again, so one trace is
// counted once.
bool ThreeZoneStroke::acting() {
    return state_ != 4 && Cursor(shell_).shows(braidingCursor);
}

Rule ThreeZoneStroke::pressing() {
    return [this](const runtime::Event&) {
        if (!acting())
            return;
        shell_.board().play(clicksound);
        state_ = 1;
    };
}

Rule ThreeZoneStroke::releasing() {
    return [this](const runtime::Event&) {
        if (acting())
            state_ = 0;
    };
}

Rule ThreeZoneStroke::tracing(std::function<void()> done) {
    return [this, done = std::move(done)](const runtime::Event&) {
        if (!acting() || state_ == 0)
            return;
        Cursor cursor(shell_);
        // The state is also the number of the zone awaited: in state 2 only hit2 counts, and
        // touching hit3 early does nothing.
        const std::string zone = std::string(guide_) + ".hit" + std::to_string(state_);
        if (!cursor.touches(zone))
            return;
        ++state_;
        if (state_ == 4)
            done();
    };
}

// Braiding

Braiding::Braiding(OneChildSalonTimeline& timeline)
    : LaterLevel(timeline, "level2"), stroke(shell_, "arrowMc", timeline.state().starthit1) {
    choosing();
    braiding();
    finishing();
}

const BraidStyle& Braiding::style() {
    return braidStyle(timeline_.state().hairNum);
}

void Braiding::enter() {
    GameState& state = timeline_.state();
    state.checkNum1 = 0;
    // checkNum1 counts finished strokes and checkNum2 numbers the guide to show, so it stays one
    // ahead.
    state.checkNum2 = 1;
    stroke.reset();
    part("dreamMc").gotoAndStop("end");
    part("hairMc").setX(hairOut);
    part("wellpan").setX(bannerOut);
    part("okBtn").hide();
    part("selectMc").hide();
    for (int slot = 1; slot <= 6; ++slot)
        part("hairMc.opt" + std::to_string(slot)).gotoAndStop("end");
    pages.setUp();
    pages.atFirst();
    shell_.armButton(part("okBtn"));
    shell_.armButton(part("tryBtn"));
    chooser.reset();
    after(800ms, "steptwo1");
    listen();
}

// The style: the hair model comes in, then the chooser; a pick ticks a picture, OK braids it.
void Braiding::choosing() {
    step("steptwo1", [this] {
        play(magicsound);
        slideTo(part("hairMc"), hairIn, comingIn);
        after(1300ms, "stepst1");
    });
    step("stepst1", [this] {
        chooser.open();
        showPage(1);
    });
    onPress(chooser.choosing());
    onPress(press("a3_1", [this] {
        showPage(2);
        pages.atLast();
    }));
    onPress(press("a3_2", [this] {
        showPage(1);
        pages.atFirst();
    }));
    onPress(chooser.confirming([this](int choice) {
        // Must be stored before the braiding starts, since style() reads it for the guides, the
        // step name and the stroke lists.
        timeline_.state().hairNum = choice;
        pages.stop();
        part("hairMc.hair1").gotoAndStop(choice);
        part("hairMc.hair2").gotoAndStop(1);
        shell_.wipe();
        after(1200ms, "steptwo9");
    }));
    step("steptwo9", [this] {
        play(magicsound);
        runtime::Clip& instruction = part("dreamMc");
        instruction.gotoAndStop(7);
        zoomIn(instruction, 800ms);
        shell_.armButton(part("next001"));
    });
    // The instruction's button answers once.
    onPress(press("next001", [this] {
        play(clicksound);
        part("next001").setButtonMode(false);
        zoomOut(part("dreamMc"), 800ms);
        after(1300ms, "steptwo2");
    }));
}

void Braiding::showPage(int page) {
    part("selectMc").gotoAndStop(page);
    chooser.showPage();
}

// The strokes: each guide is traced across its three zones, and the braid grows with most of them.
void Braiding::braiding() {
    step("steptwo2", [this] { stroke.offer(style().guideOffset + timeline_.state().checkNum2); });
    onPress(stroke.pressing());
    onRelease(stroke.releasing());
    onMove(stroke.tracing([this] { shell_.call(style().step); }));
    for (const BraidStyle& style : styles)
        step(std::string(style.step), [this] { strokeDone(); });
}

void Braiding::strokeDone() {
    // The local name hides the method, hence the this->.
    const BraidStyle& style = this->style();
    GameState& state = timeline_.state();
    const int done = ++state.checkNum1;
    ++state.checkNum2;
    // In style 1, strokes 9, 11 and 13 keep the picture, so 14 strokes move it 11 times, from
    // frame 1 to finalFrame(), 12.
    if (!listed(style.unchanged, done))
        part("hairMc.hair2").nextFrame();
    part("hairMc.hair2.mc").play();
    part("arrowMc").gotoAndStop(1);
    if (done < style.strokes) {
        after(800ms, "steptwo2");
    } else {
        writeDebug(shell_, "Finish..");
        cursor.release();
        after(900ms, "steptwo10");
    }
    // The next guide is already scheduled, so a bubble does not hold up the braiding. In the table
    // each style's last bubble comes two strokes before its end.
    if (listed(style.bubbles, done))
        bubble.dreamFun1();
    writeDebug(shell_, std::to_string(done));
}

// The end: stars and the banner, which leads on or braids again through the pass-through screen.
void Braiding::finishing() {
    step("steptwo10", [this] {
        shell_.starBurst();
        play(magicsound);
        slideTo(part("wellpan"), bannerIn, comingIn);
        shell_.armButton(part("nxt002"));
    });
    onPress(leaveByBanner("nxt002", "level3"));
    onPress(leaveByBanner("tryBtn", "empty"));
}

// The rule keeps both names as views, so the text passed in must outlive it, as the literals above
// do. Button mode comes back in enter() for tryBtn and in steptwo10 for nxt002.
Rule Braiding::leaveByBanner(std::string_view button, std::string_view screen) {
    return press(button, [this, button, screen] {
        play(clicksound);
        part(button).setButtonMode(false);
        leave(screen);
    });
}

} // namespace one_child_salon
