// A small game of two screens under a controller, played by pointer alone: a title whose next button waits for the
// screen's entrance to end and whose logo opens the portal, and a play screen with a star that chimes, a link that
// the device refuses, whose click goes to the click log, and a way back.

#include "clips.h"
#include "game_engine/global/globals.h"
#include "game_engine/sound/sound_manager.h"
#include "game_engine/units/unit.h"
#include "host/network.h"
#include "loopback_server.h"
#include "qt_loop.h"
#include "stand.h"

namespace game_engine {
namespace {

using namespace std::chrono_literals;

// A silent mono sound of a quarter of a second. The length given to the sound and the number of
// samples the decoder returns are the same value and must stay equal.
runtime::SoundPtr chime(const std::string& name) {
    return std::make_shared<const runtime::Sound>(name, runtime::sampleRate / 4, runtime::Bytes{}, [](const auto&) {
        return runtime::Samples{.channels = 1, .values = std::vector<std::int16_t>(runtime::sampleRate / 4)};
    });
}

/// The game's screen controller: it shows the screen that a unit asks for, and tells the units when the screen's
/// entrance of half a second is over.
class Screens : public runtime::Clip {
public:
    // Where the click log is sent. It is static because the registry builds the controller, which
    // leaves no way to pass it in; it must be set before setUp reads it.
    static inline std::string clickLog;
    // The label of each screen entered, in order, with repeats.
    std::vector<std::string> shown;

protected:
    // The game info, the logger and the sounds are in place before enter() starts the first
    // screen, and the handler for finished units is on by then too.
    void setUp() override {
        runtime::Movie& game = *movie();
        auto info = std::make_shared<GameInfo>(game);
        info->game_name("Garden");
        info->game_portal(GameInfo::PORTAL_KEST);
        info->game_content(GameInfo::CONTENT_SIMPLE);
        info->host_url("https://games.example/garden");
        Globals& globals = Globals::of(game);
        globals.addObject(info, Globals::GAME_INFO);
        Addresses addresses;
        addresses.logEndpoint = clickLog;
        globals.addObject(std::make_shared<Logger>(game, "garden", "games.example", addresses), Globals::LOGGER);
        SoundManager& sounds = SoundManager::singleton(game);
        sounds.addSound(chime("Click"));
        sounds.addSound(chime("Chime"));
        on(GameEvent::UNIT_DONE, runtime::Handler(this, &Screens::unitDone));
        enter();
    }

private:
    // Going on stores the label being left before the jump, as label() changes with it, and needs
    // next_frame to be set. Going back by count drops count - 1 labels, but never the last one,
    // then jumps to the top label and takes it off. With title, play, bonus stored and a count of
    // 2, bonus is dropped, play is shown and title remains. There must be at least one stored
    // label to go back to.
    void unitDone(runtime::Event& event) {
        const auto done = FrameworkEvent::paramsOf<GameEventUnitDoneParameter>(event);
        if (done->type == GameEventUnitDoneParameter::TYPE_NEXT) {
            history_.push_back(label());
            gotoAndStop(*done->next_frame);
        } else {
            for (std::uint32_t step = 1; step < done->count && history_.size() > 1; ++step)
                history_.pop_back();
            gotoAndStop(history_.back());
            history_.pop_back();
        }
        enter();
    }

    void enter() {
        shown.push_back(label());
        movie()->after(500ms, [this] {
            GameEvent(GameEvent::TRANSITION,
                      std::make_shared<GameEventTransitionParameter>(GameEventTransitionParameter::TYPE_DONE))
                .dispatch(*this);
        });
    }

    // Labels to go back to, oldest first. The screen now shown is not among them.
    std::vector<std::string> history_;
};

class Title : public Unit {
public:
    Title() {
        game_zone = "title";
        // Must be one of the labels of the Main clip in garden(), as the controller jumps to it by
        // name.
        next_frame = "play";
    }
};

class Play : public Unit {
public:
    int stars = 0;

    Play() { game_zone = "play"; }

protected:
    // The name given is "star" while the child is called star_1, so the handler is tied to the
    // stem of the name and not to the full one.
    void setUp() override {
        Unit::setUp();
        BaseButton::setButtonNameClick(*this, "star", BaseButton::Function(this, &Play::starred), false, true);
    }

private:
    void starred(Item& /*star*/, runtime::Event& /*press*/) {
        ++stars;
        SoundManager::singleton(*movie()).playSound("Chime");
    }
};

// Indexes into the list that garden() returns, so the two must keep the same order: nextClip is 3,
// and entry 3, counted from 0, is the Next button. An entry added or moved in one place alone
// would put the wrong clips on the screens.
enum Clip : std::size_t { screensClip, titleClip, playClip, nextClip, logoClip, backClip, linkClip, starClip };

// Each screen lives on a single frame of Main, title on 1 and play on 2, so a jump between the
// labels takes one screen off and puts the other on. Both frames are stops, so Main does not play
// on by itself.
std::vector<runtime::ClipDefinition> garden() {
    using testing::buttonClip;
    using testing::nested;
    return {
        {.className = "Main",
         .frameCount = 2,
         .labels = {{"title", 1}, {"play", 2}},
         .stops = {1, 2},
         .placements = {nested("title", titleClip, {}, {1, 1}), nested("play", playClip, {}, {2, 2})}},
        {.className = "Title",
         .placements = {nested("next_button", nextClip, {700, 550}), nested("logo_button", logoClip, {100, 550})}},
        {.className = "Play",
         .placements = {nested("back_button", backClip, {100, 550}), nested("facebook_button", linkClip, {400, 550}),
                        nested("star_1", starClip, {400, 300})}},
        buttonClip("Next", 3),
        buttonClip("Logo", 1),
        buttonClip("Back", 3),
        buttonClip("Link", 2),
        buttonClip("Star", 1),
    };
}

// The names tie the clips to C++ classes and must match the className values in garden().
runtime::ClassRegistry classes() {
    runtime::ClassRegistry registry;
    registry.movie("Main")
        .add<Screens>("Main")
        .add<Title>("Title")
        .add<Play>("Play")
        .add<NextButton>("Next")
        .add<LogoButton>("Logo")
        .add<BackButton>("Back")
        .add<MovieButton>("Link")
        .add<MovieButton>("Star");
    return registry;
}

runtime::Services overHttp() {
    runtime::Services services;
    services.http = std::make_shared<host::QtHttp>();
    return services;
}

struct Game : testing::QtLoop {
    testing::LoopbackServer server;
    // Members are set up in the order they are declared. This one sits between the server and the
    // stand so that the address is known after the server starts and before a Screens can read it;
    // moving it below the stand would break that.
    bool logged = [this] {
        Screens::clickLog = server.root();
        return true;
    }();
    testing::Stand stand{garden(), classes(), overHttp()};

    // Throws std::bad_cast if the main clip was not built as a Screens.
    Screens& screens() { return dynamic_cast<Screens&>(stand.main()); }
    // A full click, after which the pointer moves 200 up, off the button: a button reaches only 20
    // above its origin. The next tap therefore enters it afresh.
    void tap(runtime::Point at) {
        stand.player().pointerMove(at);
        stand.player().pointerDown(at);
        stand.player().pointerUp(at);
        stand.player().pointerMove({at.x, at.y - 200});
    }
    // Turns time into ticks at 24 a second. The division cuts, so one tick is added to be surely
    // past the moment: 500 ms gives 12 + 1 = 13 ticks.
    void wait(std::chrono::milliseconds time) { stand.ticks(static_cast<int>(time / 1ms) * 24 / 1000 + 1); }
    bool playing(const std::string& sound) { return SoundManager::singleton(stand.movie()).getSound(sound)->playing(); }
};

// The points where garden() places the buttons, which are also their centres; a button moved there
// must be moved here. Logo and back share a point but stand on different screens.
constexpr runtime::Point next{700, 550};
constexpr runtime::Point logo{100, 550};
constexpr runtime::Point back{100, 550};
constexpr runtime::Point link{400, 550};
constexpr runtime::Point star{400, 300};

TEST_F(Game, APlaythroughByPointer) {
    stand.ticks(1);
    tap(next);
    EXPECT_EQ(screens().label(), "title") << "the next button waits for the entrance to end";

    wait(500ms);
    EXPECT_EQ(stand.main().child<Title>("title").child<LogoButton>("logo_button").behaviour().zone(), "title")
        << "the logo learnt the zone of the screen that it stands in";
    tap(logo);
    EXPECT_EQ(stand.pages->opened.size(), 1U) << "the logo opens the portal once a click";
    EXPECT_THAT(stand.pages->opened.front(), ::testing::EndsWith("&utm_content=simple|logo_button"));

    tap(next);
    EXPECT_TRUE(playing("Click"));
    EXPECT_EQ(screens().label(), "play");
    // The play screen has nothing at this point, so a tap here must not change the screen.
    tap(next);
    wait(500ms);
    tap(star);
    tap(star);
    EXPECT_EQ(stand.main().child<Play>("play").stars, 2);
    EXPECT_TRUE(playing("Chime"));

    // While pages are refused, the link click takes the other way, to the log: one line on the
    // console and one request to the server.
    stand.pages->refuse = true;
    tap(link);
    stand.pages->refuse = false;
    EXPECT_EQ(stand.console->lines.back(),
              "[Logger] Message: Logged [garden] [games.example] [play] [facebook_button]");
    tap(back);
    EXPECT_EQ(screens().label(), "title");
    // The request travels over real HTTP, so the Qt loop has to turn until the server has
    // answered. This is an ASSERT because the lines below read request 0, which must exist.
    ASSERT_TRUE(spinUntil([&] { return server.answered() == 1; }));
    EXPECT_EQ(server.request(0).line, "POST /logging/log_script.php HTTP/1.1");
    EXPECT_EQ(server.request(0).form, (std::map<std::string, std::string>{{"game_name", "garden"},
                                                                          {"domain_url", "games.example"},
                                                                          {"button_name", "facebook_button"},
                                                                          {"game_zone", "play"}}));
    // Three entries for the start, the one step on and the way back: the tap that came too early
    // and the one on the empty spot entered no screen.
    EXPECT_EQ(screens().shown, (std::vector<std::string>{"title", "play", "title"}));
}

} // namespace
} // namespace game_engine
