#pragma once

#include <array>
#include <string_view>

namespace runtime {
class Clip;
} // namespace runtime

namespace story_dress_up {

/// What Elowen wears: for each of nine slots, the frame that its clips on her doll show. Item buttons carry the
/// same numbers.
using OutfitState = std::array<int, 9>;

/// The slots, as indices into an `OutfitState`.
enum Slot : int { dressSlot, topsSlot, bottomsSlot, oversSlot, hairSlot, bagSlot, necklaceSlot, earringSlot, headSlot };

/// The frame of a slot that shows nothing: the dress slot's and the accessories'.
inline constexpr int noDress = 10;
inline constexpr int noAccessory = 10;
/// The frame of a garment slot that shows nothing, or the starting dress and hair.
inline constexpr int firstFrame = 1;

/// As she comes into the closet: her own dress and hair, nothing else.
inline constexpr OutfitState startingOutfit{1, 1, 1, 1, 1, noAccessory, noAccessory, noAccessory, noAccessory};

/// The closet's pages, in the order they turn.
enum class Page : int { dresses = 1, tops, bottoms, overs, hair, accessories };
inline constexpr int pageCount = 6;

/// The word that begins the names of a page's item buttons, and the numbers after it.
struct PageItems {
    std::string_view word;
    int first;
    int last;
};
PageItems itemsOf(Page page);

/// The slot that an item of a page fills; on the accessories page each item has its own.
Slot slotOf(Page page, int item);

/// The closet's rule for a press on item `item` of the page: a worn item comes off, any other goes on, and she is
/// always in either one dress, or a top with bottoms.
void pressItem(OutfitState& outfit, Page page, int item);

/// She wears either one dress with no top or bottoms, or a top and bottoms with no dress.
bool wholeOutfit(const OutfitState& outfit);

/// Her lips: as the facial leaves them, or a shy smile for her prince.
enum Lips : int { madeUpLips = 3, shySmile = 4 };
/// Her face as the facial left it: glowing skin, rouge, lids and lashes, and the lips given.
void showMakeup(runtime::Clip& doll, Lips lips = madeUpLips);

/// Puts every slot clip of the doll on the frame that its slot holds.
void dressDoll(runtime::Clip& doll, const OutfitState& outfit);

/// Fits what she wears together: the hat sits as her hair lets it, the dress, top and bottoms show the sleeves that
/// go under her over, and a top tucked into the bottoms that it belongs in is drawn behind them.
void outfitLayering(runtime::Clip& doll);

} // namespace story_dress_up
