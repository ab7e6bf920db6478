#pragma once

#include "puppet/app_parts.h"
#include "window_twin.h"

#include "launcher/layout.h"

#include <gtest/gtest.h>

#include <regex>

namespace puppet {

/// The app's whole content, as the build baked it.
inline std::filesystem::path builtPackage() {
    return LARKSPIRE_PACKAGE_DIR;
}

/// The first number after `"key": ` in an answer.
std::optional<double> field(const std::string& answer, const std::string& key);

/// The width and height in a JPEG file's frame header; nothing when it has none.
std::optional<runtime::Size> jpegSize(const std::filesystem::path& file);

/// A child at the screen of the given size, playing a game of the app through the puppet by pointer alone: it
/// presses only where a press lands, moves in small steps, and waits for what comes next. Given a window (see
/// `WindowTwin`), it plays the app there too, in step.
class SalonPlayer : public ::testing::TestWithParam<runtime::Size> {
protected:
    /// The game's name begins the names of its screenshots. Saved pictures go to the shots folder's `saved`.
    SalonPlayer(const std::filesystem::path& package, std::string game);

    std::string say(const std::string& line) {
        if (twin)
            twin->mirror(line);
        return puppet.answer(line).dump();
    }
    /// The label of the open movie's screen.
    std::string label();
    int frame(const std::string& path);
    bool shown(const std::string& path);
    /// Where a press lands on the object; or, for a target that lies under others, its box's middle.
    std::optional<runtime::Point> spot(const std::string& path, bool pressable = true);
    /// The spot once the object has come to rest there, as a child waits for a tool that flies in before reaching
    /// for it; nothing when it is not there.
    std::optional<runtime::Point> restingSpot(const std::string& path, bool pressable = true);
    void pointer(const std::string& kind, runtime::Point at);
    void moveTo(runtime::Point to, int steps = 6);
    void tap(const std::string& path);
    /// Waits as a child would, up to a limit, for the condition.
    bool waitFor(const std::function<bool()>& condition, int limitMs = 15000);
    /// Writes the screen as `<game>-<name>-<width>x<height>.png` in the shots folder.
    void shot(const std::string& name);
    /// Taps the menu's icon, counted from 0.
    void openGame(std::size_t icon);
    /// Waits for the control to be pressable, lets it finish coming in, has a look if asked, and taps it.
    void tapWhenArmed(const std::string& path, const std::string& look = "");
    /// Takes the tool from its icon once it shows the ready frame.
    void takeFrom(const std::string& icon, int ready);
    /// Drops the tool in hand on the target, which may lie under others.
    void dropOn(const std::string& target);
    /// Moves the tool in hand to and fro over its target until it leaves the hand or changes.
    void rub(const std::string& target);
    /// Presses on the guide's start marker and draws to its end marker.
    void trace(const std::string& guide);

    /// The app in a real window, when the test is given one.
    std::optional<WindowTwin> twin;
    Puppet puppet;
    std::string game_;
    /// Where the pointer is, and whether it is down.
    runtime::Point at_{};
    bool down_ = false;
};

} // namespace puppet
