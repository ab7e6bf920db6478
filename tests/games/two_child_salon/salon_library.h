#pragma once

#include "salon_stand.h"

namespace two_child_salon::testing {

using namespace salon::testing;

/// A hand-made library of the salon: its eight frames with every part that the code names, each a small square
/// or box in a cell of its own, so that a press at a part's middle lands on it and boxes touch only where a test
/// moves the tool.
std::vector<ClipDefinition> salonClips();

/// Every sound of the salon's library.
std::vector<std::string> salonSounds();

/// A stand that plays the salon, with a few ways of pressing its parts.
class Salon : public ::testing::Test {
protected:
    Salon();

    Point middle(std::string_view path);
    void tap(std::string_view path) { stand.tap(middle(path)); }
    /// Moves there in a few steps, as a finger does.
    void moveTo(Point to, int steps = 4);
    void moveTo(std::string_view path) { moveTo(middle(path)); }
    int frameOf(std::string_view path) { return stand.part(path).frame(); }
    bool shown(std::string_view path) { return stand.shell().part<DisplayObject>(path).shown(); }
    int cursor() { return frameOf("dragMc"); }
    /// Whether the part is there now, on that frame.
    bool showsFrame(std::string_view path, int frame) {
        const auto* found = dynamic_cast<const Clip*>(stand.shell().findPart(path));
        return found != nullptr && found->frame() == frame;
    }
    /// Lets the game run until the condition holds, as a player waits for what comes next; false if it never does.
    bool waitFor(const std::function<bool()>& condition, int limitMs = 12000);
    /// What a player does with a tool.
    void pick(std::string_view icon);
    void dropOn(std::string_view target);
    /// Moves the tool to and fro over the target until the rub is done and the tool leaves the hand.
    void rubOver(std::string_view target);
    /// Draws from the guide's start marker to its end marker in one movement.
    void trace(std::string_view guide);

    SalonStand stand;
    Point pointer{400, 590};
};

} // namespace two_child_salon::testing
