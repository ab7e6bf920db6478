/*
 * Pins down how settings, shared objects and game states treat a second write. GameInfo and
 * PlatformInfo keep the first accepted value, Globals refuses a taken key unless told to replace
 * it, and GameState keeps a stored value unless it is zero. Rejected input is followed through
 * what the getters return, what the console shows and which names reach the invalid-parameter
 * callback.
 */
#include "game_engine/global/globals.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;
using Lines = std::vector<std::string>;

struct SettingsStand : Stand {
    SettingsStand() {
        // The callback holds this stand's address and is kept by its own member, so the stand must
        // not be copied or moved.
        info.invalid_param_func([this](const std::string& name) { invalid.push_back(name); });
    }
    GameInfo info{movie()};
    Lines invalid;
};

TEST(GameInfo, EachSettingHoldsItsFirstValue) {
    SettingsStand stand;
    stand.info.game_name("Puzzle");
    stand.info.game_name("other");
    stand.info.tracking(false);
    stand.info.tracking(true);
    // An empty host URL neither counts as the first value nor writes a line, so the next one is
    // taken.
    stand.info.host_url("");
    stand.info.host_url("https://games.example/play/puzzle");
    // This works only because the game name is already set; without it even a proper save name
    // ends the game, as a later test shows.
    stand.info.save_name("");
    EXPECT_EQ(stand.info.game_name(), "puzzle");
    EXPECT_FALSE(stand.info.tracking());
    EXPECT_EQ(stand.info.host_url(), "https://games.example/play/puzzle");
    EXPECT_EQ(stand.info.save_name(), "puzzle") << "an empty save name stands for the game name";
    // Names are kept in lower case. The later "other" and true leave no trace, and the separator
    // is written once, ahead of the first setting.
    EXPECT_EQ(stand.console->lines, (Lines{"------------------------", "[Engine] Message: Game Name: puzzle",
                                           "[Engine] Message: Tracking enabled: false",
                                           "[Engine] Message: Host URL: https://games.example/play/puzzle",
                                           "[Engine] Message: Save Name: puzzle"}));
}

TEST(GameInfo, PortalsAndContentKinds) {
    SettingsStand stand;
    // An unknown portal is reported and logged as empty but does not use up the setting, so the
    // known one after it is still taken. Content kinds behave alike.
    stand.info.game_portal("PORTAL_NOWHERE");
    EXPECT_EQ(stand.info.game_portal(), std::nullopt);
    stand.info.game_portal(GameInfo::PORTAL_ZORVU);
    EXPECT_EQ(stand.info.game_portal_url(), Addresses().portals[2].site);
    EXPECT_EQ(stand.info.youtube_url(), std::nullopt);
    stand.info.game_content("plain");
    stand.info.game_content(GameInfo::CONTENT_COBRAND);
    EXPECT_EQ(stand.info.game_content(), "cobrand");
    stand.info.game_name(std::string());
    // An empty game name is reported as invalid too, yet it reads back as an empty string and not
    // as no value.
    EXPECT_EQ(stand.info.game_name(), "");
    EXPECT_EQ(stand.invalid, (Lines{"portal", "game_content", "game_name"}));
    EXPECT_THAT(stand.console->lines,
                ::testing::ElementsAre("------------------------",
                                       "[Engine] Message: Portal: ", "[Engine] Message: Portal: zorvu",
                                       "[Engine] Message: Game Content: ", "[Engine] Message: Game Content: cobrand",
                                       "[Engine] Message: Game Name: "));
}

TEST(GameInfo, ASaveNameBeforeTheGameNameEndsTheGame) {
    SettingsStand stand;
    stand.info.save_name("mine");
    EXPECT_EQ(stand.console->lines,
              (Lines{">>> Error [Type: Internal] [Code: 5] Object of type game_engine.info::GameInfo expects a set "
                     "parameter game_name prior to setting the parameter save_name.",
                     "Forced program termination."}));
    // The exit is only recorded here, which is why the test can still look at the lines.
    EXPECT_EQ(stand.console->exits, std::vector<int>{1});
}

TEST(Globals, KeysTakeTheirKindAndLocksHold) {
    Stand stand;
    Globals& globals = Globals::of(stand.movie());
    auto first = std::make_shared<GameInfo>(stand.movie());
    auto second = std::make_shared<GameInfo>(stand.movie());
    // The wrong kind is refused and leaves the key free, so the next call succeeds.
    EXPECT_FALSE(globals.addObject(std::make_shared<PlatformInfo>(), Globals::GAME_INFO));
    EXPECT_TRUE(globals.addObject(first, Globals::GAME_INFO));
    EXPECT_FALSE(globals.addObject(second, Globals::GAME_INFO));
    // The third argument replaces what is there and the fourth locks the key. After that even a
    // replacing call is refused, and the second object stays.
    EXPECT_TRUE(globals.addObject(second, Globals::GAME_INFO, true, true));
    EXPECT_FALSE(globals.addObject(first, Globals::GAME_INFO, true));
    EXPECT_EQ(globals.getInfo(), second);
    EXPECT_TRUE(globals.addObject(std::make_shared<int>(4), Globals::LOGGER)) << "any object under the log's key";
    // The key holds an int, which is no Logger, so the typed getter finds nothing while
    // getObject<int> still does.
    EXPECT_EQ(globals.getLogger(), nullptr);
    EXPECT_EQ(*globals.getObject<int>(Globals::LOGGER), 4);
    EXPECT_EQ(globals.getPlatform(), nullptr);
}

TEST(PlatformInfo, TheFirstPlatformHoldsWhateverItIs) {
    PlatformInfo platform;
    // Unlike a portal, an unknown platform is accepted and shuts out the valid "mobile" after it.
    platform.platform("tv");
    platform.platform("mobile");
    EXPECT_EQ(platform.platform(), "tv");
    EXPECT_FALSE(platform.isWeb());
    EXPECT_FALSE(platform.isMobile());
}

TEST(GameState, StepsAndStoredValues) {
    auto state = std::make_shared<GameState>("A");
    state->stepForward("B");
    // Stepping to the state already on top adds nothing.
    state->stepForward("B");
    state->stepForward("C");
    EXPECT_EQ(state->stack(), (std::vector<std::string>{"A", "B", "C"}));
    const auto viewOfC = state->getGameData();
    // Five steps are asked for and only two exist; the walk stops at the first state, which is
    // never taken off.
    EXPECT_EQ(state->stepBack(5), "A");
    EXPECT_EQ(state->stepBack(1), "A");
    EXPECT_EQ(state->stack(), std::vector<std::string>{"A"});

    // The stack is back at "A", but this view still writes to "C". The 0 gives way to 5, and then
    // 5 holds against 7.
    viewOfC->store("score", 0, false);
    viewOfC->store("score", 5, false);
    viewOfC->store("score", 7, false);
    EXPECT_EQ(*state->getData<int>("C", "score"), 5) << "a stored zero counts as no value";
    EXPECT_EQ(viewOfC->state(), "C") << "a view stays with its state";
    EXPECT_EQ(state->getData("B", "score"), nullptr);
    EXPECT_EQ(state->getGameData(), state->getGameData());
}

} // namespace
} // namespace game_engine
