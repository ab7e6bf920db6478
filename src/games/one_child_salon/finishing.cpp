/*
 * Runs the level as a chain of named steps: tools slide in, one lights, the player uses it, and
 * its end calls the step that lights the next or moves the tools. Two counters in the shared game
 * state drive the chain: checkNum1 holds the tool last lit, checkNum2 how far bb_Fun3 has got. The
 * constructor only sets up steps and handlers; enter resets the state and schedules bb_Fun1. The
 * cursor's frame tells which tool is in hand, and the click and move handlers go by it.
 */
#include "one_child_salon/finishing.h"

#include "one_child_salon/timeline.h"

namespace one_child_salon {

using namespace salon;
using namespace sounds;
using runtime::Property;

namespace {

constexpr int tools = 6;
/// The tools rubbed over the portrait; the others are applied with a click.
constexpr int rubTools = 4;
/// A rubbed layer's finished look.
constexpr int rubLimit = 200;
/// The tools' buttons: 1 idle, 2 lit, 3 in use, 4 done.
constexpr int lit = 2;

// Also the time for going out. The steps wait 1200ms after a slide, so a tool has come to rest
// before it is lit.
constexpr Duration comingIn = 700ms;
constexpr double toolOut = -100;
// Indexed by tool minus one. Tools 5 and 6 rest among the places of the first four, which have
// left by then.
constexpr std::array<double, tools> toolIn{138, 331, 518, 683, 275, 530};
constexpr double barOut = -100;
constexpr double barIn = 45;
constexpr double bannerOut = 900;
constexpr double bannerIn = 645;

/// The portrait at rest, and zoomed in on while a tool is rubbed; in the portrait clip's own coordinates.
struct Look {
    double scale;
    double x;
    double y;
};
constexpr Look atRest{1, 385, 462};
constexpr Look zoomedIn{1.3, 385, 568};

constexpr std::array<std::string_view, tools> toolNames{"tool1", "tool2", "tool3", "tool4", "tool5", "tool6"};
constexpr std::array<std::string_view, tools> layers{"mm1", "mm2", "mm3", "mm4", "mm5", "mm6"};

// Tools count from 1 and the arrays from 0, so tool 1 reads index 0; a tool outside 1 to 6 makes
// at() throw.
std::string_view toolName(int tool) {
    return toolNames.at(static_cast<std::size_t>(tool - 1));
}
std::string_view layer(int tool) {
    return layers.at(static_cast<std::size_t>(tool - 1));
}
constexpr int inHand(int tool) {
    return 99 + tool;
}

void turnTo(Shell& shell, const Look& look) {
    runtime::Clip& portrait = shell.part("mainMc1.modMc");
    tweenTo(portrait, Property::scaleX, look.scale, comingIn);
    tweenTo(portrait, Property::scaleY, look.scale, comingIn);
    tweenTo(portrait, Property::x, look.x, comingIn);
    tweenTo(portrait, Property::y, look.y, comingIn);
}

} // namespace

Finishing::Finishing(OneChildSalonTimeline& timeline) : LaterLevel(timeline, "level4") {
    steps();
    clicks();
    moves();
}

void Finishing::enter() {
    GameState& state = timeline_.state();
    // bb_Fun2 adds one before it lights a tool, so zero gives tool 1. A count left at 6 would ask
    // for tool 7, and at() would throw.
    state.checkNum1 = 0;
    state.checkNum2 = 0;
    part("barMc2").setX(barOut);
    part("dreamMc").gotoAndStop("end");
    if (state.hairNum >= 1 && state.hairNum <= 6)
        part("modMc.hairMc").gotoAndStop(state.hairNum);
    part("modMc.mm5").hide();
    part("modMc.mm6").hide();
    part("wellpan").setX(bannerOut);
    for (const std::string_view name : toolNames) {
        runtime::Clip& tool = part(name);
        shell_.armButton(tool);
        tool.setPointerEnabled(false);
        tool.setX(toolOut);
    }
    after(600ms, "bb_Fun1");
    listen();
}

// The tools come in four, then two; each is lit when the one before is done.
void Finishing::steps() {
    step("bb_Fun1", [this] {
        play(magicsound);
        slideTools({1, 2, 3, 4}, true);
        after(1200ms, "bb_Fun2");
    });
    step("bb_Fun2", [this] {
        runtime::Clip& tool = part(toolName(++timeline_.state().checkNum1));
        tool.setPointerEnabled(true);
        tool.gotoAndStop(lit);
    });
    step("bb_Fun3", [this] {
        // Tools 1 to 3 give counts 1 to 3 and go on to light the next. Tool 4 gives 4, whose slide
        // out calls this step again for 5; tool 6 gives 6, whose slide out leads to 7, the banner.
        switch (++timeline_.state().checkNum2) {
        case 4:
            play(magicsound);
            slideTools({1, 2, 3, 4}, false);
            after(1200ms, "bb_Fun3");
            break;
        case 5:
            play(magicsound);
            slideTools({5, 6}, true);
            after(1200ms, "bb_Fun2");
            break;
        case 6:
            play(magicsound);
            slideTools({5, 6}, false);
            after(1200ms, "bb_Fun3");
            break;
        case 7:
            writeDebug(shell_, "Finish...");
            shell_.starBurst();
            play(magicsound);
            slideTo(part("wellpan"), bannerIn, comingIn);
            shell_.armButton(part("nxt002"));
            break;
        default:
            shell_.call("bb_Fun2");
        }
    });
}

void Finishing::slideTools(std::initializer_list<int> which, bool in) {
    for (const int tool : which)
        slideTo(part(toolName(tool)), in ? toolIn.at(static_cast<std::size_t>(tool - 1)) : toolOut, comingIn);
}

// The applying clicks come before the picks, so the click that picks tool 5 or 6 never applies it.
void Finishing::clicks() {
    for (const int tool : {5, 6})
        onClick([this, tool](const runtime::Event&) {
            if (cursor.shows(inHand(tool)) && cursor.touches("modMc.hitmc"))
                apply(tool);
        });
    for (int tool = 1; tool <= tools; ++tool)
        onClick(press(toolName(tool), [this, tool] {
            play(clicksound);
            cursor.take(inHand(tool));
            runtime::Clip& button = part(toolName(tool));
            // From lit, frame 2, to in use, frame 3; the call made when the tool is done moves it
            // on to 4.
            button.nextFrame();
            button.setPointerEnabled(false);
            if (tool > rubTools)
                return;
            play(magicsound);
            part("barMc2").gotoAndStop(1);
            slideTo(part("barMc2"), barIn, comingIn);
            turnTo(shell_, zoomedIn);
        }));
    onClick(press("nxt002", [this] {
        play(clicksound);
        part("nxt002").setButtonMode(false);
        leave("finalPage");
    }));
}

void Finishing::apply(int tool) {
    part("modMc." + std::string(layer(tool))).show();
    part(toolName(tool)).nextFrame();
    cursor.release();
    // Tool 5 goes straight to bb_Fun2, which lights tool 6. Through bb_Fun3 the count would become
    // 6 and both tools would slide out with tool 6 unused.
    if (tool == 5) {
        after(600ms, "bb_Fun2");
        return;
    }
    bubble.dreamFun1();
    after(3500ms, "bb_Fun3");
}

// A rub counts each move over the tool's own layer, up to its finished look.
void Finishing::moves() {
    for (int tool = 1; tool <= rubTools; ++tool)
        onMove([this, tool](const runtime::Event&) {
            const std::string target = "modMc." + std::string(layer(tool));
            if (!cursor.shows(inHand(tool)) || !cursor.touches(target) || part(target).frame() == rubLimit)
                return;
            // The layer's own frame is the count. A move from 198 to 199 ends below; the one from
            // 199 to 200 goes on to finish the tool.
            part(target).nextFrame();
            part("barMc2").nextFrame();
            if (part(target).frame() < rubLimit)
                return;
            cursor.release();
            play(magicsound);
            slideTo(part("barMc2"), barOut, comingIn);
            part(toolName(tool)).nextFrame();
            turnTo(shell_, atRest);
            bubble.dreamFun1();
            after(3500ms, "bb_Fun3");
        });
    onMove([this](const runtime::Event&) { showOverButtons(); });
}

void Finishing::showOverButtons() {
    // Frame 1 is the empty hand, which leaves the pointer as it is.
    if (cursor.shows(1))
        return;
    const bool overButton = cursor.touches("snd_mc") || cursor.touches("snd_mc1") || cursor.touches("menuBtn1");
    cursor.clip().setVisible(!overButton);
    if (overButton)
        shell_.movie().showPointer();
    else
        shell_.movie().hidePointer();
}

} // namespace one_child_salon
