#pragma once

#include "puppet/app_parts.h"
#include "window_twin.h"

#include "launcher/layout.h"

#include <gtest/gtest.h>

#include <random>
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

/// How a child plays: tidily, or clumsily, with extra taps, double taps, drags, keys and pauses drawn from a seed.
struct Hands {
    runtime::Size screen;
    std::optional<std::uint32_t> clumsySeed;
};

/// Tidy hands at each screen, and clumsy hands at the first: seed 1, or the seeds that `LARKSPIRE_CLUMSY_SEEDS`
/// names ("N" for 1 to N, "A-B" for A to B) for a long run by hand.
::testing::internal::ParamGenerator<Hands> handsAt(const std::vector<runtime::Size>& screens);
/// "800x480", or "800x480_clumsy7".
std::string handsName(const ::testing::TestParamInfo<Hands>& info);
void PrintTo(const Hands& hands, std::ostream* out);

/// A child at the screen of the given size, playing a game of the app through the puppet by pointer alone: it
/// presses only where a press lands, moves in small steps, and waits for what comes next. Given a window (see
/// `WindowTwin`), it plays the app there too, in step.
///
/// Clumsy hands do all that and more, between the steps and during them: taps on whatever takes no press on purpose
/// (a tool before its turn, the girl, the floor), a second tap on what was just tapped, drags, sweeps across the
/// screen with a tool in hand, the device's other key, and pauses. They keep off what leaves the game or the app on
/// purpose (the close-game and exit buttons, the game's own menu buttons), off the sound switches, and press nothing
/// while a tool is in hand. A game played so must still reach its end, with no fault; what else a playthrough checks
/// holds for tidy hands (`tidy()`).
class SalonPlayer : public ::testing::TestWithParam<Hands> {
protected:
    /// The game's name begins the names of its screenshots. Saved pictures go to the shots folder's `saved`. Clumsy
    /// hands keep off the objects named: the game's own buttons that leave it, and the switches whose state the
    /// playthrough checks.
    SalonPlayer(const std::filesystem::path& package, std::string game, std::vector<std::string> keep_off = {},
                std::optional<AppParts> app = std::nullopt);
    /// Closes the game by its button: the menu is back, the pointer shown, and nothing faulted on the way.
    void TearDown() override;

    runtime::Size screen() const { return GetParam().screen; }
    bool tidy() const { return !clumsy_; }

    /// Sends a line to the puppet. Any fault in the log fails the test. Clumsy hands may fumble before a wait.
    std::string say(const std::string& line);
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
    /// Taps a two-frame switch over to the frame; clumsy hands that switch it back at once try again.
    void switchTo(const std::string& path, int wanted);
    /// Takes the tool from its icon once it shows the ready frame.
    void takeFrom(const std::string& icon, int ready);
    /// Drops the tool in hand on the target, which may lie under others.
    void dropOn(const std::string& target);
    /// Moves the tool in hand to and fro over its target until it leaves the hand or changes.
    void rub(const std::string& target);
    /// Presses on the guide's start marker and draws to its end marker.
    void trace(const std::string& guide);

    /// Taps the launcher's close-game button.
    void closeTheGame();

    /// The app in a real window, when the test is given one.
    std::optional<WindowTwin> twin;
    Puppet puppet;
    std::string game_;
    /// Where the pointer is, and whether it is down.
    runtime::Point at_{};
    bool down_ = false;

private:
    std::string send(const std::string& line);
    /// One pointer event, with no fumbling.
    void touch(const std::string& kind, runtime::Point at);
    /// True one time in n, for clumsy hands.
    bool chance(int n);
    runtime::Point anywhere();
    /// Whether a stray press there takes nothing on purpose: hands empty, and a target that is no live button and
    /// no way out.
    bool strayPressLands(runtime::Point at, bool armedToo = false);
    /// One extra act between steps; with a tool in hand or a finger down, only those that press nothing.
    void fumble();
    /// Moves to the far side of the screen and back, as a hand sweeps across it.
    void sweep();

    std::optional<std::mt19937> clumsy_;
    bool fumbling_ = false;
    std::vector<std::string> keepOff_;
};

} // namespace puppet
