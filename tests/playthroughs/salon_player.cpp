#include "salon_player.h"

#include <cmath>
#include <fstream>

namespace puppet {

namespace fs = std::filesystem;

std::optional<double> field(const std::string& answer, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(answer, found, std::regex("\"" + key + "\": (-?[0-9.e+-]+)")))
        return std::nullopt;
    return std::stod(found[1]);
}

std::optional<runtime::Size> jpegSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Markers follow the start of image, each with its length; a start of frame C0 to C2 holds the size.
    for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == 0xFF;) {
        const unsigned char marker = bytes[at + 1];
        if (marker >= 0xC0 && marker <= 0xC2)
            return runtime::Size{bytes[at + 7] << 8 | bytes[at + 8], bytes[at + 5] << 8 | bytes[at + 6]};
        at += 2 + static_cast<std::size_t>(bytes[at + 2] << 8 | bytes[at + 3]);
    }
    return std::nullopt;
}

SalonPlayer::SalonPlayer(const fs::path& package, std::string game)
    : twin(WindowTwin::fromEnvironment()),
      // A window shows the house adverts, so its twin does too.
      puppet(Options{.size = GetParam(),
                     .ads = twin.has_value(),
                     .package = package,
                     .out = fs::path(LARKSPIRE_SHOTS_DIR) / "saved"},
             appParts(GetParam())),
      game_(std::move(game)) {}

std::string SalonPlayer::label() {
    std::smatch found;
    const std::string movie = say("get movie");
    return std::regex_search(movie, found, std::regex(R"re("label": "([^"]*)")re")) ? found[1].str() : "";
}

int SalonPlayer::frame(const std::string& path) {
    return static_cast<int>(field(say("get movie." + path), "frame").value_or(0));
}

bool SalonPlayer::shown(const std::string& path) {
    return say("get movie." + path).find(R"("shown": true)") != std::string::npos;
}

std::optional<runtime::Point> SalonPlayer::spot(const std::string& path, bool pressable) {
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

void SalonPlayer::pointer(const std::string& kind, runtime::Point at) {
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

void SalonPlayer::moveTo(runtime::Point to, int steps) {
    const runtime::Point from = at_;
    for (int step = 1; step <= steps; ++step)
        pointer("move", from + (to - from) * (static_cast<double>(step) / steps));
}

std::optional<runtime::Point> SalonPlayer::restingSpot(const std::string& path, bool pressable) {
    std::optional<runtime::Point> before = spot(path, pressable);
    for (int waited = 0; before && waited < 3000; waited += 100) {
        say("wait 100");
        const std::optional<runtime::Point> now = spot(path, pressable);
        if (!now || (now->x == before->x && now->y == before->y))
            return now;
        before = now;
    }
    return before;
}

void SalonPlayer::tap(const std::string& path) {
    const auto at = restingSpot(path);
    ASSERT_TRUE(at) << path;
    moveTo(*at);
    pointer("press", *at);
    pointer("release", *at);
}

bool SalonPlayer::waitFor(const std::function<bool()>& condition, int limitMs) {
    for (int waited = 0; !condition(); waited += 100) {
        if (waited >= limitMs)
            return false;
        say("wait 100");
    }
    return true;
}

void SalonPlayer::shot(const std::string& name) {
    fs::create_directories(LARKSPIRE_SHOTS_DIR);
    const runtime::Size size = GetParam();
    const fs::path file = fs::path(LARKSPIRE_SHOTS_DIR) / (game_ + "-" + name + "-" + std::to_string(size.width) + "x" +
                                                           std::to_string(size.height) + ".png");
    EXPECT_EQ(say("shot " + file.string()), "{}");
    if (twin)
        twin->shot((file.parent_path() / ("window-" + file.filename().string())).string());
}

void SalonPlayer::openGame(std::size_t icon) {
    // A window has been open a while: its first interstitial is ready, and is shown at the tap.
    say(twin ? "wait 3000" : "wait 100");
    const runtime::Pose pose = launcher::iconGrid(4, GetParam()).at(icon);
    moveTo(
        {pose.x + pose.scaleX * launcher::iconPictureSize / 2, pose.y + pose.scaleY * launcher::iconPictureSize / 2});
    pointer("press", at_);
    pointer("release", at_);
    if (twin) {
        EXPECT_NE(say("log").find("ad interstitial"), std::string::npos);
        twin->key("Escape");
        say("key back");
        say("wait 1000");
    }
    say("wait 500");
}

void SalonPlayer::tapWhenArmed(const std::string& path, const std::string& look) {
    ASSERT_TRUE(waitFor([&] {
        return spot(path) && say("get movie." + path).find(R"("buttonMode": true)") != std::string::npos;
    })) << path;
    say("wait 1000");
    if (!look.empty())
        shot(look);
    tap(path);
}

void SalonPlayer::takeFrom(const std::string& icon, int ready) {
    ASSERT_TRUE(waitFor([&] { return frame(icon) == ready && spot(icon); })) << icon;
    const auto at = restingSpot(icon);
    ASSERT_TRUE(at) << icon;
    moveTo(*at);
    pointer("press", *at);
}

void SalonPlayer::dropOn(const std::string& target) {
    const auto on = spot(target, false);
    ASSERT_TRUE(on) << target;
    moveTo(*on);
    // A tool dragged from its icon is let go of; one tapped up, or handed over by a step, is tapped down.
    if (!down_)
        pointer("press", *on);
    pointer("release", *on);
}

void SalonPlayer::rub(const std::string& target) {
    // A tool dragged from its icon is let go of before the rub; one tapped up or handed over was never held down.
    if (down_)
        pointer("release", at_);
    const auto on = spot(target, false);
    ASSERT_TRUE(on) << target;
    moveTo(*on);
    const int tool = frame("dragMc");
    for (int move = 0; move < 1000 && frame("dragMc") == tool; ++move)
        pointer("move", *on + runtime::Point{move % 2 == 0 ? 2.0 : -2.0, 0});
    EXPECT_NE(frame("dragMc"), tool) << target;
}

void SalonPlayer::trace(const std::string& guide) {
    ASSERT_TRUE(waitFor([&] { return spot(guide + ".arrowhit1", false).has_value(); })) << guide;
    const auto start = spot(guide + ".arrowhit1", false);
    const auto end = spot(guide + ".arrowhit4", false);
    ASSERT_TRUE(start && end) << guide;
    // A tool dragged from its icon is let go of first: the stroke is a press of its own.
    if (down_)
        pointer("release", at_);
    moveTo(*start);
    pointer("press", *start);
    moveTo(*end, 12);
    pointer("move", *end + runtime::Point{1, 0});
    pointer("release", *end);
}

} // namespace puppet
