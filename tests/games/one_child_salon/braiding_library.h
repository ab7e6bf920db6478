#pragma once

#include "salon_library.h"

namespace one_child_salon::testing {

/// The parts of the braiding, accessories and finishing levels for the salon's hand-made library (frames 6 to 8,
/// and the portrait on to 9), each a small square or zone of its own, so that a press at a part's middle lands on it
/// and boxes touch only where a test moves the tool. Their clips are added to `clips`.
std::vector<Placement> laterLevelParts(std::vector<ClipDefinition>& clips);

/// The salon stand, entered straight at these levels, with what a player does in them.
class LaterLevels : public Salon {
protected:
    GameState& state() { return salon().state(); }
    /// Jumps to the screen and lets its first steps come.
    void enter(std::string_view screen, int waitMs);

    /// Moves to the part, then presses and lets go there.
    void tap(std::string_view path);
    void press() { stand.player().pointerDown(pointer); }
    void release() { stand.player().pointerUp(pointer); }
    /// Whether the part is there now, and shown.
    bool seen(std::string_view path) {
        const DisplayObject* found = stand.shell().findPart(path);
        return found != nullptr && found->shown();
    }
    /// The effects heard since the last call, by their library names.
    std::vector<std::string> heard();

    // The braiding level.
    /// Picks the style on its page and confirms it, then starts the braiding from the instruction bubble.
    void chooseStyle(int style);
    /// Presses, crosses the guide's three zones and lets go.
    void strokeOnce();

private:
    std::size_t voicesSeen_ = 0;
};

} // namespace one_child_salon::testing
