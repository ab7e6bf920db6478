/*
 * Plays a game by sending text lines to the puppet and reading its JSON answers with regular
 * expressions. Game steps such as `tap` and `rub` go through `pointer`, which may add clumsy
 * extras, then `touch`, which keeps `at_` and `down_` true to the events sent, then `send`, which
 * also mirrors the line to the window twin if there is one. Waits go through `say`, the other
 * place where a fumble can start; the fumble itself uses `touch` and `send` directly, so it cannot
 * start another. `takeFrom` leaves the finger down, and `dropOn`, `rub`, `trace` or `TearDown`
 * lifts it.
 */
#include "salon_player.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace puppet {

namespace fs = std::filesystem;

// The key goes into the pattern as it is, so it must hold no regex characters. The first match
// wins at any depth of the answer; a value that is no number, such as null, gives nothing.
std::optional<double> field(const std::string& answer, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(answer, found, std::regex("\"" + key + "\": (-?[0-9.e+-]+)")))
        return std::nullopt;
    return std::stod(found[1]);
}

std::optional<runtime::Size> jpegSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as no bytes, so the loop below never starts and the
    // answer is nothing.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Markers follow the start of image, each with its length; a start of frame C0 to C2 holds the size.
    for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == 0xFF;) {
        const unsigned char marker = bytes[at + 1];
        // Height comes before width, after the marker, the length and one precision byte: 02 58 at
        // +5 and 03 20 at +7 give 800 by 600.
        if (marker >= 0xC0 && marker <= 0xC2)
            return runtime::Size{bytes[at + 7] << 8 | bytes[at + 8], bytes[at + 5] << 8 | bytes[at + 6]};
        // A segment's length counts its own two bytes but not the two of the marker: a length of
        // 00 10 moves on by 18.
        at += 2 + static_cast<std::size_t>(bytes[at + 2] << 8 | bytes[at + 3]);
    }
    return std::nullopt;
}

::testing::internal::ParamGenerator<Hands> handsAt(const std::vector<runtime::Size>& screens) {
    std::vector<Hands> hands;
    for (const runtime::Size& screen : screens)
        hands.push_back({screen, std::nullopt});
    std::uint32_t first = 1;
    std::uint32_t last = 1;
    if (const char* seeds = std::getenv("LARKSPIRE_CLUMSY_SEEDS"); seeds != nullptr) {
        // "7" fills only `first`, and the swap turns 7 to 1 into 1 to 7; "3-9" fills both. Text
        // that starts with no number leaves seed 1 alone.
        if (std::sscanf(seeds, "%u-%u", &first, &last) == 1)
            std::swap(first, last);
    }
    for (std::uint32_t seed = first; seed <= last; ++seed)
        hands.push_back({screens.front(), seed});
    return ::testing::ValuesIn(hands);
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, hence the
// underscore before the seed. Screenshot names end with this too.
std::string handsName(const ::testing::TestParamInfo<Hands>& info) {
    const Hands& hands = info.param;
    return std::to_string(hands.screen.width) + "x" + std::to_string(hands.screen.height) +
           (hands.clumsySeed ? "_clumsy" + std::to_string(*hands.clumsySeed) : "");
}

// GoogleTest finds this by its name and argument type when it prints the parameter of a test. The
// index 0 is only filler, as `handsName` does not read it.
void PrintTo(const Hands& hands, std::ostream* out) {
    *out << handsName({hands, 0});
}

SalonPlayer::SalonPlayer(const fs::path& package, std::string game, std::vector<std::string> keep_off,
                         std::optional<AppParts> app)
    : twin(WindowTwin::fromEnvironment()),
      // A window shows the house adverts, so its twin does too.
      puppet(Options{.size = GetParam().screen,
                     .ads = twin.has_value(),
                     .package = package,
                     .out = fs::path(LARKSPIRE_SHOTS_DIR) / "saved"},
             app ? *app : appParts(GetParam().screen)),
      game_(std::move(game)), keepOff_(std::move(keep_off)) {
    // Every clumsy choice draws from this one engine, so an added or removed draw changes all that
    // follow it for the same seed.
    if (GetParam().clumsySeed)
        clumsy_.emplace(*GetParam().clumsySeed);
}

void SalonPlayer::TearDown() {
    if (HasFatalFailure())
        return;
    // A tool may still be held; `closeTheGame` presses anew, and `touch` fails a press while the
    // finger is down.
    if (down_)
        touch("release", at_);
    closeTheGame();
    say("wait 500");
    EXPECT_EQ(say("get movie"), "null") << "the close-game button closes the game";
    EXPECT_THAT(say("stats"), ::testing::HasSubstr(R"("pointerShown": true)"));
    // The answer is not needed here: `send` checks every answer to `log` for faults.
    say("log");
}

std::string SalonPlayer::send(const std::string& line) {
    if (twin)
        twin->mirror(line);
    std::string answer = puppet.answer(line).dump();
    if (line == "log") {
        EXPECT_THAT(answer, ::testing::Not(::testing::HasSubstr("\"fault "))) << "a fault reached the frame loop";
    }
    return answer;
}

std::string SalonPlayer::say(const std::string& line) {
    if (line.starts_with("wait ") && chance(4))
        fumble();
    return send(line);
}

// Uses `touch`, not `pointer`, so that clumsy hands neither fumble on the way nor tap the button
// twice.
void SalonPlayer::closeTheGame() {
    const runtime::Pose close = launcher::closeButtonPose(screen(), 1, 1);
    const runtime::Point at{close.x + close.scaleX / 2, close.y + close.scaleY / 2};
    touch("move", at);
    touch("press", at);
    touch("release", at);
}

std::string SalonPlayer::label() {
    std::smatch found;
    const std::string movie = say("get movie");
    return std::regex_search(movie, found, std::regex(R"re("label": "([^"]*)")re")) ? found[1].str() : "";
}

int SalonPlayer::frame(const std::string& path) {
    // An answer without a frame gives 0, so a missing object never matches a wanted frame of 1 or
    // more.
    return static_cast<int>(field(say("get movie." + path), "frame").value_or(0));
}

bool SalonPlayer::shown(const std::string& path) {
    return say("get movie." + path).find(R"("shown": true)") != std::string::npos;
}

// The puppet's own press point comes first. Without one, a pressable object has no spot, and any
// other gets the middle of its bounds: [100, 40, 60, 20] gives 130, 50.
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
    // Clumsy hands fumble between the steps, which begin with a press, and now and then during a move; a tap may
    // come twice.
    if ((kind == "press" && chance(3)) || (kind == "move" && chance(150)))
        fumble();
    // Only the address is kept, to compare after the release; it must not be read through, as the
    // object may be gone by then.
    const runtime::DisplayObject* tapped = &puppet.player().target(at_);
    touch(kind, at);
    // The second tap goes on what the first did, or, when that has gone at once, on nothing live.
    if (kind == "release" && chance(5) && strayPressLands(at_, &puppet.player().target(at_) == tapped)) {
        touch("press", at_);
        touch("release", at_);
    }
}

void SalonPlayer::touch(const std::string& kind, runtime::Point at) {
    // As on a real screen: the pointer stands on whole pixels, a move to where it is already is no move, and a
    // finger lifts only after it has come down.
    at = {std::round(at.x), std::round(at.y)};
    if (kind == "move" && at.x == at_.x && at.y == at_.y)
        return;
    if (kind == "press") {
        // The exchange sets the new state even when the check fails, so `down_` follows the events
        // sent.
        EXPECT_FALSE(std::exchange(down_, true)) << "pressed twice at " << at.x << ", " << at.y;
    }
    if (kind == "release") {
        EXPECT_TRUE(std::exchange(down_, false)) << "lifted without a press at " << at.x << ", " << at.y;
    }
    EXPECT_EQ(send(kind + " " + std::to_string(at.x) + " " + std::to_string(at.y)), "{}");
    at_ = at;
}

// Tidy hands stop at the first test, so the empty engine is never read; while fumbling, nothing is
// drawn either.
bool SalonPlayer::chance(int n) {
    return clumsy_ && !fumbling_ && std::uniform_int_distribution(1, n)(*clumsy_) == 1;
}

// Needs clumsy hands, as it reads the engine unchecked. The upper bounds keep the rounded point on
// the screen: 800 wide gives at most 799. The braces fix the order of the draws, x before y.
runtime::Point SalonPlayer::anywhere() {
    return {std::uniform_real_distribution(0.0, screen().width - 1.0)(*clumsy_),
            std::uniform_real_distribution(0.0, screen().height - 1.0)(*clumsy_)};
}

bool SalonPlayer::strayPressLands(runtime::Point at, bool armedToo) {
    if (down_ || !puppet.player().pointerShown())
        return false;
    const runtime::Size size = screen();
    for (const runtime::Pose& button : {launcher::closeButtonPose(size, 1, 1), launcher::exitButtonPose(size, 1, 1)}) {
        if (runtime::Rect{button.x, button.y, button.scaleX, button.scaleY}.contains(at))
            return false;
    }
    const runtime::DisplayObject* target = &puppet.player().target(at);
    // These are kept off by their bounds, even for a second tap with `armedToo` set.
    for (const std::string& name : keepOff_) {
        const runtime::DisplayObject* out = puppet.find(Path{{name}});
        if (out != nullptr && out->bounds().contains(at))
            return false;
    }
    // A control shows a hand, or takes a click; the game's own ground takes neither.
    const runtime::DisplayObject* main = puppet.find(Path{});
    // The parents are asked too, since a control may be hit through a child that is no button
    // itself.
    for (; target != nullptr && target != main && !armedToo; target = target->parent())
        if (target->buttonMode() || target->listens(runtime::EventType::click))
            return false;
    return true;
}

// The far point mirrors the start through the screen's middle: from 100, 50 on 800x480 it is 699,
// 429. The last step lands on the start again, so the interrupted step goes on from where it was.
void SalonPlayer::sweep() {
    const runtime::Point from = at_;
    const runtime::Point across{screen().width - 1.0 - from.x, screen().height - 1.0 - from.y};
    for (int step = 1; step <= 8; ++step)
        touch("move", from + (across - from) * (step / 8.0));
    for (int step = 1; step <= 8; ++step)
        touch("move", across + (from - across) * (step / 8.0));
}

void SalonPlayer::fumble() {
    fumbling_ = true;
    const runtime::Point back = at_;
    switch (std::uniform_int_distribution(0, 6)(*clumsy_)) {
    case 0:
        send("wait " + std::to_string(std::uniform_int_distribution(40, 2000)(*clumsy_)));
        break;
    case 1:
        send("key other");
        break;
    case 2:
        sweep();
        break;
    default: {
        // A tap, a double tap or a drag, where it takes nothing on purpose.
        const runtime::Point from = anywhere();
        const runtime::Point to = anywhere();
        // Both ends must take nothing, since a drag lifts at the second. With a finger down or the
        // pointer hidden this fails at once, so nothing is pressed.
        if (!strayPressLands(from) || !strayPressLands(to))
            break;
        touch("move", from);
        touch("press", from);
        if (std::uniform_int_distribution(0, 2)(*clumsy_) == 0) {
            for (int step = 1; step <= 6; ++step)
                touch("move", from + (to - from) * (step / 6.0));
        }
        touch("release", at_);
        // Asked again, because the first tap may have changed what lies there.
        if (std::uniform_int_distribution(0, 3)(*clumsy_) == 0 && strayPressLands(at_)) {
            touch("press", at_);
            touch("release", at_);
        }
        touch("move", back);
    }
    }
    fumbling_ = false;
}

// The start is copied because `at_` changes with each step. Short moves lose steps to rounding:
// from 100 to 102 in six steps, only 101 and 102 are sent.
void SalonPlayer::moveTo(runtime::Point to, int steps) {
    const runtime::Point from = at_;
    for (int step = 1; step <= steps; ++step)
        pointer("move", from + (to - from) * (static_cast<double>(step) / steps));
}

// Two equal readings 100 ms apart count as rest: x at 10, 40, 40 returns after two waits. An
// object still moving after 30 waits gives its last spot.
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
    // What a clumsy tap has just set going may hold the control back a moment.
    if (!tidy())
        waitFor([&] { return spot(path).has_value(); }, 3000);
    const auto at = restingSpot(path);
    // A failed assertion leaves only this method, so callers that must stop wrap the call in
    // `ASSERT_NO_FATAL_FAILURE`.
    ASSERT_TRUE(at) << path;
    moveTo(*at);
    pointer("press", *at);
    pointer("release", *at);
}

// The condition is tried before the first wait and after the last: a limit of 300 gives four tries
// and three waits. Only these waits count, so fumbles can make the real time longer.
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
    // Clumsy hands' screens are kept apart from the tidy ones.
    const fs::path file =
        fs::path(LARKSPIRE_SHOTS_DIR) / (game_ + "-" + name + "-" + handsName({GetParam(), 0}) + ".png");
    EXPECT_EQ(say("shot " + file.string()), "{}");
    // The window's picture lies beside the puppet's, as in `window-story-title-800x480.png`.
    if (twin)
        twin->shot((file.parent_path() / ("window-" + file.filename().string())).string());
}

void SalonPlayer::openGame(std::size_t icon) {
    // A window has been open a while: its first interstitial is ready, and is shown at the tap.
    say(twin ? "wait 3000" : "wait 100");
    const runtime::Pose pose = launcher::iconGrid(4, screen()).at(icon);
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

// Does nothing but check when the frame is already right. A double tap takes frame 1 to 2 and back
// to 1, which is why clumsy hands get up to five tries.
void SalonPlayer::switchTo(const std::string& path, int wanted) {
    for (int tries = tidy() ? 1 : 5; tries > 0 && frame(path) != wanted; --tries)
        ASSERT_NO_FATAL_FAILURE(tap(path));
    EXPECT_EQ(frame(path), wanted) << path;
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
    // A tool that has left the hand reads as frame 0, so leaving and changing both end the loop.
    // The target point swings 2 pixels to either side because `touch` drops a move that stays on
    // the same pixel.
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
    // The pointer already stands on the end marker, where another move would not be sent; one
    // pixel beyond makes it a real move before the finger lifts.
    pointer("move", *end + runtime::Point{1, 0});
    pointer("release", *end);
}

} // namespace puppet
