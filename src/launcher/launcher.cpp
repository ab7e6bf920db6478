#include "launcher/launcher.h"

#include "launcher/layout.h"

#include "runtime/display/stage.h"
#include "runtime/movie.h"
#include "runtime/player.h"

namespace launcher {
namespace {

using runtime::DisplayObject;
using runtime::EventType;

void place(DisplayObject& object, const runtime::Pose& pose) {
    object.setX(pose.x);
    object.setY(pose.y);
    object.setScaleX(pose.scaleX);
    object.setScaleY(pose.scaleY);
}

/// What the object covers as it was drawn, before its own scale.
runtime::Rect drawnBox(const DisplayObject& object) {
    return object.bounds(object);
}

/// Stretches the object to this size, whatever it was drawn at.
void resize(DisplayObject& object, double width, double height) {
    const runtime::Rect drawn = drawnBox(object);
    object.setScaleX(width / drawn.width);
    object.setScaleY(height / drawn.height);
}

} // namespace

Main::Main(std::shared_ptr<runtime::AdService> ads, LauncherSettings settings)
    : settings_(std::move(settings)), ads_(std::move(ads), settings_.ads) {}

void Main::setUp() {
    // Both frames only stop: the launcher stays on its first.
    script(1, [this] { stop(); });
    script(2, [this] { stop(); });
    // The stage is laid out unscaled from its top-left corner at 24 frames a second for every movie, so there is
    // nothing to set; the menu is built once from the size it has now.
    screen_ = stage()->size();
    movie()->onStage(EventType::keyDown, runtime::Handler(this, &Main::deviceKey));
    buildMenu();
}

void Main::buildMenu() {
    // A loader loads for the movie it stands in, so each is put in place before it starts.
    auto background = std::make_shared<runtime::Loader>();
    place(*background, backgroundPose(screen_));
    addChild(background);
    background->loadPicture("image_background/background3.png");

    addIcons();
    addExitButton();
    ads_.showBanner();
    ads_.loadInterstitial();
    addBannerBand();
}

void Main::addIcons() {
    const std::vector<runtime::Pose> places = iconGrid(settings_.icons.size(), screen_);
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto icon = std::make_shared<DisplayObject>();
        addChild(icon);
        icon->setButtonMode(true);
        auto picture = std::make_shared<runtime::Loader>();
        icon->addChild(picture);
        picture->loadPicture("image_main/" + settings_.icons[i]);
        place(*icon, places[i]);
        picture->on(EventType::click, [this, file = settings_.icons[i]](runtime::Event&) { iconTapped(file); });
    }
}

void Main::addExitButton() {
    std::shared_ptr<runtime::Clip> exit = movie()->make(exitButtonClass);
    addChild(exit);
    const runtime::Rect drawn = drawnBox(*exit);
    place(*exit, exitButtonPose(screen_, drawn.width, drawn.height));
    exit->on(EventType::click, runtime::Handler(this, &Main::exitTapped));
}

/// A new strip and placeholder on top of everything: the strip covers the top of what lies under the banner band,
/// the menu or a game, and the placeholder fills the band. Both reach past the right edge. A pair made earlier stays
/// where it stands, beneath.
void Main::addBannerBand() {
    bannerStrip_ = movie()->make(bannerStripClass);
    bannerPlaceholder_ = movie()->make(bannerPlaceholderClass);
    addChild(bannerStrip_);
    resize(*bannerStrip_, screen_.width + bannerOverhang, bannerStripHeight);
    bannerStrip_->moveTo({0, bannerHeight});
    addChild(bannerPlaceholder_);
    resize(*bannerPlaceholder_, screen_.width + bannerOverhang, bannerHeight);
    bannerPlaceholder_->moveTo({0, 0});
}

void Main::iconTapped(const std::string& icon) {
    if (state_ != State::menu)
        return;
    const bool ready = ads_.interstitialReady();
    path_ = icon;
    if (!ready) {
        openGame();
        return;
    }
    ads_.showInterstitial();
    state_ = State::grace;
    movie()->after(interstitialGraceDelay, [this] { openGame(); });
}

void Main::openGame() {
    state_ = State::open;
    // Each opening adds a reload timer of its own, which runs out its two ticks whether or not its game is still
    // open.
    movie()->every(
        interstitialReloadPeriod, [this] { ads_.loadInterstitial(); }, interstitialReloads);
    closeButton_ = movie()->make(closeButtonClass);
    place(*game_, gameAreaPose(screen_));
    addChild(game_);
    game_->load(movieFileForIcon(path_));
    addChild(closeButton_);
    const runtime::Rect drawn = drawnBox(*closeButton_);
    place(*closeButton_, closeButtonPose(screen_, drawn.width, drawn.height));
    closeButton_->on(EventType::click, runtime::Handler(this, &Main::closeGame));
    // A new band goes on top, over the top of the game area; each opening adds one pair.
    addBannerBand();
}

void Main::closeGame() {
    ads_.loadInterstitial();
    movie()->player().stopAllSounds();
    game_->unload();
    removeChild(*game_);
    removeChild(*closeButton_);
    closeButton_.reset();
    state_ = State::menu;
}

void Main::exitTapped() {
    if (state_ == State::menu)
        exitApp();
}

void Main::exitApp() {
    movie()->player().stopAllSounds();
    movie()->services().application->exit(0);
}

void Main::deviceKey(runtime::Event& event) {
    movie()->player().stopAllSounds();
    if (event.key != runtime::DeviceKey::other)
        exitApp();
}

void registerLauncher(runtime::ClassRegistry& classes, std::shared_ptr<runtime::AdService> ads,
                      LauncherSettings settings) {
    classes.movie(std::string(Main::className))
        .add(std::string(Main::className), [ads = std::move(ads), settings = std::move(settings)] {
            return std::static_pointer_cast<runtime::Clip>(std::make_shared<Main>(ads, settings));
        });
}

} // namespace launcher
