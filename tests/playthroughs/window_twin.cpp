#include "window_twin.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace puppet {
namespace {

using namespace std::chrono_literals;

/// The window's game clock may fall a little behind the real one under load; the twin waits that much longer, so
/// that the window has always come at least as far as the puppet.
constexpr double slack = 1.25;
/// A pause after each pointer event, so that the window takes every move by itself: moves that queue up while it
/// paints are merged into one, and a rub counts moves.
constexpr auto pointerPause = 12ms;

} // namespace

std::string commandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
            text += buffer.data();
        pclose(pipe);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

std::optional<WindowTwin> WindowTwin::fromEnvironment() {
    const char* window = std::getenv("LARKSPIRE_WINDOW");
    if (window == nullptr || *window == '\0')
        return std::nullopt;
    return WindowTwin(window);
}

void WindowTwin::xdotool(const std::string& arguments) const {
    const std::string command = "xdotool " + arguments;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

void WindowTwin::mirror(std::string_view line) const {
    std::istringstream words{std::string(line)};
    std::string verb;
    words >> verb;
    if (verb == "wait") {
        int ms = 0;
        words >> ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(ms * slack)));
        return;
    }
    if (verb != "move" && verb != "press" && verb != "release")
        return;
    double x = 0;
    double y = 0;
    words >> x >> y;
    std::string action = "mousemove --window " + window_ + " " + std::to_string(static_cast<int>(x)) + " " +
                         std::to_string(static_cast<int>(y));
    if (verb == "press")
        action += " mousedown 1";
    else if (verb == "release")
        action += " mouseup 1";
    xdotool(action);
    std::this_thread::sleep_for(pointerPause);
}

void WindowTwin::key(std::string_view keys) const {
    xdotool("key --clearmodifiers " + std::string(keys));
}

void WindowTwin::type(std::string_view text) const {
    xdotool("type --delay 20 '" + std::string(text) + "'");
}

void WindowTwin::shot(const std::string& file) const {
    const std::string command = "import -window " + window_ + " " + file;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

std::string WindowTwin::focused() const {
    return commandOutput("xdotool getwindowfocus getwindowname 2>/dev/null");
}

bool WindowTwin::waitForDialog(std::string_view name, std::chrono::milliseconds limit) const {
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
        if (focused().find(name) != std::string::npos) {
            std::this_thread::sleep_for(500ms); // until it takes keys
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

bool WindowTwin::waitForTheApp(std::chrono::milliseconds limit) const {
    const std::string app = commandOutput("xdotool getwindowname " + window_ + " 2>/dev/null");
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
        if (focused() == app)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

} // namespace puppet
