/*
 * Checks how Network opens pages and builds campaign links, and how Logger posts clicks. The link
 * tests run on recorders: pages and console lines land in lists, and an exit is only noted, so a
 * test goes on after it. The two logger tests that use HTTP swap in Qt's client and turn its event
 * loop until an answer or a failure arrives. One of them talks to a LoopbackServer, the other to
 * the port of a server already closed.
 */
#include "game_engine/global/globals.h"
#include "game_engine/network.h"
#include "host/network.h"
#include "loopback_server.h"
#include "qt_loop.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;
using Lines = std::vector<std::string>;

struct LinkStand : Stand {
    // An HTTP service of another class passed in here is kept; the plain runtime::Http gives way
    // to the recording Wire.
    explicit LinkStand(runtime::Services services = {}) : Stand({}, {}, std::move(services)) {}

    /// Registers settings for the game "puzzle", hosted on games.example, simple content, on the first portal.
    std::shared_ptr<GameInfo> settle(const std::string& name = "puzzle") {
        auto info = std::make_shared<GameInfo>(movie());
        info->game_name(name);
        info->game_portal(GameInfo::PORTAL_KEST);
        info->game_content(GameInfo::CONTENT_SIMPLE);
        info->host_url("https://www.games.example/play/puzzle.html");
        // The last argument lets these settings replace ones already under the key, which a second
        // call in the same test needs.
        Globals::of(movie()).addObject(info, Globals::GAME_INFO, true);
        // The setters write lines of their own; dropping them leaves a test only what its links
        // write.
        console->lines.clear();
        return info;
    }
    Network& network() { return Network::singleton(movie()); }
};

TEST(Network, OpensPagesGivenByAddressOrRequest) {
    LinkStand stand;
    EXPECT_FALSE(stand.network().gotoURL(""));
    EXPECT_TRUE(stand.network().gotoURL("https://a.example/", "_self"));
    EXPECT_TRUE(stand.network().gotoURL(runtime::HttpRequest{.address = "https://a.example/"}));
    EXPECT_EQ(stand.pages->opened, (Lines{"https://a.example/", "https://a.example/"}));
    stand.pages->refuse = true;
    EXPECT_FALSE(stand.network().gotoURL("https://a.example/"));
    // This is all that the four calls write to the console.
    EXPECT_EQ(stand.console->lines, Lines{"nmpgp"});
}

TEST(Network, ThePortalLinkCarriesTheCampaign) {
    LinkStand stand;
    EXPECT_FALSE(stand.network().outgoing("menu"));
    // The failed attempt settles nothing: settings registered afterwards are still taken.
    EXPECT_EQ(stand.console->lines, Lines{"[Network] Warning: Outgoing link attempted while GameInfo is not set"});
    stand.settle();
    EXPECT_TRUE(stand.network().outgoing("Logo_Button"));
    // With false as the last argument the link is the bare site and path, without campaign
    // parameters.
    EXPECT_TRUE(stand.network().outgoing("menu", "games/", false));
    // Replaces the registered settings, yet the third link still says utm_campaign=puzzle, because
    // the movie's one Network keeps what it took for its first link.
    stand.settle("other");
    stand.network().outgoing("menu");
    const std::string site = Addresses().portals[0].site;
    // The source is the host of host_url, and the content joins the content kind and the link's
    // name in lower case: "Logo_Button" gives "simple|logo_button".
    EXPECT_EQ(stand.pages->opened,
              (Lines{site + "?utm_campaign=puzzle&utm_source=www.games.example&utm_medium=game_referral"
                            "&utm_content=simple|logo_button",
                     site + "games/",
                     site + "?utm_campaign=puzzle&utm_source=www.games.example&utm_medium=game_referral"
                            "&utm_content=simple|menu"}))
        << "the settings first taken stay";
}

TEST(Network, Addresses) {
    struct Row {
        std::optional<std::string> address;
        std::optional<std::string> domain;
        std::optional<std::string> shortDomain;
    };
    for (const Row& row : {
             Row{"https://www.games.example/play", "www.games.example", "games.example"},
             Row{"games.example/play/x", "games.example", "games.example"},
             Row{"http://localhost:8080/", "localhost:8080", "localhost:8080"},
             Row{"http:", std::nullopt, std::nullopt},
             Row{std::nullopt, std::nullopt, std::nullopt},
         }) {
        EXPECT_EQ(Network::getDomain(row.address), row.domain) << row.address.value_or("none");
        EXPECT_EQ(Network::getShortDomain(row.address), row.shortDomain) << row.address.value_or("none");
    }
    EXPECT_TRUE(Network::isLocalURL("file:///games/puzzle.html"));
    EXPECT_FALSE(Network::isLocalURL("https://games.example/"));
}

TEST(Network, BuiltOutsideItsGetterItEndsTheGame) {
    LinkStand stand;
    // The constructor can be called, but it reports an internal error and asks to exit with code
    // 1; the getter is the way to get a Network.
    const Network outside(stand.movie());
    EXPECT_EQ(stand.console->lines.front(),
              R"(>>> Error [Type: Internal] [Code: 2] Class "Network" implements singleton and thus cannot be )"
              R"(directly instantiated.)");
    EXPECT_EQ(stand.console->exits, std::vector<int>{1});
}

TEST(Logger, WithoutARegisteredLoggerAClickSendsNothing) {
    LinkStand stand;
    Logger::logClick(stand.movie(), "menu", "logo_button");
    // The default services put Wire in place, so a request would show up here.
    EXPECT_TRUE(stand.wire->sent.empty());
    EXPECT_TRUE(stand.console->lines.empty());
}

using LoggerOverHttp = testing::QtLoop;

TEST_F(LoggerOverHttp, TheClickRecordReachesTheLogScript) {
    testing::LoopbackServer server;
    runtime::Services services;
    services.http = std::make_shared<host::QtHttp>();
    LinkStand stand(services);
    Addresses addresses;
    // The root ends in a slash, and the logger appends its script's path to it, as the request
    // line below shows.
    addresses.logEndpoint = server.root();
    Globals::of(stand.movie())
        .addObject(std::make_shared<Logger>(stand.movie(), "puzzle", "games.example", addresses), Globals::LOGGER);
    Logger::logClick(stand.movie(), "menu & more", "logo_button");
    // The message is written at once, before any answer has come, so it does not prove delivery.
    EXPECT_EQ(stand.console->lines,
              Lines{"[Logger] Message: Logged [puzzle] [games.example] [menu & more] [logo_button]"});
    // Qt's client needs its events processed to send, so the test turns the loop instead of
    // blocking. A count above zero also means that the first request is stored.
    ASSERT_TRUE(spinUntil([&] { return server.answered(); }));
    EXPECT_EQ(server.requestLine(), "POST /logging/log_script.php HTTP/1.1");
    // The "&" in the zone must travel escaped; sent raw, it would split the field in readForm.
    EXPECT_EQ(server.form(), (std::map<std::string, std::string>{{"game_name", "puzzle"},
                                                                 {"domain_url", "games.example"},
                                                                 {"button_name", "logo_button"},
                                                                 {"game_zone", "menu & more"}}));
}

TEST_F(LoggerOverHttp, APostThatCannotArriveIsReportedLater) {
    std::string unreachable;
    {
        // The scope ends this server before the logger is used, so its port is a real one on which
        // nobody listens any more.
        const testing::LoopbackServer closed;
        unreachable = closed.root();
    }
    runtime::Services services;
    services.http = std::make_shared<host::QtHttp>();
    LinkStand stand(services);
    Addresses addresses;
    addresses.logEndpoint = unreachable;
    auto logger = std::make_shared<Logger>(stand.movie(), "puzzle", "games.example", addresses);
    // True says only that the post was started; its failure arrives through the event loop as the
    // second console line.
    EXPECT_TRUE(logger->log("menu", "logo_button"));
    ASSERT_TRUE(spinUntil([&] { return stand.console->lines.size() == 2; }));
    EXPECT_EQ(stand.console->lines.back(), "[Logger] Message: Received IOErrorEvent");
}

} // namespace
} // namespace game_engine
