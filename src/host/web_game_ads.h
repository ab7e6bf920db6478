#pragma once

#include "runtime/services/web_game_ads.h"

namespace host {

/// Stands in for the web games' advert service, which a desktop app cannot reach: it uses no network, shows no
/// banner and tells the game nothing, and with debug on it says so on the debug output.
class StandInWebGameAds : public runtime::WebGameAds {
public:
    using Report = std::function<void(const std::string&)>;

    explicit StandInWebGameAds(Report report) : report_(std::move(report)) {}

    void start(const std::string& game, const std::string& publisher, const Hooks& /*hooks*/) override {
        started_ = "game " + game + ", publisher " + publisher;
    }
    void setDebug(bool on) override { debug_ = on; }
    void showBanner(const std::string& key) override {
        if (debug_)
            report_("web game adverts (" + started_ + "): no banner " + key + " without an advert service");
    }

private:
    Report report_;
    std::string started_ = "not started";
    bool debug_ = false;
};

} // namespace host
