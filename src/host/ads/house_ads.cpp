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

/// Scales the object so that its content fills the box exactly.
void stretch(DisplayObject& object, const runtime::Rect& to) {
    const auto content = object.contentBounds();
    if (!content || content->empty())
        return;
    object.setScaleX(to.width / content->width);
    object.setScaleY(to.height / content->height);
    object.moveTo({to.x - content->x * object.scaleX(), to.y - content->y * object.scaleY()});
}

/// Scales it to the height, keeping its shape, centred across the width.
void fitHeightCentred(DisplayObject& object, double width, double height) {
    const auto content = object.contentBounds();
    if (!content || content->empty())
        return;
    const double scale = height / content->height;
    object.setScale(scale);
    object.moveTo({(width - content->width * scale) / 2 - content->x * scale, -content->y * scale});
}

/// A white tile with a red cross, for when the close button's picture is missing.
std::shared_ptr<DisplayObject> plainCloseButton() {
    auto button = std::make_shared<DisplayObject>(runtime::Fill{{0, 0, 100, 100}, closeColour});
    for (const double angle : {45.0, -45.0}) {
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
    std::shared_ptr<DisplayObject> closeButton;
    runtime::PicturePtr bannerPicture;
    runtime::PicturePtr interstitialPicture;
    runtime::PicturePtr closePicture;
};

HouseAds::HouseAds(Options options) : options_(options), art_(std::make_unique<Art>()) {
    art_->layer->setName("houseAds");
}

HouseAds::~HouseAds() {
    art_->layer->removeFromParent();
}

void HouseAds::attach(runtime::Player& player) {
    player_ = &player;
    player.stage().addChild(art_->layer);
    art_->layer->on(runtime::EventType::enterFrame,
                    runtime::Handler("houseAds.tick", [this](runtime::Event&) { tick(); }));
}

void HouseAds::initialise(const std::string& bannerUnit) {
    bannerUnit_ = bannerUnit;
    const auto& package = player_->services().package;
    const std::weak_ptr<DisplayObject> layer = art_->layer;
    const auto keep = [this, layer](runtime::PicturePtr Art::*slot) {
        return [this, layer, slot](runtime::PicturePtr picture) {
            if (layer.expired())
                return;
            (*art_).*slot = std::move(picture);
            if (slot == &Art::bannerPicture && art_->banner)
                showSmartBanner(Horizontal::centre, Vertical::top);
        };
    };
    package->loadPicture(bannerPicture, keep(&Art::bannerPicture));
    package->loadPicture(interstitialPicture, keep(&Art::interstitialPicture));
    package->loadPicture(closePicture, keep(&Art::closePicture));
}

void HouseAds::showSmartBanner(Horizontal /*horizontal*/, Vertical /*vertical*/) {
    // Only the smart banner across the top is ever asked for; it is drawn there whatever the alignment.
    if (!options_.deliver || bannerUnit_.empty())
        return;
    const double width = player_->stage().size().width;
    if (art_->banner)
        art_->banner->removeFromParent();
    art_->banner = box({0, 0, width, bannerHeight}, bandColour);
    art_->banner->setName("banner");
    if (art_->bannerPicture) {
        auto picture = std::make_shared<DisplayObject>(art_->bannerPicture);
        fitHeightCentred(*picture, width, bannerHeight);
        art_->banner->addChild(picture);
    }
    art_->layer->addChildAt(art_->banner, 0);
    keepOnTop();
}

void HouseAds::loadInterstitial(const std::string& /*unit*/, bool showWhenReady) {
    if (!options_.deliver || readyAt_)
        return;
    readyAt_ = player_->now() + options_.readyAfter;
    showWhenReady_ = showWhenReady;
}

bool HouseAds::interstitialReady() const {
    return readyAt_ && player_->now() >= *readyAt_ && !art_->interstitial;
}

void HouseAds::showInterstitial() {
    if (!interstitialReady())
        return;
    readyAt_.reset();
    cover();
}

void HouseAds::cover() {
    const runtime::Size stage = player_->stage().size();
    const double width = stage.width;
    const double height = stage.height;
    art_->interstitial = box({0, 0, width, height}, coverColour);
    art_->interstitial->setName("interstitial");
    if (art_->interstitialPicture) {
        auto picture = std::make_shared<DisplayObject>(art_->interstitialPicture);
        stretch(*picture, {0, 0, width, height});
        art_->interstitial->addChild(picture);
    }
    const double side = std::max(closeSide, std::round(0.12 * std::min(width, height)));
    const double margin = side / 4;
    art_->closeButton = art_->closePicture ? std::make_shared<DisplayObject>(art_->closePicture) : plainCloseButton();
    art_->closeButton->setName("close");
    art_->closeButton->setButtonMode(true);
    stretch(*art_->closeButton, {width - margin - side, margin, side, side});
    art_->interstitial->addChild(art_->closeButton);
    art_->layer->addChild(art_->interstitial);
    keepOnTop();
}

void HouseAds::uncover() {
    art_->interstitial->removeFromParent();
    art_->interstitial.reset();
    art_->closeButton.reset();
    pressedClose_ = false;
}

void HouseAds::tick() {
    if (showWhenReady_ && interstitialReady()) {
        showWhenReady_ = false;
        showInterstitial();
    }
    keepOnTop();
}

void HouseAds::keepOnTop() {
    runtime::Stage& stage = player_->stage();
    if (stage.childCount() > 0 && stage.childAt(stage.childCount() - 1) != art_->layer.get())
        stage.setChildIndex(*art_->layer, stage.childCount() - 1);
}

bool HouseAds::takePointerDown(runtime::Point at) {
    if (!art_->interstitial)
        return false;
    pressedClose_ = art_->closeButton->hitTest(at);
    return true;
}

bool HouseAds::takePointerUp(runtime::Point at) {
    if (!art_->interstitial)
        return false;
    if (pressedClose_ && art_->closeButton->hitTest(at))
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
    return true;
}

bool HouseAds::bannerShown() const {
    return art_->banner != nullptr;
}

bool HouseAds::interstitialShown() const {
    return art_->interstitial != nullptr;
}

std::optional<runtime::Rect> HouseAds::closeButton() const {
    if (!art_->closeButton)
        return std::nullopt;
    return art_->closeButton->bounds();
}

} // namespace host
