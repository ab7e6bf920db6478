#pragma once

#include "salon_stand.h"

#include "mall_dress_up/data.h"
#include "mall_dress_up/timeline.h"

namespace mall_dress_up::testing {

using namespace salon::testing;

/// Every holder of a girl clip has this many frames; its last one, as on the
/// clothes, is both what a dress covers with and what a top or bottom takes the dress off to.
inline constexpr int holderFrames = 14;

/// A small mall game of squares: every screen, both malls with a few items on their first two pages, and the end
/// screen, laid out so that no two things that take presses overlap.
/// With `musicButton`, the music button stands on every screen from the title to the end.
std::vector<ClipDefinition> mallLibrary(bool musicButton = false);

/// The mall game of `mallLibrary()`, played by taps.
class MallGame : public ::testing::Test {
protected:
    explicit MallGame(bool musicButton = false);

    MallGameTimeline& game() { return dynamic_cast<MallGameTimeline&>(*stand.player().movie()->main()); }
    Data& data() { return game().data(); }
    /// A clip by its names from the main timeline, joined by dots.
    DisplayObject& at(std::string_view path);
    Clip& clipAt(std::string_view path) { return dynamic_cast<Clip&>(at(path)); }
    /// A press and release at the middle of what the path names, wherever the pointer then lands.
    void tap(std::string_view path);
    void wait(int ms) { stand.wait(ms); }

    /// From the title to the shop choice with girl c.
    void shopWith(int c);
    /// From the shop choice into mall n.
    void enterMall(int n);
    /// Tries an item on in the mall shown, and buys it.
    void buy(const std::string& item);

    SalonStand stand;
};

} // namespace mall_dress_up::testing
