#pragma once

#include "salon_stand.h"

namespace two_child_salon::testing {

using namespace salon::testing;

/// The boy's screen of a hand-made library: every part that his salon names, each a small square or box in a cell
/// of its own (the three haircuts share theirs, as only one of them is worn), appended to `clips`. His scene `bgMc`
/// stands on `sceneOn`, the rest on `on`.
std::vector<Placement> boySalonParts(std::vector<ClipDefinition>& clips, FrameSpan on, FrameSpan sceneOn);
/// The children of the cursor that his tools show: the comb's teeth, the scissors' snip and the trimmer's turn.
std::vector<Placement> boyToolChildren(std::vector<ClipDefinition>& clips);

/// A small movie of his screen alone, between a start page and a final page, played by a player with hands.
class BoyStand : public ::testing::Test {
protected:
    BoyStand();

    /// Enters his salon with the effects on.
    void enterSalon();
    Point middle(std::string_view path);
    void moveTo(Point to, int steps = 4);
    void moveTo(std::string_view path) { moveTo(middle(path)); }
    int frameOf(std::string_view path) { return stand.part(path).frame(); }
    bool shown(std::string_view path) { return stand.shell().part<DisplayObject>(path).shown(); }
    int cursor() { return frameOf("dragMc"); }
    bool waitFor(const std::function<bool()>& condition, int limitMs = 15000);
    void pick(std::string_view icon);
    void dropOn(std::string_view target);
    /// Presses and lets go on the spot, as a tap.
    void tapOn(std::string_view target);
    /// Moves to and fro over the target until the tool leaves the hand.
    void rubOver(std::string_view target);
    void trace(std::string_view guide);
    /// The sounds started since the stand began, by name.
    std::vector<std::string> heard() const;
    /// How often his salon told that he is done.
    int done();

    SalonStand stand;
    Point pointer{790, 590};
};

} // namespace two_child_salon::testing
