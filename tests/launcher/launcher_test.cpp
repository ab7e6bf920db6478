/*
 * Drives the launcher menu through a real runtime::Player, with fakes standing in for the package,
 * the ad service and the application. Loads wait in a queue until a test calls finishLoads, so a
 * test can tap or close between a request and its answer. Tests move time with player.advance, and
 * the ad fake reads the same clock through a pointer the fixture sets before it starts the player.
 * The fixture shares ownership of the fakes with the code under test, so a test can arrange them
 * beforehand and read their records afterwards.
 */
#include "launcher/launcher.h"
#include "launcher/layout.h"

#include "runtime/player.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace launcher {
namespace {

using namespace std::chrono_literals;
using runtime::ClipDefinition;
using runtime::Duration;
using runtime::Fill;
using runtime::Library;
using runtime::Placement;
using runtime::Point;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Answers loads only when the test says so, as a device answers them some time later.
class PendingPackage : public runtime::Package {
public:
    // Keyed by the path that will be asked for. A path without an entry is answered with null,
    // which is how these tests play a failed load.
    std::map<std::string, runtime::LibraryPtr> movies;
    // Pictures and movies together, noted when they are asked for rather than when they are
    // answered.
    std::vector<std::string> asked;

    void loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) override {
        asked.push_back(path);
        // Pictures come at the sizes they are drawn at.
        const runtime::Size size =
            path.starts_with("image_background/") ? runtime::Size{1001, 681} : runtime::Size{512, 512};
        // Captures by copy, because the arguments and size are gone by the time finishLoads runs
        // this.
        pending_.emplace_back([done, size] {
            runtime::Bitmap ink{size, std::vector<std::uint32_t>(size.width * size.height, 0xFF336699)};
            done(std::make_shared<runtime::Picture>(runtime::Picture::of(std::move(ink))));
        });
    }
    void loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) override {
        asked.push_back(path);
        const auto found = movies.find(path);
        // The movie is looked up at the request, so an entry added to movies later does not change
        // an answer already queued.
        pending_.emplace_back([done, movie = found == movies.end() ? nullptr : found->second] { done(movie); });
    }
    void finishLoads() {
        while (!pending_.empty()) {
            // Taken off the queue before it runs, because an answer may ask for further loads.
            // Those land at the back of the same queue and are answered in this same call.
            auto answer = std::move(pending_.front());
            pending_.pop_front();
            answer();
        }
    }

private:
    std::deque<std::function<void()>> pending_;
};

/// Records each call with the time it came at.
class RecordingAds : public runtime::AdService {
public:
    // Borrowed from the player. It must be set before the first loadInterstitial, which reads it
    // without a check.
    const Duration* clock = nullptr;
    // Set by a test to offer an interstitial; showing one uses it up.
    bool ready = false;
    std::vector<std::string> calls;
    // One time for each "load" entry in calls, in the same order.
    std::vector<Duration> loads;

    void initialise(const std::string& unit) override { calls.push_back("initialise " + unit); }
    void showSmartBanner(Horizontal, Vertical) override { calls.emplace_back("banner"); }
    void loadInterstitial(const std::string& unit, bool) override {
        calls.push_back("load " + unit);
        loads.push_back(*clock);
    }
    bool interstitialReady() const override { return ready; }
    void showInterstitial() override {
        calls.emplace_back("show");
        ready = false;
    }
};

// Here exit returns to its caller, so a test can go on after it and count several exits.
class RecordingApplication : public runtime::Application {
public:
    std::vector<int> exits;
    void exit(int code) override { exits.push_back(code); }
    /// Nothing the launcher does may throw.
    void fault(std::string_view what) override { ADD_FAILURE() << what; }
};

// The clip's only child is a filled box present on each of its frames, so the clip's bounds are
// the box's, and a hit on the clip is a hit on childAt(0).
ClipDefinition boxClip(std::string className, double width, double height, int frames = 1) {
    Placement box{.name = "box", .content = Fill{{0, 0, width, height}, 0xFF000000}, .spans = {{1, frames}}};
    return {.className = std::move(className), .frameCount = frames, .placements = {box}};
}

// The main clip has no placements here, so the children the tests count are added by Main's code.
// The boxes have unequal sides, so a layout that scaled both axes alike could not make the squares
// the tests expect.
runtime::LibraryPtr launcherLibrary() {
    auto library = std::make_shared<Library>();
    library->mainClass = "Main";
    library->clips = {{.className = "Main", .frameCount = 2},
                      boxClip("Q", 50, 30),
                      boxClip("S2", 40, 64),
                      boxClip("N", 10, 4),
                      boxClip("ad", 10, 7)};
    return library;
}

/// A game that fills its area, plays a looping tune and listens to the stage, as every game does.
runtime::LibraryPtr gameLibrary() {
    auto library = std::make_shared<Library>();
    library->mainClass = "Game";
    // In movie units 800 by 600 covers the whole game area, so at 1280 by 720 the box must come
    // out as 1280 by 650 at y 70.
    library->clips = {boxClip("Game", 800, 600)};
    // Decodes to no samples, since the tests count channels and never look at audio.
    library->sounds = {std::make_shared<runtime::Sound>("tune", runtime::sampleRate, runtime::Bytes{},
                                                        [](const runtime::Bytes&) { return runtime::Samples{}; })};
    return library;
}

runtime::ClassRegistry classes(std::shared_ptr<RecordingAds> ads) {
    runtime::ClassRegistry registry;
    registry.movie("Main").add("Main", [ads]() -> std::shared_ptr<runtime::Clip> {
        // Main shares the fixture's ad service, so its calls land where the tests read them.
        return std::make_shared<Main>(ads, LauncherSettings{.ads = {"banner-unit", "interstitial-unit"}});
    });
    // The tune and the stage listener are both left running on purpose: closing the game has to
    // end them, and the channel and listener counts show whether it did.
    registry.movie("Game").add("Game", [](runtime::Clip& game) {
        game.movie()->play("tune", {.repeats = 100});
        game.movie()->onStage(runtime::EventType::pointerMove, runtime::Handler([](runtime::Event&) {}));
    });
    return registry;
}

// Allows a difference of 1e-6, because sizes such as 237.6 come from scaling and are not exact in
// a double.
MATCHER_P(IsBox, box, "") {
    const runtime::Rect& got = arg;
    return std::abs(got.x - box.x) < 1e-6 && std::abs(got.y - box.y) < 1e-6 && std::abs(got.width - box.width) < 1e-6 &&
           std::abs(got.height - box.height) < 1e-6;
}

class LauncherTest : public ::testing::Test {
protected:
    // services() and classes(ads) read the fakes while player is being built, so the fakes must
    // exist by then.
    explicit LauncherTest(runtime::Size screen = {1280, 720}) : player(services(), classes(ads), 1, screen) {
        // Must come before start, because starting the menu already loads an interstitial and that
        // records the time.
        ads->clock = &player.clock();
        package->movies["movies/Larkspire2.png.movie"] = gameLibrary();
        player.start(launcherLibrary());
        package->finishLoads();
        // Taken once the menu's pictures are in, as the baseline for what closing a game must
        // return to.
        menuStats = player.stats();
    }

    runtime::Services services() {
        runtime::Services all;
        all.package = package;
        all.application = application;
        return all;
    }

    // The cast to a reference throws if the main clip is not a Main, so a wrong registration fails
    // at once.
    Main& main() { return dynamic_cast<Main&>(*player.movie()->main()); }

    void tap(Point at) {
        player.pointerDown(at);
        player.pointerUp(at);
    }
    /// The middle of icon i in the table of four at 1280 by 720.
    static Point icon(int i) { return {(i % 2 == 0 ? 42 : 660) + 304.0, (i < 2 ? 180 : 439.2) + 118.8}; }
    // Needs an open game: closeButton() is null otherwise. The position is read at each call, so
    // it follows the layout.
    void tapClose() { tap(main().closeButton()->bounds().centre()); }
    /// What is alive on the menu after this many openings: each leaves its banner strip and placeholder, a clip
    /// and its box each.
    std::size_t menuObjectsAfter(std::size_t openings) const { return menuStats.objects + 4 * openings; }

    // The three fakes stand above player because members are initialised in the order they are
    // declared, and player's constructor arguments use them.
    std::shared_ptr<PendingPackage> package = std::make_shared<PendingPackage>();
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
    std::shared_ptr<RecordingApplication> application = std::make_shared<RecordingApplication>();
    runtime::Player player;
    runtime::Stats menuStats;
};

TEST_F(LauncherTest, StartsTheAdsAndBuildsTheMenuInItsOrder) {
    EXPECT_THAT(ads->calls, ElementsAre("initialise banner-unit", "banner", "load interstitial-unit"));
    EXPECT_THAT(package->asked,
                ElementsAre("image_background/background3.png", "image_main/Larkspire1.png",
                            "image_main/Larkspire2.png", "image_main/Larkspire3.png", "image_main/Larkspire4.png"));

    // From the bottom: background, four icons, exit button, strip, placeholder.
    const auto layers = main().children();
    ASSERT_EQ(layers.size(), 8U);
    // The band takes the top 70 pixels, which leaves 720 - 70 = 650 for the background.
    EXPECT_THAT(layers[0]->bounds(), IsBox(runtime::Rect{0, 70, 1280, 650}));
    EXPECT_THAT(layers[1]->bounds(), IsBox(runtime::Rect{42, 180, 608, 237.6}));
    EXPECT_TRUE(layers[1]->buttonMode());
    // The lower row keeps its fraction, while the upper row stands at whole pixels. The wider
    // tolerance covers the rounded 661.3333.
    EXPECT_NEAR(layers[4]->bounds().x, 661.3333, 1e-3);
    EXPECT_THAT(layers[5]->bounds(), IsBox(runtime::Rect{1208, 648, 72, 72}));
    // The strip begins at y 70, where the placeholder ends, and both run 100 pixels past the right
    // edge of the 1280 wide screen.
    EXPECT_THAT(layers[6]->bounds(), IsBox(runtime::Rect{0, 70, 1380, 40}));
    EXPECT_THAT(layers[7]->bounds(), IsBox(runtime::Rect{0, 0, 1380, 70}));

    // The exit button lies over the fourth icon, and the band over the first row's top.
    EXPECT_EQ(&player.target({1270, 710}), layers[5]->childAt(0));
    // The target is the innermost object, so the box inside the strip and not the strip itself. A
    // y of 100 falls within the strip's 70 to 110.
    EXPECT_EQ(&player.target({100, 100}), layers[6]->childAt(0));
}

TEST_F(LauncherTest, WithoutAnInterstitialOpensTheGameAtOnceIntoTheGameArea) {
    tap(icon(1));
    // Asked for during the tap itself, with no time advanced.
    EXPECT_EQ(package->asked.back(), "movies/Larkspire2.png.movie");
    EXPECT_EQ(main().game().movieMain(), nullptr) << "nothing shows before the whole file is in";
    package->finishLoads();

    const runtime::DisplayObject* game = main().game().movieMain();
    ASSERT_NE(game, nullptr);
    EXPECT_THAT(game->bounds(), IsBox(runtime::Rect{0, 70, 1280, 650}));
    const runtime::Rect close = main().closeButton()->bounds();
    // The side is 0.11 of the screen height: 0.11 * 720 = 79.2, and the top is at 720 - 79.2 =
    // 640.8.
    EXPECT_NEAR(close.width, 79.2, 1e-9);
    EXPECT_NEAR(close.height, 79.2, 1e-9);
    EXPECT_NEAR(close.y, 640.8, 1e-9);
    EXPECT_EQ(close.x, 0);
    // A new band is on top, over the game's top 40 pixels; the menu's own stays beneath the game.
    const auto layers = main().children();
    // The eight menu layers stay and opening adds four, among them the game area at 8 and the new
    // strip and placeholder at 10 and 11.
    ASSERT_EQ(layers.size(), 12U);
    EXPECT_THAT(layers[11]->bounds(), IsBox(runtime::Rect{0, 0, 1380, 70}));
    // The point at y 90 lies in both the game, which starts at 70, and the new strip, which ends
    // at 110; the strip has to win.
    EXPECT_EQ(&player.target({640, 90}), layers[10]->childAt(0));
    EXPECT_THAT(layers[7]->bounds(), IsBox(runtime::Rect{0, 0, 1380, 70}));
    EXPECT_EQ(layers[8].get(), &main().game());
    EXPECT_EQ(player.stats().channels, 1U);
}

TEST_F(LauncherTest, AReadyInterstitialShowsAndTheGameOpensAfterTheGraceDelay) {
    ads->ready = true;
    tap(icon(1));
    EXPECT_EQ(ads->calls.back(), "show");
    player.advance(799ms);
    // The last picture of the menu is still the latest request, so nothing has been asked for
    // since. The delay is 800 ms: nothing at 799, the movie one millisecond later.
    EXPECT_EQ(package->asked.back(), "image_main/Larkspire4.png") << "no movie asked for during the grace delay";
    // A second tap during the delay must neither replace the first choice nor open a second game.
    tap(icon(0));
    player.advance(1ms);
    EXPECT_EQ(package->asked.back(), "movies/Larkspire2.png.movie") << "the first icon tapped is the one opened";
    package->finishLoads();
    EXPECT_NE(main().game().movieMain(), nullptr);
}

TEST_F(LauncherTest, EveryOpeningAsksForInterstitialsTwiceEightySecondsApart) {
    // Opened at 12:00:00 and closed at 12:00:30: asked at the close, at 12:01:20 and at 12:02:40.
    ads->loads.clear();
    // The movie's load is never answered in this test, so the ad requests cannot depend on the
    // game having arrived.
    tap(icon(1));
    player.advance(30s);
    tapClose();
    player.advance(200s);
    // The clock still stood at zero at the tap, so these are also times since the opening. The two
    // later requests count from the opening at 0 s, not from the close at 30 s.
    EXPECT_THAT(ads->loads, ElementsAre(Duration(30s), Duration(80s), Duration(160s)));

    // Three openings within 160 s: three timers run side by side.
    ads->loads.clear();
    // The clock stands at 230 s here, past both timers of the first opening, so none of them leaks
    // into the second list.
    const Duration start = player.now();
    // Opens at 0, 20 and 40 s and closes at 10, 30 and 50 s. The opening at 20 s, for example,
    // adds requests at 100 and 180 s.
    for (int opening = 0; opening < 3; ++opening) {
        tap(icon(1));
        player.advance(10s);
        tapClose();
        player.advance(10s);
    }
    player.advance(200s);
    std::vector<double> seconds;
    for (const Duration at : ads->loads)
        seconds.push_back((at - start).count() / 1000);
    EXPECT_THAT(seconds, ElementsAre(10, 30, 50, 80, 100, 120, 160, 180, 200));
}

TEST_F(LauncherTest, ClosingEndsTheGameAndGivesTheMenuBack) {
    tap(icon(1));
    package->finishLoads();
    player.advance(1s);
    tapClose();
    EXPECT_EQ(main().closeButton(), nullptr);
    // game() stays usable after a close; the game area is only taken out of the menu.
    EXPECT_EQ(main().game().parent(), nullptr);
    const runtime::Stats after = player.stats();
    EXPECT_EQ(after.objects, menuObjectsAfter(1));
    // Equal to the menu's own count, so the game's stage listener is gone and the icons have as
    // many listeners as before.
    EXPECT_EQ(after.listeners, menuStats.listeners);
    EXPECT_EQ(after.channels, 0U);
    EXPECT_EQ(ads->calls.back(), "load interstitial-unit");

    tap(icon(1));
    package->finishLoads();
    EXPECT_NE(main().game().movieMain(), nullptr) << "the icons open games again";
}

TEST_F(LauncherTest, ACloseDuringTheLoadOrAfterAFailedOneLeavesNoMovie) {
    tap(icon(1));
    // Closed while the movie is still queued, so finishLoads hands a library to a game that is no
    // longer open; it must not be shown or played.
    tapClose();
    package->finishLoads();
    player.advance(1s);
    EXPECT_EQ(main().game().movieMain(), nullptr);
    EXPECT_EQ(player.stats().objects, menuObjectsAfter(1));
    EXPECT_EQ(player.stats().channels, 0U);

    // The first icon's movie is not in the package: the game area stays empty, the close button works.
    tap(icon(0));
    package->finishLoads();
    EXPECT_EQ(main().game().movieMain(), nullptr);
    ASSERT_NE(main().closeButton(), nullptr);
    tapClose();
    // A failed load counts as an opening too, so two openings have left their four objects each.
    EXPECT_EQ(player.stats().objects, menuObjectsAfter(2));
    EXPECT_THAT(application->exits, IsEmpty());
}

TEST_F(LauncherTest, TheMenuUnderAnOpenGameTakesNoTap) {
    package->movies["movies/Larkspire1.png.movie"] = gameLibrary();
    tap(icon(1));
    // The first game's file is not in yet, but the menu must already be shut. The other movie is
    // in the package, so a tap that got through would ask for it and could start a second tune.
    tap(icon(0));
    package->finishLoads();
    EXPECT_EQ(std::count(package->asked.begin(), package->asked.end(), "movies/Larkspire1.png.movie"), 0);
    EXPECT_EQ(player.stats().channels, 1U);
    tap({1270, 710});
    EXPECT_THAT(application->exits, IsEmpty()) << "the exit button waits for the game to close";
    tapClose();
    tap({1270, 710});
    EXPECT_THAT(application->exits, ElementsAre(0));
}

TEST_F(LauncherTest, KeysSilenceEverySoundAndTheDeviceKeysAndExitButtonLeave) {
    tap({1270, 710});
    EXPECT_THAT(application->exits, ElementsAre(0));

    tap(icon(1));
    package->finishLoads();
    // This key silences the tune without leaving, which separates the two effects of a key.
    player.key(runtime::DeviceKey::other);
    EXPECT_EQ(player.stats().channels, 0U);
    EXPECT_THAT(application->exits, ElementsAre(0));

    // Back leaves even while a game is open.
    for (const runtime::DeviceKey key :
         {runtime::DeviceKey::back, runtime::DeviceKey::menu, runtime::DeviceKey::search})
        player.key(key);
    // One exit from the button at the top of the test and one for each of the three keys.
    EXPECT_THAT(application->exits, ElementsAre(0, 0, 0, 0));
}

class SmallScreenTest : public LauncherTest {
protected:
    // The points given by icon() are for 1280 by 720 and do not fit this screen.
    SmallScreenTest() : LauncherTest({800, 480}) {}
};

TEST_F(SmallScreenTest, LaysOutFromTheStageSizeAtStart) {
    EXPECT_THAT(main().children()[2]->bounds(), IsBox(runtime::Rect{412, 120, 380, 158.4}));
    // The side is a tenth of the height, 48, so the corner is at 800 - 48 = 752 and 480 - 48 =
    // 432.
    EXPECT_THAT(main().children()[5]->bounds(), IsBox(runtime::Rect{752, 432, 48, 48}));
}

} // namespace
} // namespace launcher
