#include "story_stand.h"

#include "story_dress_up/com/dressup/sections/preloader_section.h"
#include "story_dress_up/links.h"
#include "story_dress_up/tracking/ga.h"

#include "render/renderer.h"
#include "runtime/movie.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace story_dress_up {
namespace {

using namespace std::chrono_literals;
using runtime::EventType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// The device as the links see it: the debug output, the browser and the effects that play.
struct Device : runtime::Application, runtime::Browser, runtime::AudioOut {
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    std::vector<std::string> pages;
    std::vector<std::string> sounds;

    void debug(std::string_view line) override { lines.emplace_back(line); }
    void fault(std::string_view what) override { faults.emplace_back(what); }
    bool open(const std::string& address) override {
        pages.push_back(address);
        return false; // the links go on as if the page had opened
    }
    void start(VoiceId /*id*/, const Voice& voice) override { sounds.push_back(voice.sound->name()); }
};

const Settings settings{.siteRoot = "https://portal.example",
                        .socialPage = "https://social.example/fernhollow",
                        .analyticsProperty = "property-42"};

runtime::ClassRegistry linkClasses() {
    runtime::ClassRegistry classes;
    registerClasses(classes, settings);
    return classes;
}

/// The query of a link of this game's movie, which the app loads from its package and so from no host.
std::string query(const std::string& place) {
    return "?utm_campaign=Fernhollow&utm_source=&utm_medium=game_referral&utm_content=" + place;
}

/// The story, whose screens a test may enter directly, the preloader among them.
class StoryLinks : public ::testing::Test {
protected:
    StoryLinks() {
        player.start(storyMovie());
        player.advance(2500ms); // the title raises the panel
    }
    ~StoryLinks() override { EXPECT_THAT(device->faults, IsEmpty()); }

    StoryDressUpTimeline& story() { return dynamic_cast<StoryDressUpTimeline&>(*player.movie()->main()); }
    PreloaderSection& section() { return story().part<PreloaderSection>("section"); }

    /// A tap where the child would see it: the press and release land on whatever is on top there.
    void tap(std::string_view path) {
        const runtime::Point at = story().part<runtime::DisplayObject>(path).bounds().centre();
        player.pointerDown(at);
        player.pointerUp(at);
    }
    /// A click sent to the object itself, wherever it stands.
    static void click(runtime::DisplayObject& object, EventType type = EventType::click) {
        runtime::Event event(type, object.shared_from_this());
        object.dispatch(event);
    }
    /// Enters the preloader and plays it on to its frame.
    void playPreloaderTo(int frame) {
        story().gotoAndStop(preloader);
        while (section().frame() < frame)
            player.advance(1000ms / 24);
    }
    /// Whether the more-games button takes a press anywhere that the named object would take it without it.
    bool takesPressesFrom(const std::string& name) {
        auto& more = story().part<runtime::DisplayObject>("more_btn");
        const auto& other = story().part<runtime::DisplayObject>(name);
        const runtime::Rect box = more.bounds();
        for (double x = box.x; x < box.right(); x += 2)
            for (double y = box.y; y < box.bottom(); y += 2) {
                more.hide();
                const bool otherTakesIt = within(player.target({x, y}), other);
                more.show();
                if (otherTakesIt && within(player.target({x, y}), more))
                    return true;
            }
        return false;
    }
    static bool within(const runtime::DisplayObject& object, const runtime::DisplayObject& holder) {
        for (const runtime::DisplayObject* at = &object; at != nullptr; at = at->parent())
            if (at == &holder)
                return true;
        return false;
    }
    /// Drops what the device recorded so far.
    void forget() {
        device->pages.clear();
        device->sounds.clear();
        device->lines.clear();
    }

    std::shared_ptr<Device> device = std::make_shared<Device>();
    runtime::Player player{{.application = device, .audio = device, .browser = device}, linkClasses(), 1, {800, 600}};
};

// Every link clip of the screens and the preloader, clicked where it stands: the page it opens, and whether it
// clicks audibly first.
TEST_F(StoryLinks, EachLinkOpensItsOwnAddress) {
    struct Link {
        int screen;
        std::string clicked;
        std::string address;
        bool sounds;
    };
    const std::string portal = "https://portal.example";
    const std::vector<Link> links = {
        {title, "logo.logo3", portal + "/" + query("logo"), true},
        {garden, "facbtn.logo3", "https://social.example/fernhollow", true},
        {ball, "facbtn.logo3", "https://social.example/fernhollow", true},
        {preloader, "orb", portal + query("preloader_logo"), false},
        {preloader, "section.bg", portal + "/page/exclusive-games" + query("preloader_background"), false},
    };
    for (const Link& link : links) {
        story().gotoAndStop(link.screen);
        forget();
        tap(link.clicked);
        EXPECT_THAT(device->pages, ElementsAre(link.address)) << link.clicked;
        EXPECT_EQ(device->sounds, link.sounds ? std::vector<std::string>{"clk"} : std::vector<std::string>{})
            << link.clicked;
        EXPECT_EQ(story().frame(), link.screen) << "a link leaves the game where it was";
    }
}

// The more-games button stands free on every screen, and tells the portal which screen it was pressed on.
TEST_F(StoryLinks, MoreGamesNamesTheScreenItWasPressedOn) {
    const std::pair<int, const char*> places[] = {
        {title, "titlescreen"},        {Screen::story, "storyline"}, {princes, "prince_select"},
        {levels, "level_select"},      {facial, "makeup"},           {closet, "dressup"},
        {thumbs, "thumbs_transition"}, {ball, "buttonEndscreen"},    {garden, "buttonEndscreen"}};
    for (const auto& [screen, place] : places) {
        story().gotoAndStop(screen);
        forget();
        tap("more_btn.logo3");
        const std::string address = "https://portal.example/" + query(place);
        EXPECT_THAT(device->pages, ElementsAre(address)) << screen;
        EXPECT_EQ(story().part<MoreGames_134>("more_btn").url, address) << screen;
        EXPECT_THAT(device->sounds, ElementsAre("clk")) << screen;
        EXPECT_THAT(device->lines, Contains(HasSubstr("no host")).Times(1)) << "the package gives no host";
    }
}

// Where the more-games button stands on each screen, it hides nothing that the child must press, and stays clear of
// the banner strip and the close button. Each screen is left in the build folder, to be looked at.
TEST_F(StoryLinks, MoreGamesCoversNothingToPress) {
    const std::pair<int, std::vector<std::string>> pressed[] = {
        {title, {"logo", "btn", "mute_btn"}},
        {Screen::story, {"next1", "mute_btn"}},
        {princes, {"prince1", "prince2", "prince3", "done", "mute_btn"}},
        {levels, {"lbtn1", "lbtn2", "lbtn3", "mute_btn"}},
        {facial,
         {"doll", "brush", "dclean", "shower", "fcream", "foundation", "lips", "rouge", "elash", "done", "mute_btn"}},
        {closet, {"doll", "closet", "nextbtn1", "nextbtn2", "done1", "mute_btn"}},
        {thumbs, {"t1", "t2", "nextf", "mute_btn"}},
        {ball, {"replay", "saveBtn", "facbtn", "mute_btn"}},
        {garden, {"replay", "saveBtn", "facbtn", "mute_btn"}}};
    std::filesystem::create_directories(LOOKS_DIR);
    render::Renderer renderer({800, 600});
    for (const auto& [screen, names] : pressed) {
        story().gotoAndStop(screen);
        const runtime::Rect more = story().part<runtime::DisplayObject>("more_btn").bounds();
        EXPECT_GE(more.y, 59) << screen << ": under the banner strip";
        EXPECT_FALSE(more.x < 70 && more.bottom() > 523) << screen << ": under the close button";
        EXPECT_GE(std::min(more.width, more.height), 44) << screen;
        for (const std::string& name : names)
            EXPECT_FALSE(takesPressesFrom(name)) << screen << " " << name;
        renderer.paint(player.stage());
        renderer.savePng(std::string(LOOKS_DIR) + "/story-" + std::to_string(screen) + ".png");
    }
}

TEST_F(StoryLinks, WhileMutedTheLinksOpenWithoutAClick) {
    story().muteFunction();
    forget();
    tap("logo.logo3");
    tap("more_btn.logo3");
    EXPECT_EQ(device->pages.size(), 2U);
    EXPECT_THAT(device->sounds, IsEmpty());
}

TEST_F(StoryLinks, TheThumbnailsTakeTheHandPointerAndTheirClicksLeadNowhere) {
    story().gotoAndStop(thumbs);
    player.advance(100ms);
    forget();
    for (const char* thumbnail : {"t1", "t2"}) {
        auto& picture = story().part<runtime::DisplayObject>(std::string(thumbnail) + ".logo3");
        EXPECT_TRUE(picture.buttonMode()) << thumbnail;
        EXPECT_TRUE(picture.listens(EventType::click)) << thumbnail << " is armed";
        tap(std::string(thumbnail) + ".logo3");
    }
    click(story().part<runtime::DisplayObject>("t3.logo3"));
    EXPECT_THAT(device->pages, IsEmpty());
    EXPECT_THAT(device->sounds, IsEmpty());
    EXPECT_EQ(story().frame(), thumbs);
}

// Each category button of the preloader opens its page from the frame it comes in on, and not a frame earlier.
TEST_F(StoryLinks, ThePreloadersCategoriesOpenTheirPagesEachFromItsOwnFrame) {
    struct Category {
        int frame;
        std::string address;
    };
    const std::string portal = "https://portal.example";
    const Category categories[] = {
        {25, portal + "/page/exclusive-games" + query("exclusive_games_button")},
        {40, portal + "/dress-up-page-1.html" + query("dressup_games_button")},
        {55, portal + "/facial-beauty-page-1.html" + query("facial_beauty_games_button")},
        {63, portal + "/make-up-page-1.html" + query("makeup_games_button")},
        {73, portal + "/cooking-page-1.html" + query("cooking_games_button")},
        {83, portal + "/celebrities-page-1.html" + query("celebrities_games_button")},
    };
    story().gotoAndStop(preloader);
    std::array<int, 6> firstOpened{};
    while (section().frame() < PreloaderSection::PLAY_FRAME) {
        for (std::size_t n = 0; n < firstOpened.size(); ++n) {
            auto* button = section().find("button" + std::to_string(n + 1));
            if (button == nullptr)
                continue;
            forget();
            click(*button);
            if (!device->pages.empty() && firstOpened.at(n) == 0) {
                firstOpened.at(n) = section().frame();
                EXPECT_THAT(device->pages, ElementsAre(categories[n].address)) << n + 1;
            }
        }
        player.advance(1000ms / 24);
    }
    for (std::size_t n = 0; n < firstOpened.size(); ++n)
        EXPECT_EQ(firstOpened.at(n), categories[n].frame) << "button" << n + 1;
    EXPECT_THAT(device->sounds, IsEmpty());
}

// Play takes presses only once it has come, at the preloader's last frame, and leads straight to the title.
TEST_F(StoryLinks, ThePreloadersPlayButtonLeadsStraightToTheTitleOnceItHasCome) {
    playPreloaderTo(PreloaderSection::PLAY_FRAME - 1);
    click(section().child("playButton"), EventType::pointerDown);
    EXPECT_EQ(story().frame(), preloader) << "play has not come yet";

    player.advance(1000ms / 24);
    ASSERT_EQ(section().frame(), PreloaderSection::PLAY_FRAME);
    player.advance(2000ms);
    EXPECT_EQ(section().frame(), PreloaderSection::PLAY_FRAME) << "it rests there";
    tap("section.playButton");
    EXPECT_EQ(story().frame(), title) << "at once, with no panel coming down first";
}

// What the preloader brings in is big enough for a finger, on the screen; each stage is left in the build folder.
TEST_F(StoryLinks, ThePreloadersButtonsComeInBigEnoughForAFinger) {
    std::filesystem::create_directories(LOOKS_DIR);
    render::Renderer renderer({800, 600});
    story().gotoAndStop(preloader);
    for (const int frame : {1, 30, 60, 90, 200, PreloaderSection::PLAY_FRAME}) {
        playPreloaderTo(frame);
        renderer.paint(player.stage());
        renderer.savePng(std::string(LOOKS_DIR) + "/story-preloader-" + std::to_string(frame) + ".png");
    }
    // The game area is 800 by 600 in the movie and 800 by 410 pixels on a screen of 800 by 480.
    constexpr double fingerHeight = 44 * 600.0 / 410;
    for (const char* name : {"button1", "button2", "button3", "button4", "button5", "button6", "playButton"}) {
        const runtime::Rect box = section().child(name).bounds();
        EXPECT_GE(box.width, 44) << name;
        EXPECT_GE(box.height, fingerHeight) << name;
        EXPECT_TRUE((runtime::Rect{0, 59, 800, 541}.intersected(box) == box)) << name << " lies on the screen";
    }
}

// A click on play says once that the preloader is done.
TEST_F(StoryLinks, ThePreloaderSaysOnceThatItIsDone) {
    playPreloaderTo(PreloaderSection::PLAY_FRAME);
    int done = 0;
    section().on(EventType::complete, [&done](runtime::Event&) { ++done; });
    click(section().child("playButton"));
    click(section().child("playButton"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(story().frame(), preloader);
}

// A game loaded from a web address names that address's host as the source of its links and its visit.
TEST(StoryFromTheWeb, NamesItsHostAsTheSource) {
    auto device = std::make_shared<Device>();
    runtime::Player player{{.application = device, .browser = device}, linkClasses(), 1, {800, 600}};
    auto movie = std::make_shared<runtime::Movie>(player, storyMovie(), "https://games.example/play/fernhollow");
    player.enrol(movie);
    movie->start(player.stage());
    auto& story = dynamic_cast<StoryDressUpTimeline&>(*movie->main());

    story.gotoAndStop(preloader);
    EXPECT_EQ(tracking::GA::tracker(*movie).events().at(0).label, "games.example");
    runtime::Event click(EventType::click, story.part<runtime::DisplayObject>("orb").shared_from_this());
    story.part<runtime::DisplayObject>("orb").dispatch(click);
    EXPECT_THAT(device->pages, ElementsAre("https://portal.example?utm_campaign=Fernhollow&utm_source=games.example"
                                           "&utm_medium=game_referral&utm_content=preloader_logo"));
    EXPECT_EQ(device->lines.at(0), "[https://portal.example/,Fernhollow,games.example]");
    EXPECT_THAT(device->lines, Not(Contains(HasSubstr("no host"))));
}

TEST_F(StoryLinks, TheTrackerCannotBeReachedBeforeItIsMade) {
    try {
        tracking::GA::tracker(*player.movie());
        FAIL() << "no tracker yet";
    } catch (const tracking::TrackerNotInitialised& error) {
        EXPECT_STREQ(error.what(),
                     "Tracker not initialised. Please use GA.init(..) before accessing the analytics tracker.");
    }
}

// The preloader, entered, counts one visit of the game from its host and says so on the debug output; entered
// again, it counts afresh on a new tracker.
TEST_F(StoryLinks, ThePreloaderCountsOneVisit) {
    story().thumbCount = 1;
    forget();
    story().gotoAndStop(preloader);
    const tracking::Tracker& tracker = tracking::GA::tracker(*player.movie());
    EXPECT_EQ(tracker.property(), "property-42");
    EXPECT_EQ(&tracker.root(), &story());
    EXPECT_THAT(tracker.events(), ElementsAre(tracking::Tracker::Event{"https://portal.example/", "Fernhollow", ""}));
    EXPECT_THAT(device->lines, ElementsAre("[https://portal.example/,Fernhollow,]"));
    EXPECT_EQ(story().thumbCount, 0);
    EXPECT_FALSE(story().playing());

    story().gotoAndStop(title);
    story().gotoAndStop(preloader);
    EXPECT_EQ(tracking::GA::tracker(*player.movie()).events().size(), 1U);
}

} // namespace
} // namespace story_dress_up
