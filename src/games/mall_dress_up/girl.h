#pragma once

#include "mall_dress_up/data.h"

#include "runtime/display/clip.h"

namespace mall_dress_up {

/// A girl clip carries both girls' bodies; girl c wears the body set numbered 3 - c, and the other is hidden.
int wornSet(int girl);

/// Dresses a girl clip as girl 1 or 2: hides the other body set and sets every holder to her outfit.
void dressGirlClip(runtime::DisplayObject& girl, int c, const Data& data);
/// Sets every holder to the outfit, hiding nothing: takes off what was only tried on.
void setHolders(runtime::DisplayObject& girl, const OutfitState& outfit);
/// Shows the bag clips ("bag_" and a bag number) of what girl c bought, and hides the others.
void showBoughtBags(runtime::DisplayObject& girl, int c, const Data& data);

} // namespace mall_dress_up
