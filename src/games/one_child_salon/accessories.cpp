#include "one_child_salon/accessories.h"

#include "one_child_salon/braiding.h"
#include "one_child_salon/timeline.h"

#include <algorithm>

namespace one_child_salon {

using namespace salon;
using namespace sounds;

namespace {

constexpr int categories = 6;
constexpr int itemsEach = 6;
constexpr Duration comingIn = 700ms;

/// Where the parts wait off the screen, and where they come in to.
constexpr double hairOut = 1200;
constexpr double hairIn = 415;
constexpr double barOut = 900;
constexpr double barIn = 740;
constexpr double finishOut = 900;
constexpr double finishIn = 450;
constexpr double itemsOut = -100;
constexpr double itemsIn = 66;

/// The category buttons on the bar and the items on the panel, by number; the rules keep these names.
constexpr std::array<std::string_view, 6> categoryButtons{"btn1", "btn2", "btn3", "btn4", "btn5", "btn6"};
constexpr std::array<std::string_view, 6> items{"aa1", "aa2", "aa3", "aa4", "aa5", "aa6"};

/// The items panel's second pages, of the categories that have two.
constexpr std::array<int, 3> secondPages{2, 4, 7};
/// Its pages that show all six items of a category at once.
constexpr std::array<int, 3> singlePages{5, 8, 9};

bool among(std::span<const int> frames, int frame) {
    return std::ranges::find(frames, frame) != frames.end();
}

std::string slot(int category) {
    return "hairMc.opt" + std::to_string(category);
}

} // namespace

Accessories::Accessories(OneChildSalonTimeline& timeline) : LaterLevel(timeline, "level3") {
    arriving();
    turningPages();
    decorating();
    finishing();
}

int Accessories::category() {
    return timeline_.state().checkNum1;
}

void Accessories::enter() {
    const GameState& state = timeline_.state();
    timeline_.state().checkNum1 = 0;
    for (int each = 1; each <= categories; ++each)
        part(slot(each)).gotoAndStop("end");
    if (state.hairNum >= 1 && state.hairNum <= 6) {
        part("hairMc.hair1").gotoAndStop(state.hairNum);
        part("hairMc.hair2").gotoAndStop(braidStyle(state.hairNum).finalFrame());
    }
    for (PageArrows* arrows : {&categoryPages, &itemPages}) {
        arrows->setUp();
        arrows->atFirst();
    }
    part("iconsMc").setX(barOut);
    part("hairMc").setX(hairOut);
    part("showBtn").setY(finishOut);
    part("itemsMc").setX(itemsOut);
    for (const char* button : {"clearBut1", "showBtn", "closeBut"})
        shell_.armButton(part(button));
    after(600ms, "dd_Fun1");
    listen();
}

// The hair model comes in, then the category bar and the finish button.
void Accessories::arriving() {
    step("dd_Fun1", [this] {
        play(magicsound);
        slideTo(part("hairMc"), hairIn, comingIn);
        after(1200ms, "dd_Fun2");
    });
    step("dd_Fun2", [this] {
        play(magicsound);
        showPage("iconsMc", "btn");
        slideTo(part("iconsMc"), barIn, comingIn);
        tweenTo(part("showBtn"), runtime::Property::y, finishIn, comingIn);
    });
}

void Accessories::showPage(std::string_view panel, std::string_view prefix) {
    runtime::Clip& shown = part(panel);
    for (int each = 1; each <= itemsEach; ++each) {
        auto* button = dynamic_cast<runtime::Clip*>(findBelow(shown, std::string(prefix) + std::to_string(each)));
        if (button == nullptr)
            continue;
        shell_.armButton(*button);
        button->gotoAndStop(each);
        photoIn(*button, 800ms);
        zoomIn(*button, 600ms);
    }
}

// A page of six shows its items without arrows; that also holds when its category is opened again, since the page
// is set up anew whether or not the panel's frame changed.
void Accessories::showItems() {
    showPage("itemsMc", "aa");
    if (among(singlePages, part("itemsMc").frame()))
        itemPages.setVisible(false);
}

void Accessories::turningPages() {
    for (int each = 1; each <= categories; ++each)
        onClick(press(categoryButtons.at(static_cast<std::size_t>(each - 1)), [this, each] {
            play(clicksound);
            runtime::Clip& items = part("itemsMc");
            items.setX(itemsOut);
            play(magicsound);
            slideTo(items, itemsIn, comingIn);
            timeline_.state().checkNum1 = each;
            itemPages.atFirst();
            itemPages.setVisible(true);
            items.gotoAndStop("a" + std::to_string(each));
            showItems();
        }));
    onClick(press("a1_1", [this] {
        part("iconsMc").gotoAndStop(2);
        showPage("iconsMc", "btn");
        categoryPages.atLast();
    }));
    onClick(press("a1_2", [this] {
        part("iconsMc").gotoAndStop(1);
        showPage("iconsMc", "btn");
        categoryPages.atFirst();
    }));
    onClick(press("a2_1", [this] {
        part("itemsMc").nextFrame();
        if (among(secondPages, part("itemsMc").frame()))
            itemPages.atLast();
        showItems();
    }));
    onClick(press("a2_2", [this] {
        part("itemsMc").prevFrame();
        if (!among(secondPages, part("itemsMc").frame()))
            itemPages.atFirst();
        showItems();
    }));
    onClick(press("closeBut", [this] {
        play(clicksound);
        play(magicsound);
        slideTo(part("itemsMc"), itemsOut, comingIn);
    }));
}

// An item is pressed in the panel and carried to the hair; let go over the hair, it fills its category's slot,
// and anywhere else it is simply gone from the hand.
void Accessories::decorating() {
    for (int each = 1; each <= itemsEach; ++each)
        onPress(press(items.at(static_cast<std::size_t>(each - 1)), [this, each] {
            if (category() == 0)
                return;
            play(clicksound);
            cursor.take(accessoryInHand(category(), each));
        }));
    onRelease([this](const runtime::Event&) {
        const int inHand = cursor.frame();
        if (inHand < accessoryInHand(1, 1) || inHand > accessoryInHand(categories, itemsEach))
            return;
        const int band = inHand - accessoryInHand(1, 1);
        if (cursor.touches("hairMc.hitMc")) {
            play(iconsound1);
            runtime::Clip& worn = part(slot(band / itemsEach + 1));
            worn.gotoAndStop(band % itemsEach + 1);
            photoIn(worn, 800ms);
        }
        cursor.release();
    });
    onClick(press("clearBut1", [this] {
        play(clicksound);
        if (category() != 0)
            part(slot(category())).gotoAndStop("end");
    }));
}

void Accessories::finishing() {
    onClick(press("showBtn", [this] {
        play(clicksound);
        std::array<int, 6>& worn = timeline_.state().chNum;
        for (int each = 1; each <= categories; ++each)
            worn.at(static_cast<std::size_t>(each - 1)) = part(slot(each)).frame();
        leave("level4");
    }));
}

} // namespace one_child_salon
