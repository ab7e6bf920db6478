#pragma once

#include "launcher/ad_manager.h"
#include "launcher/game_holder.h"

#include "runtime/class_registry.h"
#include "runtime/display/clip.h"
#include "runtime/time/timer.h"

#include <chrono>
#include <vector>

namespace launcher {

/// The app's settings that the launcher takes.
struct LauncherSettings {
    AdUnits ads;
    /// The menu's icon pictures in "image_main/", in the order they stand; each names its game's movie.
    std::vector<std::string> icons = {"Larkspire1.png", "Larkspire2.png", "Larkspire3.png", "Larkspire4.png"};
};

/// After a ready interstitial is shown, the game opens this much later, loading under the advert.
inline constexpr std::chrono::milliseconds interstitialGraceDelay{800};
/// Every opening starts a timer that asks for a new interstitial this often, twice.
inline constexpr std::chrono::milliseconds interstitialReloadPeriod{80'000};
inline constexpr int interstitialReloads = 2;

/// The launcher movie's main object: the menu, the ads, and the one game that is open in `Game1`. It is built
/// once, from the stage size at start, and stays on its first frame for the app's life.
///
/// The launcher keeps to one game at a time. A tap on an icon or on the exit button counts only on the menu itself:
/// while an interstitial's grace delay runs, and while a game loads or is open, the menu beneath takes no taps (the
/// device keys still leave). A close tap while the game still loads drops the load with the loader, so that nothing of
/// that movie ever shows or sounds. Every opening lays a new banner strip and placeholder over the last, which stay
/// beneath for the app's life.
class Main : public runtime::Clip {
public:
    /// The library class that makes the launcher, and those of its buttons and banner band.
    static constexpr std::string_view className = "Main";
    static constexpr std::string_view exitButtonClass = "Q";
    static constexpr std::string_view closeButtonClass = "S2";
    static constexpr std::string_view bannerStripClass = "N";
    static constexpr std::string_view bannerPlaceholderClass = "ad";

    Main(std::shared_ptr<runtime::AdService> ads, LauncherSettings settings);

    const Game1& game() const { return *game_; }
    /// The close-game button while a game is open; nothing on the menu.
    runtime::DisplayObject* closeButton() const { return closeButton_.get(); }

protected:
    void setUp() override;

private:
    enum class State { menu, grace, open };

    void buildMenu();
    void addIcons();
    void addExitButton();
    void addBannerBand();

    void iconTapped(const std::string& icon);
    void openGame();
    void closeGame();
    void exitTapped();
    void exitApp();
    void deviceKey(runtime::Event& event);

    LauncherSettings settings_;
    AdManager ads_;
    runtime::Size screen_;
    State state_ = State::menu;
    /// The icon picture whose game opens next.
    std::string path_;
    std::shared_ptr<Game1> game_ = std::make_shared<Game1>();
    std::shared_ptr<runtime::DisplayObject> closeButton_;
    std::shared_ptr<runtime::DisplayObject> bannerStrip_;
    std::shared_ptr<runtime::DisplayObject> bannerPlaceholder_;
};

/// Binds the launcher movie's main class to the launcher, with the app's ad service and settings.
void registerLauncher(runtime::ClassRegistry& classes, std::shared_ptr<runtime::AdService> ads,
                      LauncherSettings settings);

} // namespace launcher
