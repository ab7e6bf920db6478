/*
 * Turns saves, prints and adverts into log lines, with optional files in an output folder, and
 * holds back a package's answers until they are asked for. A load counts as asked until the
 * package answers; that answer becomes a queued job, and `finish` runs the queue on its caller's
 * thread. The mutex guards the count and the queue, as the package may answer from another thread.
 */
#include "puppet/recording.h"

#include <fstream>

namespace puppet {
namespace {

/// Printable A4 in points, less a margin of half an inch all round.
constexpr runtime::Size printablePage{595 - 72, 842 - 72};

class RecordingPrintJob : public runtime::PrintJob {
public:
    using Write = std::function<void(const std::vector<runtime::Bitmap>&)>;

    explicit RecordingPrintJob(Write write) : write_(std::move(write)) {}
    runtime::Size pageSize() const override { return printablePage; }
    void addPage(runtime::Bitmap page) override { pages_.push_back(std::move(page)); }
    // Hands over the pages and leaves the job empty, so a second send does not repeat them.
    void send() override { write_(std::exchange(pages_, {})); }

private:
    Write write_;
    std::vector<runtime::Bitmap> pages_;
};

} // namespace

void RecordingSaveDialog::save(const runtime::Bytes& bytes, const std::string& defaultName) {
    log_.add("save " + defaultName);
    if (!out_)
        return;
    std::filesystem::create_directories(*out_);
    std::ofstream file(*out_ / defaultName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream failed, so this one check covers opening, writing and
    // flushing.
    if (!file.flush())
        log_.add("debug could not write " + (*out_ / defaultName).string());
}

std::unique_ptr<runtime::PrintJob> RecordingPrinter::start() {
    // Numbered at the start and copied into the callback: the second job started writes
    // print-2-page-1.png first, even if it is sent before the first. The callback also holds this
    // printer, which must outlive the job.
    const int job = ++jobs_;
    return std::make_unique<RecordingPrintJob>([this, job](const std::vector<runtime::Bitmap>& pages) {
        log_.add("print " + std::to_string(pages.size()));
        if (!out_)
            return;
        std::filesystem::create_directories(*out_);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const std::filesystem::path file =
                *out_ / ("print-" + std::to_string(job) + "-page-" + std::to_string(page + 1) + ".png");
            if (!writePng_(pages[page], file))
                log_.add("debug could not write " + file.string());
        }
    });
}

void RecordingAds::showSmartBanner(Horizontal horizontal, Vertical vertical) {
    log_.add("ad banner");
    house_.showSmartBanner(horizontal, vertical);
}

void RecordingAds::loadInterstitial(const std::string& unit, bool showWhenReady) {
    log_.add("ad load");
    house_.loadInterstitial(unit, showWhenReady);
}

void RecordingAds::showInterstitial() {
    // Checked before logging, so the line appears only when an interstitial was ready.
    if (!house_.interstitialReady())
        return;
    log_.add("ad interstitial");
    house_.showInterstitial();
}

DeferredPackage::DeferredPackage(const std::function<std::shared_ptr<runtime::Package>(Post)>& make)
    : package_(make([this](std::function<void()> job) { post(std::move(job)); })) {}

void DeferredPackage::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_all();
}

template <class Result>
std::function<void(Result)> DeferredPackage::deferred(const std::function<void(Result)>& done) {
    {
        const std::scoped_lock lock(mutex_);
        ++asking_;
    }
    return [this, done](Result result) {
        const std::scoped_lock lock(mutex_);
        // Count and queue change under one lock, so `finish` cannot see zero loads and an empty
        // queue while an answer is still on its way.
        --asking_;
        jobs_.emplace_back([done, result = std::move(result)] { done(result); });
        posted_.notify_all();
    };
}

void DeferredPackage::loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) {
    package_->loadPicture(path, deferred(done));
}

void DeferredPackage::loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) {
    package_->loadMovie(path, deferred(done));
}

void DeferredPackage::finish() {
    std::unique_lock lock(mutex_);
    while (asking_ > 0 || !jobs_.empty()) {
        // Sleeps until a job comes, so every load must be answered, or this never returns.
        posted_.wait(lock, [this] { return !jobs_.empty(); });
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the job runs, since it may answer a load or start another, and both take
        // the mutex.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace puppet
