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
    if (!file.flush())
        log_.add("debug could not write " + (*out_ / defaultName).string());
}

std::unique_ptr<runtime::PrintJob> RecordingPrinter::start() {
    const int job = ++jobs_;
    return std::make_unique<RecordingPrintJob>([this, job](const std::vector<runtime::Bitmap>& pages) {
        log_.add("print " + std::to_string(pages.size()));
        if (!out_)
            return;
        std::filesystem::create_directories(*out_);
        for (std::size_t page = 0; page < pages.size(); ++page)
            writePng_(pages[page],
                      *out_ / ("print-" + std::to_string(job) + "-page-" + std::to_string(page + 1) + ".png"));
    });
}

void RecordingAds::loadInterstitial(const std::string& /*unit*/, bool /*showWhenReady*/) {
    log_.add("ad load");
    if (arrive_ && !readyAt_)
        readyAt_ = now() + interstitialArrival;
}

void RecordingAds::showInterstitial() {
    if (!interstitialReady())
        return;
    log_.add("ad interstitial");
    readyAt_.reset();
}

template <class Result>
void DeferredPackage::defer(const std::function<void(Result)>& done,
                            const std::function<void(std::function<void(Result)>)>& ask) {
    {
        const std::scoped_lock lock(mutex_);
        ++asked_;
    }
    ask([this, done](Result result) {
        const std::scoped_lock lock(mutex_);
        answers_.emplace_back([done, result = std::move(result)] { done(result); });
        answered_.notify_all();
    });
}

void DeferredPackage::loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) {
    defer<runtime::PicturePtr>(done, [this, &path](auto answer) { package_->loadPicture(path, answer); });
}

void DeferredPackage::loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) {
    defer<runtime::LibraryPtr>(done, [this, &path](auto answer) { package_->loadMovie(path, answer); });
}

void DeferredPackage::finish() {
    std::unique_lock lock(mutex_);
    while (asked_ > 0) {
        answered_.wait(lock, [this] { return !answers_.empty(); });
        std::function<void()> answer = std::move(answers_.front());
        answers_.pop_front();
        --asked_;
        lock.unlock();
        answer();
        lock.lock();
    }
}

} // namespace puppet
