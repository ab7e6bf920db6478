#pragma once

#include "host/ads/house_ads.h"
#include "runtime/services/ad_service.h"
#include "runtime/services/services.h"
#include "runtime/time/timer.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace puppet {

/// The lines that the services record, until they are read.
class Log {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

/// Debug lines, faults and exits go to the log; the app runs on after an exit, as the script decides.
class RecordingApplication : public runtime::Application {
public:
    explicit RecordingApplication(Log& log) : log_(log) {}
    void exit(int code) override { log_.add("exit " + std::to_string(code)); }
    void debug(std::string_view line) override { log_.add("debug " + std::string(line)); }
    void fault(std::string_view what) override { log_.add("fault " + std::string(what)); }

private:
    Log& log_;
};

/// Silent; each sound that starts is logged by name.
class RecordingAudio : public runtime::AudioOut {
public:
    explicit RecordingAudio(Log& log) : log_(log) {}
    void start(VoiceId /*id*/, const Voice& voice) override { log_.add("sound " + voice.sound->name()); }

private:
    Log& log_;
};

class RecordingBrowser : public runtime::Browser {
public:
    explicit RecordingBrowser(Log& log) : log_(log) {}
    bool open(const std::string& address) override {
        log_.add("url " + address);
        return true;
    }

private:
    Log& log_;
};

/// Accepted at once under the default name, and written into the output folder when there is one.
/// Requests are written down and never answered: the puppet reaches no network.
class RecordingHttp : public runtime::Http, public runtime::WebPictures {
public:
    explicit RecordingHttp(Log& log) : log_(log) {}
    void send(const runtime::HttpRequest& request,
              const std::function<void(std::optional<std::string>)>& /*done*/) override {
        log_.add("http " + request.method + " " + request.address);
    }
    void fetch(const std::string& address, std::size_t /*largest*/,
               const std::function<void(runtime::PicturePtr)>& /*done*/) override {
        log_.add("http GET " + address);
    }

private:
    Log& log_;
};

class RecordingSaveDialog : public runtime::SaveDialog {
public:
    RecordingSaveDialog(Log& log, std::optional<std::filesystem::path> out) : log_(log), out_(std::move(out)) {}
    void save(const runtime::Bytes& bytes, const std::string& defaultName) override;

private:
    Log& log_;
    std::optional<std::filesystem::path> out_;
};

/// Accepted at once, on A4 paper; the pages of each job are written as PNG files into the output folder when
/// there is one.
class RecordingPrinter : public runtime::Printer {
public:
    using WritePng = std::function<bool(const runtime::Bitmap&, const std::filesystem::path&)>;

    RecordingPrinter(Log& log, std::optional<std::filesystem::path> out, WritePng writePng)
        : log_(log), out_(std::move(out)), writePng_(std::move(writePng)) {}
    std::unique_ptr<runtime::PrintJob> start() override;

private:
    Log& log_;
    std::optional<std::filesystem::path> out_;
    WritePng writePng_;
    int jobs_ = 0;
};

/// An interstitial arrives this long after it was asked for, on the player's clock, unless adverts are off.
inline constexpr runtime::Duration interstitialArrival{2000};

/// The app's own house adverts, as the window shows them, with each call of the launcher logged. With adverts off
/// none ever arrives, neither the banner nor an interstitial, but the calls are logged all the same.
class RecordingAds : public runtime::AdService {
public:
    RecordingAds(Log& log, bool arrive)
        : log_(log), house_(host::HouseAds::Options{.deliver = arrive, .readyAfter = interstitialArrival}) {}

    /// The adverts show on this player's stage, from before its start until `detach`.
    void attach(runtime::Player& player) { house_.attach(player); }
    void detach() { house_.detach(); }
    /// Offered the pointer and keys first, as the device offers them: true while an interstitial covers the app.
    host::HouseAds& house() { return house_; }

    void initialise(const std::string& bannerUnit) override { house_.initialise(bannerUnit); }
    void showSmartBanner(Horizontal horizontal, Vertical vertical) override;
    void loadInterstitial(const std::string& unit, bool showWhenReady) override;
    bool interstitialReady() const override { return house_.interstitialReady(); }
    void showInterstitial() override;

private:
    Log& log_;
    host::HouseAds house_;
};

/// Holds the answers of a package until `finish`, so that loads end within the next wait, whether the package
/// answers inside the call, or from a thread of its own through the jobs that it posts for the game thread.
class DeferredPackage : public runtime::Package {
public:
    /// Runs a job on the game thread.
    using Post = std::function<void(std::function<void()>)>;

    /// `make` is given the post for the package's answers.
    explicit DeferredPackage(const std::function<std::shared_ptr<runtime::Package>(Post)>& make);

    void loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) override;
    void loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) override;
    /// Waits for every load asked for so far and gives its answer, also to loads that those answers start.
    void finish();

private:
    template <class Result>
    std::function<void(Result)> deferred(const std::function<void(Result)>& done);
    void post(std::function<void()> job);

    std::mutex mutex_;
    std::condition_variable posted_;
    /// Loads not yet answered by the package.
    std::size_t asking_ = 0;
    std::deque<std::function<void()>> jobs_;
    std::shared_ptr<runtime::Package> package_;
};

} // namespace puppet
