#pragma once

#include "runtime/player.h"
#include "runtime/services/ad_service.h"

#include <memory>
#include <optional>
#include <string>

namespace host {

/// Our own adverts, in place of a mobile ad library: a banner for the app's own games in the band at the top, and
/// an interstitial that covers the whole app until its close button is tapped. They are display objects on top of
/// everything on the stage, so whatever paints or inspects the stage sees them. Nothing goes over the network.
class HouseAds : public runtime::AdService {
public:
    /// The adverts' art, a movie of the app's package. Where it or one of its clips is missing, plain boxes stand
    /// in. The banners are stretched over the band, the interstitial over the whole stage.
    static constexpr const char* artMovie = "movies/ads.movie";
    static constexpr const char* bannerClass = "HouseBanner";
    /// Made for screens this wide or wider.
    static constexpr const char* wideBannerClass = "HouseBannerWide";
    static constexpr double wideBannerFrom = 1400;
    static constexpr const char* interstitialClass = "Interstitial";
    /// The child of the interstitial that closes it.
    static constexpr const char* closeName = "close";

    static constexpr double bannerHeight = 70;
    /// The close button's side is at least this many pixels, and more on a large screen.
    static constexpr double closeSide = 64;

    struct Options {
        /// Off: no advert ever arrives, neither the banner nor an interstitial.
        bool deliver = true;
        /// How long a requested interstitial takes to become ready, on the runtime's clock.
        runtime::Duration readyAfter{2000};
    };

    HouseAds() : HouseAds(Options{}) {}
    explicit HouseAds(Options options);
    ~HouseAds() override;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    /// The player whose stage shows the adverts. Needed before any other call, and so made before the player's
    /// start; the player must outlive the adverts' use of it.
    void attach(runtime::Player& player);
    /// Takes the adverts off the player's stage, before the player goes.
    void detach();

    void initialise(const std::string& bannerUnit) override;
    void showSmartBanner(Horizontal horizontal, Vertical vertical) override;
    void loadInterstitial(const std::string& unit, bool showWhenReady) override;
    bool interstitialReady() const override;
    void showInterstitial() override;

    /// While an interstitial covers the app it takes the pointer and the keys: the host offers them here first,
    /// and passes them to the player only when this answers false. Back closes it too, as on a phone.
    bool takePointerDown(runtime::Point at);
    bool takePointerUp(runtime::Point at);
    bool takePointerMove(runtime::Point at);
    bool takeKey(runtime::DeviceKey key);

    bool bannerShown() const;
    bool interstitialShown() const;
    /// Where the close button is on the stage while the interstitial shows.
    std::optional<runtime::Rect> closeButton() const;

private:
    struct Art;

    /// A clip of the art movie, or nothing.
    std::shared_ptr<runtime::DisplayObject> make(const char* className);
    void keepOnTop();
    void tick();
    void cover();
    void uncover();

    Options options_;
    runtime::Player* player_ = nullptr;
    std::unique_ptr<Art> art_;
    std::string bannerUnit_;
    std::optional<runtime::Duration> readyAt_;
    bool showWhenReady_ = false;
    bool pressedClose_ = false;
};

} // namespace host
