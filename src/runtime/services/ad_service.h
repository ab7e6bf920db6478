#pragma once

#include <string>

namespace runtime {

/// The mobile ad service. It draws its adverts itself, over the app. In this silent form none ever arrives.
class AdService {
public:
    enum class Horizontal { left, centre, right };
    enum class Vertical { top, bottom };

    virtual ~AdService() = default;

    virtual void initialise(const std::string& /*bannerUnit*/) {}
    virtual void showSmartBanner(Horizontal /*horizontal*/, Vertical /*vertical*/) {}
    /// The interstitial becomes ready some time later, or never. May throw.
    virtual void loadInterstitial(const std::string& /*unit*/, bool /*showWhenReady*/) {}
    virtual bool interstitialReady() const { return false; }
    /// Covers the app with the ready interstitial, which then counts as ready no longer. Returns at once.
    virtual void showInterstitial() {}
};

} // namespace runtime
