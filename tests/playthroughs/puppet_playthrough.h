#pragma once

#include "puppet/app_parts.h"
#include "window_twin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

namespace puppet {

/// The app's whole content, as the build baked it.
inline std::filesystem::path wholePackage() {
    return LARKSPIRE_PACKAGE_DIR;
}

/// The first number after `"key": ` in an answer.
inline std::optional<double> field(const std::string& answer, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(answer, found, std::regex("\"" + key + "\": (-?[0-9.e+-]+)")))
        return std::nullopt;
    return std::stod(found[1]);
}

/// A game of the app played through the puppet as a child would, by pointer alone, at the screen size of the
/// parameter, and mirrored in a real window when the test is given one.
class PuppetPlaythrough : public ::testing::TestWithParam<runtime::Size> {
protected:
    /// `game` begins the names of the screenshots.
    explicit PuppetPlaythrough(std::string game)
        : twin(WindowTwin::fromEnvironment()),
          // A window shows the house adverts, so its twin does too.
          puppet(Options{.size = GetParam(), .ads = twin.has_value(), .package = wholePackage()}, appParts(GetParam())),
          game_(std::move(game)) {}

    std::string say(const std::string& line) {
        if (twin)
            twin->mirror(line);
        return puppet.answer(line).dump();
    }
    std::string label() {
        std::smatch found;
        const std::string movie = say("get movie");
        return std::regex_search(movie, found, std::regex(R"re("label": "([^"]*)")re")) ? found[1].str() : "";
    }
    int frame(const std::string& path) {
        return static_cast<int>(field(say("get movie." + path), "frame").value_or(0));
    }
    bool shown(const std::string& path) {
        return say("get movie." + path).find(R"("shown": true)") != std::string::npos;
    }
    /// Where a press lands on the object; or, for a target that lies under others, its box's middle.
    std::optional<runtime::Point> spot(const std::string& path, bool pressable = true) {
        double x = 0;
        double y = 0;
        if (std::sscanf(say("spot movie." + path).c_str(), "[%lf, %lf]", &x, &y) == 2)
            return runtime::Point{x, y};
        std::smatch box;
        const std::string object = say("get movie." + path);
        if (pressable ||
            !std::regex_search(object, box, std::regex(R"("bounds": \[([^,]+), ([^,]+), ([^,]+), ([^\]]+)\])")))
            return std::nullopt;
        return runtime::Point{std::stod(box[1]) + std::stod(box[3]) / 2, std::stod(box[2]) + std::stod(box[4]) / 2};
    }
    void pointer(const std::string& kind, runtime::Point at) {
        // As on a real screen: the pointer stands on whole pixels, a move to where it is already is no move, and a
        // finger lifts only after it has come down.
        at = {std::round(at.x), std::round(at.y)};
        if (kind == "move" && at.x == at_.x && at.y == at_.y)
            return;
        if (kind == "press") {
            EXPECT_FALSE(std::exchange(down_, true)) << "pressed twice at " << at.x << ", " << at.y;
        }
        if (kind == "release") {
            EXPECT_TRUE(std::exchange(down_, false)) << "lifted without a press at " << at.x << ", " << at.y;
        }
        EXPECT_EQ(say(kind + " " + std::to_string(at.x) + " " + std::to_string(at.y)), "{}");
        at_ = at;
    }
    void moveTo(runtime::Point to, int steps = 6) {
        const runtime::Point from = at_;
        for (int step = 1; step <= steps; ++step)
            pointer("move", from + (to - from) * (static_cast<double>(step) / steps));
    }
    void tap(const std::string& path) {
        const auto at = spot(path);
        ASSERT_TRUE(at) << path;
        moveTo(*at);
        pointer("press", *at);
        pointer("release", *at);
    }
    /// Waits as a child would, up to a limit, for the condition.
    bool waitFor(const std::function<bool()>& condition, int limitMs = 15000) {
        for (int waited = 0; !condition(); waited += 100) {
            if (waited >= limitMs)
                return false;
            say("wait 100");
        }
        return true;
    }
    void shot(const std::string& name) {
        std::filesystem::create_directories(LARKSPIRE_SHOTS_DIR);
        const runtime::Size size = GetParam();
        const std::filesystem::path file =
            std::filesystem::path(LARKSPIRE_SHOTS_DIR) /
            (game_ + "-" + name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        EXPECT_EQ(say("shot " + file.string()), "{}");
        if (twin)
            twin->shot((file.parent_path() / ("window-" + file.filename().string())).string());
    }

    /// The app in a real window, when the test is given one.
    std::optional<WindowTwin> twin;
    Puppet puppet;
    /// Where the pointer is, and whether it is down.
    runtime::Point at_{};
    bool down_ = false;

private:
    std::string game_;
};

} // namespace puppet
