#pragma once

#include "runtime/services/ad_service.h"

#include <memory>
#include <string>

namespace launcher {

/// The ad account's two units, settings of the build.
struct AdUnits {
    std::string banner;
    std::string interstitial;
};

/// The launcher's only contact with the ad service. It keeps no state of its own: whether an interstitial is
/// ready is always asked of the service.
class AdManager {
public:
    /// Initialises the service with the banner unit.
    AdManager(std::shared_ptr<runtime::AdService> service, AdUnits units);

    /// A smart banner, centred at the top; it stays for the app's life.
    void showBanner();
    bool interstitialReady() const;
    /// Shows the ready interstitial, if there is one.
    void showInterstitial();
    /// Fetches an interstitial to hold, unless one is ready. A failed request is dropped: the next close or reload
    /// asks again.
    void loadInterstitial();

private:
    std::shared_ptr<runtime::AdService> service_;
    AdUnits units_;
};

} // namespace launcher
