/*
 * Turns the saved look of a girl into clip frames. dressGirlClip hides one body set and passes the
 * saved outfit to setHolders, which can also be called alone to bring the clip back to that
 * outfit. showBoughtBags does the same for the bags, from its own array in Data.
 */
#include "mall_dress_up/girl.h"

#include <charconv>

namespace mall_dress_up {
namespace {

// A slot and the holders that must show the same frame for it, the "Under" companions included.
struct Holders {
    Slot slot;
    std::vector<const char*> names;
};

const std::vector<Holders>& holderTable() {
    static const std::vector<Holders> table{
        {hairSet1, {"hair1_holder", "hair1Under_holder"}},
        {hairSet2, {"hair2_holder", "hair2Under_holder"}},
        {hat, {"hat_holder"}},
        {umbrellaSet1, {"umbrela1_holder"}},
        {umbrellaSet2, {"umbrela2_holder"}},
        {shoes, {"shoe_holder"}},
        {top, {"top_holder"}},
        {bottom, {"bottom_holder", "bottomUnder_holder"}},
        {dress, {"dress_holder", "dressUnder_holder"}},
        {neck, {"neck_holder"}},
    };
    return table;
}

// "bag_3" gives 3; "bag_" and "bag_3_1" give nothing, since the digits must reach the end of the
// name.
std::optional<int> numberAfterUnderscore(std::string_view name) {
    const auto cut = name.find('_');
    if (cut == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = name.substr(cut + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

} // namespace

int wornSet(int girl) {
    return 3 - girl;
}

void setHolders(runtime::DisplayObject& girl, const OutfitState& outfit) {
    for (const auto& [slot, names] : holderTable())
        for (const char* name : names)
            girl.child<runtime::Clip>(name).gotoAndStop(outfit.at(slot));
}

void dressGirlClip(runtime::DisplayObject& girl, int c, const Data& data) {
    // For girl 1 this hides "char_1", "umbrela1_holder", "hair1_holder" and "hair1Under_holder",
    // which leaves set 2 visible, as wornSet(1) says.
    const std::string hidden = std::to_string(c);
    girl.child("char_" + hidden).hide();
    for (const std::string part : {"umbrela", "hair"})
        girl.child(part + hidden + "_holder").hide();
    girl.child("hair" + hidden + "Under_holder").hide();
    setHolders(girl, data.dressupArray.at(static_cast<std::size_t>(c)));
}

void showBoughtBags(runtime::DisplayObject& girl, int c, const Data& data) {
    const auto& bought = data.bagFrames.at(static_cast<std::size_t>(c));
    for (const auto& child : girl.children()) {
        if (child->name().find("bag_") == std::string::npos)
            continue;
        const auto bag = numberAfterUnderscore(child->name());
        // A bag clip without a readable number, or with one outside 0 to 8, is hidden before the
        // array is read.
        child->setVisible(bag && *bag >= 0 && *bag < bagCount && bought.at(static_cast<std::size_t>(*bag)) == 1);
    }
}

} // namespace mall_dress_up
