#include "two_child_salon/girl_braids.h"

#include <algorithm>

namespace two_child_salon {

using namespace salon;

namespace {

/// A design: the clip that shows it on her, and the step of its first strand.
struct BraidDesign {
    std::string_view clip;
    std::string_view firstStroke;
};
constexpr std::array<BraidDesign, 3> designs{{{"design1", "funC7"}, {"design2", "funC2"}, {"design3", "funC10"}}};

/// What a stroke on a guide frame reveals, and what follows it. Some strands fall over the parting and the
/// mirror's reflection of it, which go.
struct StrandStroke {
    int guide;
    std::string_view strand;
    bool coversParting;
    std::string_view next;
};
constexpr std::array<StrandStroke, 12> strokes{{
    {2, "design2.ku1", true, "funC3"},
    {3, "design2.ku2", false, "funC4"},
    {4, "design2.ku3", false, "funC5"},
    {5, "design2.ku4", false, "funC6"},
    {6, "design2.ku5", false, "FinalFunW"},
    {7, "design1.dy1", false, "funC8"},
    {8, "design1.dy3", true, "funC9"},
    {9, "design1.dy2", false, "FinalFunW"},
    {10, "design3.vf1", false, "funC11"},
    {11, "design3.vf3", true, "funC12"},
    {12, "design3.vf2", false, "funC13"},
    {13, "design3.vf4", false, "FinalFunW"},
}};

/// Where each accessory goes on her, in the order they are lit; the second and third swap places.
constexpr std::array<std::string_view, 4> places{"dew1", "dew3", "dew2", "dew4"};
constexpr std::array<std::string_view, 4> afterPlacing{"funC16", "funC17", "funC19", "funC20"};

constexpr Duration bubbleTime = 2800ms;
/// The accessories' panel, off the right edge and in.
constexpr double panelOut = 1200;
constexpr double panelIn = 722;

} // namespace

GirlBraids::GirlBraids(Shell& shell, std::function<void()> done)
    : ToolLevel(shell, "level3", sounds::kit), done_(std::move(done)) {
    choosing();
    tracing();
    accessories();
    onPress(leaveBy("nextbutM3", "selectPage", [this] { done_(); }));
}

void GirlBraids::enter() {
    for (const char* hidden : {"zoomMb", "design1", "design2", "design3", "finaltext2"})
        part<runtime::DisplayObject>(hidden).hide();
    chooser.reset();
    strand.reset();
    part("iconK").setX(panelOut);
    after(600ms, "funC1");
    listen();
}

void GirlBraids::choosing() {
    step("funC1", [this] { chooser.open(); });
    onPress(strand.arming());
    onPress(chooser.choosing());
    onPress(chooser.confirming([this](int choice) {
        const BraidDesign& design = designs.at(static_cast<std::size_t>(choice - 1));
        fadeIn(part(design.clip));
        after(500ms, design.firstStroke);
    }));
}

// Each stroke step shows its guide frame, numbered as the step is.
void GirlBraids::tracing() {
    for (const StrandStroke& stroke : strokes)
        step("funC" + std::to_string(stroke.guide), [this, guide = stroke.guide] { strand.offer(guide); });
    onRelease(strand.letGo());
    onMove(strand.tracing([this](int guide) { finishStroke(guide); }));
}

void GirlBraids::finishStroke(int guide) {
    const auto found = std::ranges::find(strokes, guide, &StrandStroke::guide);
    if (found == strokes.end())
        return;
    play(sounds::clicksound);
    if (found->coversParting) {
        part<runtime::DisplayObject>("modelW.hss").hide();
        part<runtime::DisplayObject>("mirror.exxr").hide();
    }
    photoIn(part(found->strand));
    strand.finish();
    after(500ms, found->next);
}

void GirlBraids::accessories() {
    // Her bubble shows her first two accessories, then the last two.
    step("FinalFunW", [this] {
        openBubble("drmMc2", 2, 1);
        after(bubbleTime, "funC14");
    });
    step("funC14", [this] {
        closeBubble("drmMc2");
        slideIn("iconK", 1, panelIn);
        after(500ms, "funC15");
    });
    step("funC15", [this] { light(icons[0]); });
    step("funC16", [this] { light(icons[1]); });
    step("funC17", [this] {
        openBubble("drmMc2", 2, 2);
        after(bubbleTime, "funC18");
    });
    step("funC18", [this] {
        closeBubble("drmMc2");
        light(icons[2]);
    });
    step("funC19", [this] { light(icons[3]); });
    step("funC20", [this] { showBanner("finaltext2", bottom); });

    for (std::size_t each = 0; each < icons.size(); ++each)
        onPress(pick(icons.at(each), 2, firstAccessoryInHand + static_cast<int>(each), [this, each] {
            // The panel leaves as its last accessory is taken.
            if (each + 1 == icons.size())
                slideOut("iconK", panelOut);
            mark(places.at(each));
        }));
    for (std::size_t each = icons.size(); each-- > 0;)
        onRelease(drop(firstAccessoryInHand + static_cast<int>(each), places.at(each), [this, each] {
            part(places.at(each)).gotoAndStop(1);
            photoIn(part(places.at(each)), 700ms);
            after(500ms, afterPlacing.at(each));
        }));
}

} // namespace two_child_salon
