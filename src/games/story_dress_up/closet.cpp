#include "story_dress_up/closet.h"

#include "story_dress_up/nature/random_number.h"
#include "story_dress_up/timeline.h"

#include "runtime/movie.h"

namespace story_dress_up {
namespace {

using runtime::EventType;
using runtime::Handler;

/// The closet passes through this frame, its doors shut, on every turn of a page.
constexpr int doorsShut = 7;
/// The bubble shows its line from this frame.
constexpr int lineFrame = 16;
/// Her lines now and then, after the opening one.
constexpr int firstLine = 2;
constexpr int lastLine = 4;
/// She says one every so many presses on the dresses and tops.
constexpr int pressesPerLine = 4;

/// Where the sparkle goes for a change on each page, and for each accessory slot.
runtime::Point sparkleAt(Page page, Slot slot) {
    switch (page) {
    case Page::dresses:
        return {325, 341};
    case Page::tops:
        return {334, 260};
    case Page::bottoms:
        return {332, 358};
    case Page::overs:
        return {325, 251};
    case Page::hair:
        return {352, 72};
    case Page::accessories:
        break;
    }
    switch (slot) {
    case bagSlot:
        return {268, 338};
    case necklaceSlot:
        return {343, 211};
    case earringSlot:
        return {356, 147};
    default:
        return {352, 62};
    }
}

/// The number after the page's word in an item button's name: `tops7` is 7.
int itemNumber(const std::string& name, Page page) {
    return std::stoi(name.substr(itemsOf(page).word.size()));
}

} // namespace

runtime::Clip& ClosetLevel::part(std::string_view path) const {
    return story_.part(path);
}

runtime::Clip& ClosetLevel::doll() const {
    return part("doll");
}

Page ClosetLevel::page() const {
    return static_cast<Page>(part("closet").frame());
}

void ClosetLevel::enter() {
    showMakeup(doll());
    tempNo_ = 0;
    story_.glow1.colour = 0xFFFFFFFF;
    story_.glow1.strength = 6;
    story_.glow1.quality = 5;
    clickDressCount_ = 0;
    story_.dressUpArray = startingOutfit;
    dressDoll(doll(), story_.dressUpArray);
    ranArr_ = randomNumber::generateRandom(firstLine, lastLine, [this] { return story_.movie()->random(); });
    speechNo_ = 1;
}

void ClosetLevel::speechAniFun1() {
    part("sbubble.sbubble").gotoAndStop(speechNo_);
}

void ClosetLevel::nextFun3() {
    part("sbubble").gotoAndStop(1);
    armButtons(true);
    addDressUpListFun();
}

void ClosetLevel::armButtons(bool on) {
    const std::pair<std::string_view, void (ClosetLevel::*)(runtime::Event&)> buttons[] = {
        {"nextbtn1", &ClosetLevel::closetChangeFun1},
        {"nextbtn2", &ClosetLevel::closetChangeFun2},
        {"done1", &ClosetLevel::finishDressUpFun}};
    for (const auto& [name, method] : buttons) {
        if (on)
            part(name).on(EventType::pointerDown, Handler(this, method));
        else
            part(name).off(EventType::pointerDown, Handler(this, method));
    }
}

// Pages turn round: back from the dresses are the accessories, and on from the accessories the dresses.

void ClosetLevel::closetChangeFun1(runtime::Event& /*event*/) {
    const int shown = static_cast<int>(page());
    turnTo(shown == 1 ? pageCount : shown - 1);
}

void ClosetLevel::closetChangeFun2(runtime::Event& /*event*/) {
    const int shown = static_cast<int>(page());
    turnTo(shown == pageCount ? 1 : shown + 1);
}

void ClosetLevel::turnTo(int next) {
    story_.clpSound("clk");
    tempNo_ = next;
    auto& closet = part("closet");
    closet.gotoAndStop(doorsShut);
    closet.gotoAndStop(tempNo_);
    addDressUpListFun();
}

void ClosetLevel::addDressUpListFun() {
    const PageItems items = itemsOf(page());
    for (int item = items.first; item <= items.last; ++item) {
        auto& button = part("closet").child<runtime::Clip>(std::string(items.word) + std::to_string(item));
        button.on(EventType::pointerDown, Handler(this, &ClosetLevel::objectSelectFun));
        button.on(EventType::pointerOver, Handler(this, &ClosetLevel::objectOverFun));
        button.on(EventType::pointerOut, Handler(this, &ClosetLevel::objectOutFun));
    }
    normalGlowFun();
}

void ClosetLevel::objectOverFun(runtime::Event& event) {
    event.current().setFilters({story_.glow1});
}

void ClosetLevel::objectOutFun(runtime::Event& /*event*/) {
    normalGlowFun();
}

void ClosetLevel::normalGlowFun() {
    const Page shown = page();
    const PageItems items = itemsOf(shown);
    auto& closet = part("closet");
    const OutfitState& outfit = story_.dressUpArray;
    for (int item = items.first; item <= items.last; ++item) {
        auto& button = closet.child(std::string(items.word) + std::to_string(item));
        // Only what she wears glows; her own dress and hair have no button.
        const int worn = outfit[slotOf(shown, item)];
        button.setFilters(worn == item ? std::vector<runtime::Filter>{story_.glow1} : std::vector<runtime::Filter>{});
    }
}

void ClosetLevel::objectSelectFun(runtime::Event& event) {
    story_.clpSound("clk");
    auto sparkle = story_.movie()->make("gobj");
    part("cont").addChild(sparkle);
    part("sbubble").gotoAndStop(1);
    const Page shown = page();
    const int item = itemNumber(event.current().name(), shown);
    story_.sno = item;
    if (shown == Page::dresses || shown == Page::tops) {
        ++clickDressCount_;
        if (clickDressCount_ % pressesPerLine == 0)
            sayLine();
    }
    pressItem(story_.dressUpArray, shown, item);
    dressDoll(doll(), story_.dressUpArray);
    const runtime::Point at = sparkleAt(shown, slotOf(shown, item));
    sparkle->setX(at.x);
    sparkle->setY(at.y);
    normalGlowFun();
    outfitLayering(doll());
}

void ClosetLevel::sayLine() {
    if (ranArr_.empty())
        ranArr_ = randomNumber::generateRandom(firstLine, lastLine, [this] { return story_.movie()->random(); });
    auto& bubble = part("sbubble");
    // Coming to its line frame puts up the opening line, which the line due then replaces.
    bubble.gotoAndStop(lineFrame);
    bubble.child<runtime::Clip>("sbubble").gotoAndStop(ranArr_.front());
    bubble.play();
    ranArr_.erase(ranArr_.begin());
}

void ClosetLevel::finishDressUpFun(runtime::Event& /*event*/) {
    story_.clpSound("clk");
    armButtons(false);
    auto& closet = part("closet");
    closet.setPointerEnabled(false);
    closet.setPointerChildren(false);
    story_.level = 3;
    story_.Levelupfun();
}

} // namespace story_dress_up
