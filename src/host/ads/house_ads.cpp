/*
 * Draws a banner and a stage-covering interstitial inside one layer, which a handler run on each
 * frame keeps as the stage's last child. The calls that draw or read the clock go through the
 * attached player, so attach comes first. Loading an interstitial only sets the time at which it
 * becomes ready; the frame handler or an explicit call then shows it. While it is up, the input
 * methods claim the pointer and keys, and a tap on the close button or the back key takes it down.
 */
#include "host/ads/house_ads.h"

#include <algorithm>

namespace host {
namespace {

using runtime::DisplayObject;

constexpr runtime::Colour bandColour = 0xFF5B3F8C;
constexpr runtime::Colour coverColour = 0xFF2D2250;
constexpr runtime::Colour closeColour = 0xFFFFFFFF;
constexpr runtime::Colour crossColour = 0xFFE0455A;

std::shared_ptr<DisplayObject> box(runtime::Rect rect, runtime::Colour colour) {
    return std::make_shared<DisplayObject>(runtime::Fill{rect, colour});
}

/// Scales the object so that what it draws fills the box exactly.
void stretch(DisplayObject& object, const runtime::Rect& to) {
    object.setScale(1);
    object.moveTo({0, 0});
    // Measured in the object's own coordinates. Content {-10, 0, 200, 50} stretched to {0, 0, 800,
    // 70} gets scales 4 and 1.4, and the object moves to x = 0 - (-10 * 4) = 40, so that its drawn
    // left edge lands on 0.
    const runtime::Rect content = object.bounds(object);
    // An object that draws nothing would make the scales below divide by zero; it stays at scale 1
    // at the origin.
    if (content.empty())
        return;
    object.setScaleX(to.width / content.width);
    object.setScaleY(to.height / content.height);
    object.moveTo({to.x - content.x * object.scaleX(), to.y - content.y * object.scaleY()});
}

/// A white tile with a red cross, for when the close button's picture is missing.
std::shared_ptr<DisplayObject> plainCloseButton() {
    auto button = std::make_shared<DisplayObject>(runtime::Fill{{0, 0, 100, 100}, closeColour});
    for (const double angle : {45.0, -45.0}) {
        // The bar is drawn around its own origin, so it turns about its middle once that is moved
        // to the tile's centre.
        auto bar = box({-40, -8, 80, 16}, crossColour);
        bar->moveTo({50, 50});
        bar->setRotation(angle);
        bar->setPointerEnabled(false);
        button->addChild(bar);
    }
    return button;
}

} // namespace

/// The display objects of the adverts, all under one layer that stays on top of the stage.
struct HouseAds::Art {
    std::shared_ptr<DisplayObject> layer = std::make_shared<DisplayObject>();
    std::shared_ptr<DisplayObject> banner;
    std::shared_ptr<DisplayObject> interstitial;
    runtime::Ref<DisplayObject> closeButton;
    std::shared_ptr<runtime::Movie> movie;
};

HouseAds::HouseAds(Options options) : options_(options), art_(std::make_unique<Art>()) {
    art_->layer->setName("houseAds");
}

HouseAds::~HouseAds() {
    detach();
}

// Clearing the player makes a second call do nothing, so the destructor may follow an explicit
// detach.
void HouseAds::detach() {
    if (player_ == nullptr)
        return;
    art_->layer->removeFromParent();
    art_->movie.reset();
    player_ = nullptr;
}

void HouseAds::attach(runtime::Player& player) {
    player_ = &player;
    player.stage().addChild(art_->layer);
    art_->layer->on(runtime::EventType::enterFrame,
                    runtime::Handler("houseAds.tick", [this](runtime::Event&) { tick(); }));
}

void HouseAds::initialise(const std::string& bannerUnit) {
    bannerUnit_ = bannerUnit;
    // The load may finish after this object is gone. The callback tests the layer, which goes with
    // it, before it touches any member.
    const std::weak_ptr<DisplayObject> layer = art_->layer;
    player_->services().package->loadMovie(artMovie, [this, layer](runtime::LibraryPtr library) {
        if (layer.expired() || !library)
            return;
        art_->movie = std::make_shared<runtime::Movie>(*player_, std::move(library));
        player_->enrol(art_->movie);
        // A banner asked for before the art arrived is a plain box; drawing it again swaps in the
        // clip.
        if (art_->banner)
            showSmartBanner(Horizontal::centre, Vertical::top);
    });
}

// Null until the art movie has loaded, and for a clip it lacks; each caller then falls back on
// something simpler.
std::shared_ptr<DisplayObject> HouseAds::make(const char* className) {
    if (!art_->movie || art_->movie->library().findClip(className) == nullptr)
        return nullptr;
    return art_->movie->make(className);
}

void HouseAds::showSmartBanner(Horizontal /*horizontal*/, Vertical /*vertical*/) {
    // Only the smart banner across the top is ever asked for; it is drawn there whatever the alignment.
    if (!options_.deliver || bannerUnit_.empty())
        return;
    const double width = player_->stage().size().width;
    if (art_->banner)
        art_->banner->removeFromParent();
    // A stage 1400 wide asks for the wide clip, one of 1399 for the ordinary one. A missing wide
    // clip falls back to the ordinary clip, and that to a coloured box.
    art_->banner = make(width >= wideBannerFrom ? wideBannerClass : bannerClass);
    if (!art_->banner && width >= wideBannerFrom)
        art_->banner = make(bannerClass);
    if (art_->banner)
        stretch(*art_->banner, {0, 0, width, bannerHeight});
    else
        art_->banner = box({0, 0, width, bannerHeight}, bandColour);
    art_->banner->setName("banner");
    // At the bottom of the layer, so that a banner drawn again while an interstitial is up stays
    // beneath it.
    art_->layer->addChildAt(art_->banner, 0);
    keepOnTop();
}

void HouseAds::loadInterstitial(const std::string& /*unit*/, bool showWhenReady) {
    // One request at a time: until the pending interstitial is shown, further calls are ignored,
    // their showWhenReady included.
    if (!options_.deliver || readyAt_)
        return;
    readyAt_ = player_->now() + options_.readyAfter;
    showWhenReady_ = showWhenReady;
}

bool HouseAds::interstitialReady() const {
    // Requested at 5000 with a delay of 2000, it is ready from 7000 on. One loaded while another
    // is still on show has to wait until that is closed.
    return readyAt_ && player_->now() >= *readyAt_ && !art_->interstitial;
}

void HouseAds::showInterstitial() {
    if (!interstitialReady())
        return;
    // Frees the slot, so that the next interstitial can be requested while this one shows.
    readyAt_.reset();
    cover();
}

void HouseAds::cover() {
    const runtime::Size stage = player_->stage().size();
    const runtime::Rect whole{0, 0, static_cast<double>(stage.width), static_cast<double>(stage.height)};
    // The cover takes every press, wherever the art has no ink.
    art_->interstitial = box(whole, 0x00000000);
    art_->interstitial->setName("interstitial");
    // Stays null when there is no page, or when the page has no child of the closing name; a plain
    // button is then added, so the cover can still be closed by pointer.
    DisplayObject* close = nullptr;
    if (auto page = make(interstitialClass)) {
        stretch(*page, whole);
        close = page->find(closeName);
        art_->interstitial->addChild(page);
    } else {
        art_->interstitial->addChild(box(whole, coverColour));
    }
    if (close == nullptr) {
        // On an 800 by 600 stage the side is 72 and the margin 18, which puts the button at x =
        // 710, y = 18. On 480 by 320 the share would be 38, so the minimum of 64 holds.
        const double side = std::max(closeSide, std::round(0.12 * std::min(whole.width, whole.height)));
        const double margin = side / 4;
        auto plain = plainCloseButton();
        stretch(*plain, {whole.width - margin - side, margin, side, side});
        art_->interstitial->addChild(plain);
        close = plain.get();
    }
    close->setButtonMode(true);
    art_->closeButton = *close;
    art_->layer->addChild(art_->interstitial);
    keepOnTop();
}

void HouseAds::uncover() {
    art_->interstitial->removeFromParent();
    art_->interstitial.reset();
    art_->closeButton = {};
    pressedClose_ = false;
}

void HouseAds::tick() {
    if (showWhenReady_ && interstitialReady()) {
        // Cleared before showing, so that one request opens by itself only once.
        showWhenReady_ = false;
        showInterstitial();
    }
    keepOnTop();
}

void HouseAds::keepOnTop() {
    runtime::Stage& stage = player_->stage();
    // Children added to the stage later would land above the adverts, hence the check on each
    // frame; the order is changed only when it is wrong.
    if (stage.childCount() > 0 && stage.childAt(stage.childCount() - 1) != art_->layer.get())
        stage.setChildIndex(*art_->layer, stage.childCount() - 1);
}

bool HouseAds::takePointerDown(runtime::Point at) {
    if (!art_->interstitial)
        return false;
    // Only remembers whether the press began on the button. The press is claimed wherever it
    // lands, so the app beneath does not get it.
    pressedClose_ = art_->closeButton && art_->closeButton->hitTest(at);
    return true;
}

bool HouseAds::takePointerUp(runtime::Point at) {
    if (!art_->interstitial)
        return false;
    // Press and release must both hit the button: sliding off it before letting go cancels. A
    // press begun before the interstitial appeared does not close it either, as it was never
    // recorded here.
    if (pressedClose_ && art_->closeButton && art_->closeButton->hitTest(at))
        uncover();
    pressedClose_ = false;
    return true;
}

bool HouseAds::takePointerMove(runtime::Point /*at*/) {
    return art_->interstitial != nullptr;
}

bool HouseAds::takeKey(runtime::DeviceKey key) {
    if (!art_->interstitial)
        return false;
    if (key == runtime::DeviceKey::back)
        uncover();
    // Other keys do nothing but are still claimed, so they don't reach the covered app.
    return true;
}

bool HouseAds::bannerShown() const {
    return art_->banner != nullptr;
}

bool HouseAds::interstitialShown() const {
    return art_->interstitial != nullptr;
}

std::optional<runtime::Rect> HouseAds::closeButton() const {
    if (!art_->interstitial || !art_->closeButton)
        return std::nullopt;
    return art_->closeButton->bounds();
}

} // namespace host
