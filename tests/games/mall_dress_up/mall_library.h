#pragma once

#include "salon_stand.h"

#include "mall_dress_up/data.h"
#include "mall_dress_up/portal.h"
#include "mall_dress_up/timeline.h"

namespace mall_dress_up::testing {

using namespace salon::testing;

/// Every holder of a girl clip has this many frames; its last one, as on the
/// clothes, is both what a dress covers with and what a top or bottom takes the dress off to.
inline constexpr int holderFrames = 14;

/// A small mall game of squares: the loading screen, the house advert, every screen, both malls with a few items on
/// their first two pages, and the end screen, with some of the portal's links, laid out so that no two things that
/// take presses overlap.
/// With `musicButton`, the music button stands on every screen from the title to the end.
std::vector<ClipDefinition> mallLibrary(bool musicButton = false);

/// The pages opened and the requests sent, with the answers that the test gives them.
struct Network : Browser, Http, WebPictures, WebGameAds, ContextMenu {
    std::vector<std::string> opened;
    std::vector<std::string> sent;
    std::vector<std::function<void(std::optional<std::string>)>> pending;
    std::vector<std::pair<std::string, std::size_t>> fetched;
    std::vector<std::function<void(PicturePtr)>> pictureReplies;
    /// What the web games' advert service was told.
    std::vector<std::string> adverts;
    Hooks hooks;
    std::vector<Item> menu;

    bool open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    void send(const HttpRequest& request, const std::function<void(std::optional<std::string>)>& done) override {
        sent.push_back(request.method + " " + request.address);
        pending.push_back(done);
    }
    void fetch(const std::string& address, std::size_t largest, const std::function<void(PicturePtr)>& done) override {
        fetched.emplace_back(address, largest);
        pictureReplies.push_back(done);
    }
    void start(const std::string& game, const std::string& publisher, const Hooks& given) override {
        adverts.push_back("start " + game + " " + publisher);
        hooks = given;
    }
    void setDebug(bool on) override { adverts.push_back(on ? "debug on" : "debug off"); }
    void showBanner(const std::string& key) override { adverts.push_back("banner " + key); }
    void setItems(const std::vector<Item>& items) override { menu = items; }
};

/// A device whose every network service is the network's.
Services servicesOn(const std::shared_ptr<Network>& network);

/// A player of a hand-made mall game with a recording device.
class MallStand {
public:
    /// The network is the test's own, unless a device's is given.
    MallStand(std::vector<ClipDefinition> clips, ClassRegistry classes, std::shared_ptr<Http> http = nullptr,
              std::shared_ptr<WebPictures> pictures = nullptr);
    ~MallStand() { EXPECT_EQ(recorder->faults, std::vector<std::string>{}); }

    Player& player() { return *player_; }
    void wait(int ms) { player_->advance(Duration(ms)); }
    void tap(Point at) {
        player_->pointerDown(at);
        player_->pointerUp(at);
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<Network> network = std::make_shared<Network>();

private:
    std::unique_ptr<Player> player_;
};

/// The portal of the tests' game.
Portal testPortal();

/// The game's own baked movie, as the app opens it.
LibraryPtr builtMallMovie();

/// The mall game of `mallLibrary()`, played by taps.
class MallGame : public ::testing::Test {
protected:
    /// With an `http`, the house advert asks it rather than the test.
    explicit MallGame(bool musicButton = false, std::shared_ptr<Http> http = nullptr,
                      std::shared_ptr<WebPictures> pictures = nullptr);
    /// For a portal of the test's own.
    MallGame(const mall_dress_up::Portal& portal, std::shared_ptr<Http> http, std::shared_ptr<WebPictures> pictures);

    MallGameTimeline& game() { return dynamic_cast<MallGameTimeline&>(*stand.player().movie()->main()); }
    Data& data() { return game().data(); }
    /// A clip by its names from the main timeline, joined by dots.
    DisplayObject& at(std::string_view path);
    Clip& clipAt(std::string_view path) { return dynamic_cast<Clip&>(at(path)); }
    /// A press and release at the middle of what the path names, wherever the pointer then lands.
    void tap(std::string_view path);
    void wait(int ms) { stand.wait(ms); }

    /// From the title to the shop choice with girl c.
    void shopWith(int c);
    /// From the shop choice into mall n.
    void enterMall(int n);
    /// Tries an item on in the mall shown, and buys it.
    void buy(const std::string& item);

    MallStand stand;
};

} // namespace mall_dress_up::testing
