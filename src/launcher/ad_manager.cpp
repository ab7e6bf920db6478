/*
 * Passes the launcher's ad requests to the service, asking it about readiness before an
 * interstitial is shown or fetched.
 */
#include "launcher/ad_manager.h"

namespace launcher {

AdManager::AdManager(std::shared_ptr<runtime::AdService> service, AdUnits units)
    : service_(std::move(service)), units_(std::move(units)) {
    // The parameter has been moved from by now, so the call must go through the member.
    service_->initialise(units_.banner);
}

void AdManager::showBanner() {
    service_->showSmartBanner(runtime::AdService::Horizontal::centre, runtime::AdService::Vertical::top);
}

bool AdManager::interstitialReady() const {
    return service_->interstitialReady();
}

void AdManager::showInterstitial() {
    if (service_->interstitialReady())
        service_->showInterstitial();
}

void AdManager::loadInterstitial() {
    if (service_->interstitialReady())
        return;
    // Stops every exception here, so that the caller's remaining steps still run.
    try {
        service_->loadInterstitial(units_.interstitial, false);
    } catch (...) { // NOLINT(bugprone-empty-catch): a failed request is neither shown nor reported
    }
}

} // namespace launcher
