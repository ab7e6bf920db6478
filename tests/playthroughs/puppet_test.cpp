/*
 * Runs a whole Puppet over a launcher movie and a small game built in memory, and checks the
 * answers it gives to text commands. Every test but the last presses the first launcher icon and
 * then asks about objects under "movie", which is null while no game is open. Reading the log
 * empties it, so each "log" answer covers only what happened since the previous one, and moving
 * such a read changes later expectations. The last test uses the save and print recorders
 * directly, with no app.
 */
#include "puppet/puppet.h"
#include "stats.h"

#include "launcher/launcher.h"
#include "launcher/layout.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace puppet {
namespace {

using runtime::ClipDefinition;
using runtime::Fill;
using runtime::Placement;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Answers at once, from libraries made here.
class MemoryPackage : public runtime::Package {
public:
    std::map<std::string, runtime::LibraryPtr> movies;

    void loadPicture(const std::string& /*path*/, const std::function<void(runtime::PicturePtr)>& done) override {
        runtime::Bitmap ink{{512, 512}, std::vector<std::uint32_t>(512 * 512, 0xFF996633)};
        done(std::make_shared<runtime::Picture>(runtime::Picture::of(std::move(ink))));
    }
    // An unknown path gives a null library, and done is called before this returns in either case,
    // so opening a movie never depends on a real load.
    void loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) override {
        const auto found = movies.find(path);
        done(found == movies.end() ? nullptr : found->second);
    }
};

Placement box(std::string name, runtime::Rect area) {
    return {.name = std::move(name), .content = Fill{area, 0xFF000000}, .spans = {{1, 10}}};
}

// The definition is a position in the library's clips, counted from 0. In gameMovie 1 is Arm and 2
// is Deep, so reordering that list changes what the placements show.
Placement nested(std::string name, std::size_t definition, double x = 0) {
    return {.name = std::move(name), .content = runtime::NestedClip{definition}, .spans = {{1, 10}}, .pose = {.x = x}};
}

runtime::LibraryPtr launcherMovie() {
    auto library = std::make_shared<runtime::Library>();
    library->mainClass = "Main";
    const auto tile = [](std::string name) {
        return ClipDefinition{.className = std::move(name), .placements = {box("", {0, 0, 60, 60})}};
    };
    library->clips = {{.className = "Main", .frameCount = 2}, tile("Q"), tile("S2"), tile("N"), tile("ad")};
    return library;
}

/// A game whose main object holds a deeper marker, then an arm with a marker of the same name one level down, and
/// a cover in front of the arm's left half.
runtime::LibraryPtr gameMovie() {
    auto library = std::make_shared<runtime::Library>();
    library->mainClass = "Game";
    // The expected bounds below follow from these sizes. The 800 by 600 game fills an area 1280 by
    // 650 that starts 70 down, so x is scaled by 1.6 and y by 650/600. The cover thus spans x 144
    // to 240, and the arm's marker 160 to 320.
    library->clips = {
        {.className = "Game",
         .frameCount = 10,
         .labels = {{"start", 1}, {"later", 5}},
         .stops = {10},
         .placements = {box("back", {0, 0, 800, 600}), nested("deep", 2), nested("arrMc", 1, 100),
                        box("cover", {90, 0, 60, 110})}},
        {.className = "Arm", .placements = {box("hitEc1", {0, 0, 100, 100})}},
        {.className = "Deep", .placements = {nested("inner", 3)}},
        {.className = "Inner", .placements = {box("hitEc1", {500, 500, 10, 10})}},
    };
    // The decoder returns no samples: the tests only look for the sound's name in the log.
    library->sounds = {std::make_shared<runtime::Sound>("tune", runtime::sampleRate, runtime::Bytes{},
                                                        [](const runtime::Bytes&) { return runtime::Samples{}; })};
    return library;
}

AppParts tinyApp(const launcher::LauncherSettings& settings = {}) {
    auto package = std::make_shared<MemoryPackage>();
    package->movies["movies/launcher.movie"] = launcherMovie();
    package->movies["movies/Larkspire1.png.movie"] = gameMovie();
    return {
        .classes =
            [settings](std::shared_ptr<runtime::AdService> ads) {
                runtime::ClassRegistry classes;
                launcher::registerLauncher(classes, std::move(ads), settings);
                // Playing a sound as the main object is set up leaves "sound tune" in the log,
                // which shows that the game really started.
                classes.movie("Game").add("Game", [](runtime::Clip& game) { game.movie()->play("tune"); });
                return classes;
            },
        .package = [package](const std::filesystem::path&, const DeferredPackage::Post&) { return package; },
        .imaging = std::make_shared<runtime::Imaging>(),
        .paint = [](const runtime::Stage&) { return runtime::Bitmap{}; },
        .writePng = [](const runtime::Bitmap&, const std::filesystem::path&) { return true; },
        .launcherMovie = "movies/launcher.movie",
    };
}

class PuppetTest : public ::testing::Test {
protected:
    std::string say(std::string_view line) { return puppet.answer(line).dump(); }

    void tapFirstIcon() {
        // The press lands 10 pixels in from the icon's position, well within its 60 by 60 tile.
        // The grid must be asked for the same stage size the puppet uses, here 1280 by 720.
        const runtime::Pose icon = launcher::iconGrid(4, {1280, 720})[0];
        say("press " + std::to_string(icon.x + 10) + " " + std::to_string(icon.y + 10));
        say("release " + std::to_string(icon.x + 10) + " " + std::to_string(icon.y + 10));
    }

    Puppet puppet{Options{.ads = false}, tinyApp()};
};

TEST_F(PuppetTest, OpensAGameByPointerAndFindsItsObjectsBreadthFirst) {
    EXPECT_THAT(say("log"), HasSubstr(R"("ad banner", "ad load")"));
    EXPECT_EQ(say("get movie"), "null");
    // Kept as the baseline for the object count once the game has been closed again.
    const std::string menu = say("stats");

    tapFirstIcon();
    EXPECT_EQ(say("wait 0"), "{}");
    EXPECT_EQ(say("get movie"), R"({"frame": 1, "label": "start", "shown": true, "alpha": 1, "x": 0, "y": 0, )"
                                R"("buttonMode": false, "children": 4, "bounds": [0, 70, 1280, 650], "text": null})");
    // The marker in the arm, one level down, comes before the one two levels down.
    EXPECT_THAT(say("get movie.hitEc1"), HasSubstr(R"("bounds": [160, 70, 160, 108.33333333333333])"));
    // A step searches below the object found so far, so the path can leave out "inner". The
    // marker's corner is at 500 * 1.6 = 800 and 70 + 500 * 650/600 = 611.67.
    EXPECT_THAT(say("get movie.deep.hitEc1"), HasSubstr(R"("bounds": [800, 611.666)"));
    // Children are numbered from 0 in placement order, so #3 is the cover, the last of four, and
    // #9 finds nothing.
    EXPECT_THAT(say("get movie.#3"), HasSubstr(R"("bounds": [144, 70, 96, 119.16)"));
    EXPECT_EQ(say("get movie.nothing"), "null");
    EXPECT_EQ(say("get movie.#9"), "null");

    // The cover hides the marker's left half, so the spot is in its right half.
    const std::string spot = say("spot movie.hitEc1");
    double x = 0;
    double y = 0;
    ASSERT_EQ(std::sscanf(spot.c_str(), "[%lf, %lf]", &x, &y), 2) << spot;
    EXPECT_GE(x, 240);
    EXPECT_LT(x, 320);
    EXPECT_GE(y, 70);
    EXPECT_LT(y, 178.4);
    // The cover's middle is 144 + 48 = 192 across and 70 + 59.58 = 129.58 down, answered as the
    // whole pixel 129.
    EXPECT_EQ(say("spot movie.cover"), "[192, 129]");

    EXPECT_THAT(say("log"), HasSubstr(R"("sound tune")"));
    // The close button stands in the bottom-left corner.
    say("press 10 710");
    say("release 10 710");
    EXPECT_EQ(say("get movie"), "null");
    // The opening left its banner strip and placeholder, each a tile and its box.
    EXPECT_EQ(say("stats"), withMoreObjects(menu, 4));
    // With the game closed, the back key leaves the app itself, which the log records as an exit.
    EXPECT_EQ(say("key back"), "{}");
    EXPECT_THAT(say("log"), HasSubstr(R"("exit 0")"));
}

TEST_F(PuppetTest, WaitRunsTheGamesTicks) {
    tapFirstIcon();
    say("wait 0");
    say("wait 1000");
    // The second is long enough to reach frame 10, where the stop holds the game. The label is the
    // latest one at or before the frame, so "later", set on frame 5, still applies.
    EXPECT_THAT(say("get movie"), HasSubstr(R"("frame": 10, "label": "later")"));
    // A line that cannot be parsed comes back as an error answer; the exception does not reach the
    // caller.
    EXPECT_THAT(say("jump 3"), HasSubstr("error"));
}

TEST(PuppetAds, TheHouseAdvertsShowOnTheStageAndTheInterstitialTakesThePointerUntilClosed) {
    Puppet puppet{Options{}, tinyApp({.ads = {"banner-unit", "interstitial-unit"}})};
    const auto say = [&puppet](std::string_view line) { return puppet.answer(line).dump(); };
    // Looked up afresh on each call, because the topmost child changes as adverts come and go.
    const auto top = [&puppet] {
        const runtime::Stage& stage = puppet.player().stage();
        return stage.childAt(stage.childCount() - 1);
    };
    say("wait 3000");
    EXPECT_EQ(say("log"), R"(["ad banner", "ad load"])");
    ASSERT_NE(top()->find("banner"), nullptr) << "the banner stands on top of the stage";

    const runtime::Pose icon = launcher::iconGrid(4, {1280, 720})[0];
    const std::string atIcon = std::to_string(icon.x + 10) + " " + std::to_string(icon.y + 10);
    say("press " + atIcon);
    say("release " + atIcon);
    EXPECT_EQ(say("log"), R"(["ad interstitial"])");
    // The game is still absent 750 ms after the tap and present at 800 ms, so these two waits
    // bracket the delay before it opens.
    say("wait 750");
    EXPECT_EQ(say("get movie"), "null");
    say("wait 50");
    EXPECT_NE(say("get movie"), "null") << "the game opens beneath the interstitial";
    ASSERT_NE(top()->find("interstitial"), nullptr);
    EXPECT_EQ(say("spot movie.hitEc1"), "null") << "covered";
    // Neither a press on the game nor the back key reaches the app: the back key closes the advert.
    say("press 10 710");
    say("release 10 710");
    EXPECT_NE(say("get movie"), "null");
    say("key back");
    EXPECT_EQ(top()->find("interstitial"), nullptr);
    // The whole list is compared, so an exit entry from the back key would fail here.
    EXPECT_EQ(say("log"), R"(["sound tune"])") << "the game plays, and the app did not leave";
    EXPECT_NE(say("spot movie.hitEc1"), "null");
}

TEST(PuppetAds, WithAdvertsOffNoneArrivesAndTheCallsAreStillLogged) {
    Puppet puppet{Options{.ads = false}, tinyApp({.ads = {"banner-unit", "interstitial-unit"}})};
    // Longer than the 3000 ms after which the banner is up in the test above, so its absence is
    // not mere lateness.
    puppet.answer("wait 5000");
    EXPECT_EQ(puppet.answer("log").dump(), R"(["ad banner", "ad load"])");
    const runtime::Stage& stage = puppet.player().stage();
    EXPECT_EQ(stage.childAt(stage.childCount() - 1)->find("banner"), nullptr);
    const runtime::Pose icon = launcher::iconGrid(4, {1280, 720})[0];
    // Passes ready-made commands to run, without the text parsing that answer does first.
    puppet.run(Pointer{Pointer::Kind::press, {icon.x + 10, icon.y + 10}});
    puppet.run(Pointer{Pointer::Kind::release, {icon.x + 10, icon.y + 10}});
    puppet.answer("wait 0");
    EXPECT_NE(puppet.answer("get movie").dump(), "null") << "no interstitial: the game opens at once";
    EXPECT_EQ(puppet.answer("log").dump(), R"(["sound tune"])");
}

TEST(PuppetRecording, SavesAndPrintsAreAcceptedAtOnceAndWrittenIntoTheOutputFolder) {
    // The process id keeps test processes running at the same time out of each other's folder, and
    // the removal clears leftovers before any file is checked.
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("puppet_out-" + std::to_string(getpid()));
    std::filesystem::remove_all(out);
    Log log;
    std::vector<std::string> written;
    // Stands in for the PNG writer and notes each file name with the page's width, so pages 10 and
    // 20 wide reveal their order.
    const auto writePng = [&written](const runtime::Bitmap& page, const std::filesystem::path& file) {
        written.push_back(file.filename().string() + " " + std::to_string(page.size.width));
        return true;
    };

    RecordingSaveDialog(log, out).save({1, 2, 3}, "Salon.jpg");
    // Without an output folder the save is still logged, but no file is written.
    RecordingSaveDialog(log, std::nullopt).save({4}, "Elsewhere.jpg");
    std::ifstream saved(out / "Salon.jpg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "\x01\x02\x03");
    EXPECT_FALSE(std::filesystem::exists(out / "Elsewhere.jpg"));

    RecordingPrinter printer(log, out, writePng);
    std::unique_ptr<runtime::PrintJob> job = printer.start();
    ASSERT_NE(job, nullptr);
    job->addPage({{10, 1}, std::vector<std::uint32_t>(10)});
    job->addPage({{20, 1}, std::vector<std::uint32_t>(20)});
    job->send();
    // A job dropped before it is sent prints nothing.
    printer.start()->addPage({{30, 1}, std::vector<std::uint32_t>(30)});

    EXPECT_THAT(written, ElementsAre("print-1-page-1.png 10", "print-1-page-2.png 20"));
    // The 2 is the number of pages in the one job sent, and the dropped job adds no entry.
    EXPECT_THAT(log.take(), ElementsAre("save Salon.jpg", "save Elsewhere.jpg", "print 2"));
    std::filesystem::remove_all(out);
}

} // namespace
} // namespace puppet
