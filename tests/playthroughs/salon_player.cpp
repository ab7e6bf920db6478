#include "salon_player.h"

#include <fstream>

namespace puppet {

namespace fs = std::filesystem;

WholePackage::WholePackage(const std::string& name)
    : work_(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    fs::remove_all(work_);
    const std::string bake = "ASAN_OPTIONS=detect_leaks=0 " + std::string(LARKSPIRE_BAKE) + " " +
                             (fs::path(LARKSPIRE_SOURCE_DIR) / "content").string() + " " + folder().string() + " " +
                             (work_ / "cache").string();
    EXPECT_EQ(std::system(bake.c_str()), 0) << bake;
}

WholePackage::~WholePackage() {
    fs::remove_all(work_);
}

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
    : puppet(
          Options{.size = GetParam(), .ads = false, .package = package, .out = fs::path(LARKSPIRE_SHOTS_DIR) / "saved"},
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
    EXPECT_EQ(say(kind + " " + std::to_string(at.x) + " " + std::to_string(at.y)), "{}");
    at_ = at;
}

void SalonPlayer::moveTo(runtime::Point to, int steps) {
    const runtime::Point from = at_;
    for (int step = 1; step <= steps; ++step)
        pointer("move", from + (to - from) * (static_cast<double>(step) / steps));
}

void SalonPlayer::tap(const std::string& path) {
    const auto at = spot(path);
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
}

void SalonPlayer::openGame(std::size_t icon) {
    say("wait 100");
    const runtime::Pose pose = launcher::iconGrid(4, GetParam()).at(icon);
    moveTo(
        {pose.x + pose.scaleX * launcher::iconPictureSize / 2, pose.y + pose.scaleY * launcher::iconPictureSize / 2});
    pointer("press", at_);
    pointer("release", at_);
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
    const auto at = spot(icon);
    moveTo(*at);
    pointer("press", *at);
}

void SalonPlayer::dropOn(const std::string& target) {
    const auto on = spot(target, false);
    ASSERT_TRUE(on) << target;
    moveTo(*on);
    pointer("release", *on);
}

void SalonPlayer::rub(const std::string& target) {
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
    moveTo(*start);
    pointer("press", *start);
    moveTo(*end, 12);
    pointer("move", *end + runtime::Point{1, 0});
    pointer("release", *end);
}

} // namespace puppet
