#include "puppet/app_parts.h"

#include "launcher/layout.h"

#include <gmock/gmock.h>

#include <regex>

namespace puppet {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

/// The app's whole content, baked once for the run and removed after it.
class WholePackage {
public:
    WholePackage() {
        fs::remove_all(work_);
        const std::string bake = "ASAN_OPTIONS=detect_leaks=0 " + std::string(LARKSPIRE_BAKE) + " " +
                                 (fs::path(LARKSPIRE_SOURCE_DIR) / "content").string() + " " + folder().string() + " " +
                                 (work_ / "cache").string();
        EXPECT_EQ(std::system(bake.c_str()), 0) << bake;
    }
    ~WholePackage() { fs::remove_all(work_); }
    WholePackage(const WholePackage&) = delete;
    WholePackage& operator=(const WholePackage&) = delete;

    fs::path folder() const { return work_ / "package"; }

private:
    fs::path work_ = fs::temp_directory_path() / ("salon_playthrough-" + std::to_string(getpid()));
};

fs::path wholePackage() {
    static const WholePackage package;
    return package.folder();
}

/// The first number after `"key": ` in an answer.
std::optional<double> field(const std::string& answer, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(answer, found, std::regex("\"" + key + "\": (-?[0-9.e+-]+)")))
        return std::nullopt;
    return std::stod(found[1]);
}

/// Plays the girl's side of the two-child salon as a child would, by pointer alone, looking at each screen.
class SalonPlaythrough : public ::testing::TestWithParam<runtime::Size> {
protected:
    SalonPlaythrough()
        : puppet(Options{.size = GetParam(), .ads = false, .package = wholePackage()}, appParts(GetParam())) {}

    std::string say(const std::string& line) { return puppet.answer(line).dump(); }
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
        fs::create_directories(LARKSPIRE_SHOTS_DIR);
        const runtime::Size size = GetParam();
        const fs::path file = fs::path(LARKSPIRE_SHOTS_DIR) / ("salon-" + name + "-" + std::to_string(size.width) +
                                                               "x" + std::to_string(size.height) + ".png");
        EXPECT_EQ(say("shot " + file.string()), "{}");
    }

    /// Takes the tool from its icon once it is lit, and drops it on its target.
    void pickAndDrop(const std::string& icon, int ready, const std::string& target) {
        ASSERT_TRUE(waitFor([&] { return frame(icon) == ready && spot(icon); })) << icon;
        tap(icon);
        const auto on = spot(target, false);
        ASSERT_TRUE(on) << target;
        moveTo(*on);
        pointer("release", *on);
        EXPECT_EQ(frame("dragMc"), 1) << target;
    }
    /// Moves the tool in hand to and fro over its target until the rub is done.
    void rub(const std::string& target) {
        const auto on = spot(target, false);
        ASSERT_TRUE(on) << target;
        moveTo(*on);
        const int tool = frame("dragMc");
        for (int move = 0; move < 1000 && frame("dragMc") == tool; ++move)
            pointer("move", *on + runtime::Point{move % 2 == 0 ? 2.0 : -2.0, 0});
        EXPECT_EQ(frame("dragMc"), 1) << target;
    }
    void pickAndRub(const std::string& icon, int ready, const std::string& target) {
        ASSERT_TRUE(waitFor([&] { return frame(icon) == ready && spot(icon); })) << icon;
        tap(icon);
        rub(target);
    }
    void trace(const std::string& guide) {
        ASSERT_TRUE(waitFor([&] { return frame("dragMc") == 39; })) << guide;
        const auto start = spot(guide + ".arrowhit1", false);
        const auto end = spot(guide + ".arrowhit4", false);
        ASSERT_TRUE(start && end) << guide;
        moveTo(*start);
        pointer("press", *start);
        moveTo(*end, 12);
        pointer("move", *end + runtime::Point{1, 0});
        pointer("release", *end);
        EXPECT_EQ(frame("dragMc"), 1) << guide;
    }
    /// Taps the menu's first icon, the salon's.
    void openTheSalon() {
        say("wait 100");
        const runtime::Pose icon = launcher::iconGrid(4, GetParam())[0];
        moveTo({icon.x + icon.scaleX * launcher::iconPictureSize / 2,
                icon.y + icon.scaleY * launcher::iconPictureSize / 2});
        pointer("press", at_);
        pointer("release", at_);
        say("wait 500");
        ASSERT_EQ(label(), "startPage");
    }
    void pressMarker(const std::string& zone) {
        ASSERT_TRUE(waitFor([&] { return spot(zone).has_value(); })) << zone;
        tap(zone);
    }

    Puppet puppet;
    /// Where the pointer is.
    runtime::Point at_{};
};

TEST_P(SalonPlaythrough, TheTitleLeadsToTheChooserWhereOnlyTheGirlCanBeChosen) {
    ASSERT_NO_FATAL_FAILURE(openTheSalon());
    EXPECT_EQ(frame("snd_mc"), 2);
    EXPECT_EQ(frame("snd_mc1"), 2);
    EXPECT_FALSE(shown("playbut")) << "the play button comes with the title";
    say("wait 2000");
    shot("start");
    ASSERT_NO_FATAL_FAILURE(tap("playbut"));
    ASSERT_EQ(label(), "selectPage");
    say("wait 1200");
    shot("chooser");
    EXPECT_THAT(say("log"), Not(HasSubstr("sound"))) << "the title is silent";
    ASSERT_NO_FATAL_FAILURE(tap("snd_mc.snd1_mc"));
    ASSERT_NO_FATAL_FAILURE(tap("snd_mc1.snd1_mc1"));
    ASSERT_NO_FATAL_FAILURE(tap("arrowClip1"));
    // The arrow sounds as the finger comes over it and again as it turns the cards.
    EXPECT_THAT(say("log"), HasSubstr(R"("sound bg1", "sound btn", "sound btn", "sound introsud")"));
    say("wait 1200");
    shot("chooser-boy-locked");
    EXPECT_EQ(frame("iconMc2"), 2);
    EXPECT_EQ(say("spot movie.iconMc2"), "null") << "a locked card takes no press";
    ASSERT_NO_FATAL_FAILURE(tap("arrowClip2"));
    say("wait 1200");
    EXPECT_TRUE(shown("iconMc1"));
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

TEST_P(SalonPlaythrough, TheGirlIsWashedDressedAndBraidedAndThenTheBoyIsOpen) {
    ASSERT_NO_FATAL_FAILURE(openTheSalon());
    say("wait 2000");
    ASSERT_NO_FATAL_FAILURE(tap("playbut"));
    say("wait 1200");
    const std::optional<double> chooserListeners = field(say("stats"), "listeners");
    ASSERT_NO_FATAL_FAILURE(tap("iconMc1"));
    ASSERT_EQ(label(), "level1");
    say("wait 800");
    shot("salon");

    // Her salon, tool by tool.
    ASSERT_NO_FATAL_FAILURE(pickAndDrop("iconW", 2, "arrMc.hitEc1"));
    shot("towel");
    ASSERT_NO_FATAL_FAILURE(pickAndDrop("toolSc1", 2, "oilKc"));
    ASSERT_TRUE(waitFor([&] { return frame("dragMc") == 29; }));
    ASSERT_NO_FATAL_FAILURE(rub("oilKc1"));
    shot("massaged");
    ASSERT_NO_FATAL_FAILURE(pickAndDrop("iconW", 5, "arrMc.hitEc2"));
    say("wait 1500");
    shot("cover-wait");
    ASSERT_NO_FATAL_FAILURE(pressMarker("arrMc.hitEc3"));
    ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc7", 2, "waterWc"));
    ASSERT_NO_FATAL_FAILURE(pickAndDrop("toolSc5", 2, "shamSc"));
    ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc2", 2, "waterWc"));
    shot("lather");
    ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc7", 4, "waterWc"));
    ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc4", 2, "waterWc"));
    ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc6", 2, "dryy"));
    ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc3", 2, "extrakk"));
    shot("combed");
    for (int strand = 1; strand <= 4; ++strand)
        ASSERT_NO_FATAL_FAILURE(trace("dragarr2"));
    shot("strands");
    ASSERT_NO_FATAL_FAILURE(pressMarker("arrMc.hitEc4"));
    ASSERT_NO_FATAL_FAILURE(pickAndDrop("iu1", 2, "arrMc.hitEc5"));
    ASSERT_NO_FATAL_FAILURE(pickAndDrop("iu2", 2, "arrMc.hitEc6"));
    ASSERT_NO_FATAL_FAILURE(pickAndDrop("iu3", 2, "arrMc.hitEc7"));
    shot("dressed");
    for (const auto& [accessory, place] : {std::pair{"iu4", "yew3"}, {"iu5", "yew1"}, {"iu6", "yew2"}, {"iu7", "yew6"}})
        ASSERT_NO_FATAL_FAILURE(pickAndDrop(accessory, 2, place));
    ASSERT_TRUE(waitFor([&] { return spot("nextbutM2").has_value(); }));
    say("wait 1000");
    shot("salon-done");
    ASSERT_NO_FATAL_FAILURE(tap("nextbutM2"));
    ASSERT_EQ(label(), "level3");

    // Her braids: the second design, five strands, then four accessories.
    ASSERT_TRUE(waitFor([&] { return spot("hairMd2").has_value(); }));
    say("wait 1000");
    shot("designs");
    ASSERT_NO_FATAL_FAILURE(tap("hairMd2"));
    ASSERT_TRUE(waitFor([&] { return spot("okbtn1").has_value(); }));
    say("wait 1000");
    ASSERT_NO_FATAL_FAILURE(tap("okbtn1"));
    for (int strand = 1; strand <= 5; ++strand)
        ASSERT_NO_FATAL_FAILURE(trace("dragarr3"));
    shot("braided");
    for (const auto& [accessory, place] : {std::pair{"io1", "dew1"}, {"io2", "dew3"}, {"io3", "dew2"}, {"io4", "dew4"}})
        ASSERT_NO_FATAL_FAILURE(pickAndDrop(accessory, 2, place));
    ASSERT_TRUE(waitFor([&] { return spot("nextbutM3").has_value(); }));
    say("wait 1000");
    shot("braids-done");
    ASSERT_NO_FATAL_FAILURE(tap("nextbutM3"));
    ASSERT_EQ(label(), "selectPage");
    say("wait 1200");
    shot("chooser-boy");
    EXPECT_TRUE(shown("iconMc2"));
    EXPECT_EQ(frame("iconMc2"), 1);
    EXPECT_EQ(field(say("stats"), "listeners"), chooserListeners) << "her levels' handlers are gone";
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

INSTANTIATE_TEST_SUITE_P(Screens, SalonPlaythrough,
                         ::testing::Values(runtime::Size{800, 480}, runtime::Size{1920, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace puppet
