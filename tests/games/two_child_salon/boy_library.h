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
class BoyStand : public SalonTest {
protected:
    BoyStand();

    /// Enters his salon with the effects on.
    void enterSalon();
    /// Presses and lets go on the spot, as a tap.
    void tapOn(std::string_view target);
    /// The sounds started since the stand began, by name.
    std::vector<std::string> heard() const;
    /// How often his salon told that he is done.
    int done();
};

} // namespace two_child_salon::testing
