#pragma once

#include "salon_stand.h"

#include "one_child_salon/timeline.h"

namespace one_child_salon::testing {

using namespace salon::testing;

/// A hand-made library of the salon for its braiding, accessories and finishing levels: the ten frames, with the
/// shell's parts as few as its setups need, and every part of the three levels a small square or zone of its own,
/// so that a press at a part's middle lands on it and boxes touch only where a test moves the tool.
std::vector<ClipDefinition> laterClips();

/// A stand that plays these levels, entered straight from the start page, with what a player does in them.
class LaterLevels : public ::testing::Test {
protected:
    LaterLevels();

    OneChildSalonTimeline& salon() { return dynamic_cast<OneChildSalonTimeline&>(stand.shell()); }
    GameState& state() { return salon().state(); }
    /// Jumps to the screen and lets its first steps come.
    void enter(std::string_view screen, int waitMs);

    Point middle(std::string_view path);
    /// A press and a release where the part is.
    void tap(std::string_view path);
    /// Moves there in a few steps, as a finger does.
    void moveTo(Point to, int steps = 4);
    void moveTo(std::string_view path) { moveTo(middle(path)); }
    void press() { stand.player().pointerDown(pointer); }
    void release() { stand.player().pointerUp(pointer); }
    int frameOf(std::string_view path) { return stand.part(path).frame(); }
    bool shown(std::string_view path) { return stand.shell().part<DisplayObject>(path).shown(); }
    /// Whether the part is there now, and shown.
    bool seen(std::string_view path) {
        const DisplayObject* found = stand.shell().findPart(path);
        return found != nullptr && found->shown();
    }
    int cursor() { return frameOf("dragMc"); }
    bool waitFor(const std::function<bool()>& condition, int limitMs = 12000);
    /// The effects heard since the last call, by their library names.
    std::vector<std::string> heard();

    // The braiding level.
    /// Picks the style on its page and confirms it, then starts the braiding from the instruction bubble.
    void chooseStyle(int style);
    /// Presses anywhere, then crosses the guide's three zones and lets go.
    void strokeOnce();

    SalonStand stand;
    Point pointer{400, 590};

private:
    std::size_t voicesSeen_ = 0;
};

} // namespace one_child_salon::testing
