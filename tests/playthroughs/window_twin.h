#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace puppet {

/// What a shell command prints, without its last line break.
std::string commandOutput(const std::string& command);

/// The app in a real window, played in step with a puppet: every pointer line given to the puppet is given to the
/// window too, through the X server, and every wait is waited out on the real clock. The puppet answers what is on
/// the screen, and the window, which runs the same game on the same input, shows and sounds it for real.
///
/// It exists only while `LARKSPIRE_WINDOW` names the window (an X window id, as `xdotool search` prints it).
class WindowTwin {
public:
    static std::optional<WindowTwin> fromEnvironment();

    /// Does in the window what the line does to the puppet; other lines are the puppet's alone.
    void mirror(std::string_view line) const;
    void key(std::string_view keys) const;
    /// Types into the window that has the keyboard now, such as a dialog over the app.
    void type(std::string_view text) const;
    /// Waits for a window whose name holds the text to take the keyboard; false when none does in time.
    bool waitForDialog(std::string_view name, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    /// The window as the X server shows it, as PNG.
    void shot(const std::string& file) const;
    /// The name of the window that has the keyboard.
    std::string focused() const;
    /// Waits until the app's own window has the keyboard again.
    bool waitForTheApp(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    explicit WindowTwin(std::string window) : window_(std::move(window)) {}
    void xdotool(const std::string& arguments) const;

    std::string window_;
};

} // namespace puppet
