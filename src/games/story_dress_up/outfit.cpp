#include "story_dress_up/outfit.h"

#include "runtime/display/clip.h"

#include <stdexcept>

namespace story_dress_up {
namespace {

/// The clips on the doll that show each slot, in slot order; the second of a pair is drawn in front of her hair.
constexpr std::array<std::array<std::string_view, 2>, 9> slotClips{{
    {"dress", "dress1"},
    {"tops", "tops1"},
    {"bottoms", ""},
    {"overs", "overs1"},
    {"hair", "bhair"},
    {"acc", ""},
    {"acc1", ""},
    {"acc2", ""},
    {"acc3", ""},
}};

/// The hat is item 7 of the head's slot.
constexpr int hat = 7;
/// Among the doll's children, counted from the back: the bottoms and the top stand here, in either order.
constexpr std::size_t behind = 3;
constexpr std::size_t inFront = 4;

runtime::Clip& slot(const runtime::Clip& doll, std::string_view name) {
    return doll.child<runtime::Clip>(name);
}

/// A garment's inner clip, the one that follows another slot's frame, when the frame worn has one.
void follow(const runtime::Clip& garment, std::string_view inner, int frame) {
    if (auto* fit = garment.find<runtime::Clip>(inner))
        fit->gotoAndStop(frame);
}

} // namespace

PageItems itemsOf(Page page) {
    switch (page) {
    case Page::dresses:
        return {"dress", 2, 9};
    case Page::tops:
        return {"tops", 2, 9};
    case Page::bottoms:
        return {"bottoms", 2, 9};
    case Page::overs:
        return {"overs", 2, 5};
    case Page::hair:
        return {"hair", 2, 9};
    case Page::accessories:
        return {"acc", 2, 9};
    }
    throw std::invalid_argument("no such page of the closet");
}

Slot slotOf(Page page, int item) {
    switch (page) {
    case Page::dresses:
        return dressSlot;
    case Page::tops:
        return topsSlot;
    case Page::bottoms:
        return bottomsSlot;
    case Page::overs:
        return oversSlot;
    case Page::hair:
        return hairSlot;
    case Page::accessories:
        // A bag, a necklace, earrings, or something for her head.
        return item == 3 || item == 4 ? bagSlot : item == 2 ? necklaceSlot : item <= 6 ? earringSlot : headSlot;
    }
    throw std::invalid_argument("no such page of the closet");
}

void pressItem(OutfitState& outfit, Page page, int item) {
    const Slot at = slotOf(page, item);
    const bool worn = outfit[at] == item;
    switch (page) {
    case Page::dresses:
    case Page::tops:
    case Page::bottoms:
        if (worn) {
            // Whatever of these comes off, she is back in her own dress.
            outfit[dressSlot] = outfit[topsSlot] = outfit[bottomsSlot] = firstFrame;
        } else if (page == Page::dresses) {
            outfit[dressSlot] = item;
            outfit[topsSlot] = outfit[bottomsSlot] = firstFrame;
        } else {
            // A top brings the first bottoms along, and bottoms the first top, when she has none.
            const Slot other = page == Page::tops ? bottomsSlot : topsSlot;
            outfit[dressSlot] = noDress;
            outfit[at] = item;
            if (outfit[other] == firstFrame)
                outfit[other] = 2;
        }
        break;
    case Page::overs:
    case Page::hair:
        outfit[at] = worn ? firstFrame : item;
        break;
    case Page::accessories:
        outfit[at] = worn ? noAccessory : item;
        break;
    }
}

bool wholeOutfit(const OutfitState& outfit) {
    const auto garment = [](int frame) { return frame >= 2 && frame <= 9; };
    if (outfit[dressSlot] >= 1 && outfit[dressSlot] <= 9)
        return outfit[topsSlot] == firstFrame && outfit[bottomsSlot] == firstFrame;
    return outfit[dressSlot] == noDress && garment(outfit[topsSlot]) && garment(outfit[bottomsSlot]);
}

void showMakeup(runtime::Clip& doll, Lips lips) {
    auto& head = slot(doll, "head");
    slot(head, "face").gotoAndStop(2);
    slot(head, "lips").gotoAndStop(lips);
    slot(head, "rouge").gotoAndStop(3);
    slot(head, "eye").gotoAndStop(2);
}

void dressDoll(runtime::Clip& doll, const OutfitState& outfit) {
    for (std::size_t index = 0; index < outfit.size(); ++index)
        for (const std::string_view name : slotClips[index])
            if (!name.empty())
                slot(doll, name).gotoAndStop(outfit[index]);
}

void outfitLayering(runtime::Clip& doll) {
    const int overs = slot(doll, "overs").frame();
    auto& head = slot(doll, "acc3");
    if (head.frame() == hat)
        follow(head, "hat", slot(doll, "hair").frame());
    auto& dressFront = slot(doll, "dress1");
    if (dressFront.frame() == 6)
        follow(dressFront, "dress1", overs);
    auto& topFront = slot(doll, "tops1");
    if (topFront.frame() >= 3 && topFront.frame() <= 6)
        follow(topFront, "tops1", overs);
    auto& dress = slot(doll, "dress");
    if (dress.frame() < noDress)
        follow(dress, "dress", overs);
    auto& bottoms = slot(doll, "bottoms");
    if (bottoms.frame() > firstFrame)
        follow(bottoms, "bottoms", overs);
    auto& tops = slot(doll, "tops");
    if (tops.frame() > firstFrame)
        follow(tops, "tops", overs);
    // The blouse tucks into the two high-waisted bottoms.
    if (tops.frame() == 5 && (bottoms.frame() == 4 || bottoms.frame() == 6)) {
        doll.setChildIndex(tops, behind);
        doll.setChildIndex(bottoms, inFront);
    } else {
        doll.setChildIndex(tops, inFront);
        doll.setChildIndex(bottoms, behind);
    }
}

} // namespace story_dress_up
