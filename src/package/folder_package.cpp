/*
 * Runs loads one after another on a single worker thread and hands each result back through
 * `post_`. A load call only queues a job; the worker takes jobs in the order they were asked for,
 * finds and decodes the file, and answer() wraps the callback and its value in a closure to be
 * posted. The queue and the stop flag are shared between threads and touched only under the mutex,
 * while the root, `post_` and `report_` are set before the worker starts and only read after that.
 */
#include "package/folder_package.h"

#include "package/movie_reader.h"
#include "package/png_decoding.h"
#include "package/sound_decoding.h"

#include <fstream>

namespace package {
namespace {

// 268,435,456 bytes; a file of exactly this size still passes, since locate() refuses only what is
// larger.
constexpr std::uintmax_t mostFileBytes = std::uintmax_t{256} << 20;

runtime::Sound::Decoder soundDecoder() {
    return [](const runtime::Bytes& ogg) { return decodeOgg(ogg); };
}

} // namespace

// The worker may lock the mutex and look at the queue as soon as it starts, so `worker_` has to
// stay the last member declared: members are built in the order of their declaration.
FolderPackage::FolderPackage(std::filesystem::path root, Post post, Report report)
    : root_(std::move(root)), post_(std::move(post)), report_(std::move(report)), worker_([this] { work(); }) {}

FolderPackage::~FolderPackage() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, or the worker could find it false, miss the wake-up that follows and
        // sleep on while join() waits for it.
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void FolderPackage::work() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The stop flag alone does not end the thread. With two jobs left when it is set, the
            // wait returns at once for each of them, and the third pass finds the queue empty and
            // leaves.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run with the mutex released, so that enqueue() never waits for a file to be read or
        // decoded.
        job();
    }
}

void FolderPackage::enqueue(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::variant<std::filesystem::path, std::string> FolderPackage::locate(const std::string& path) const {
    // Normalising first brings any climb out of the folder to the front: "a/../../b" becomes
    // "../b" and is refused, while "a/../b" becomes "b" and passes. An empty path is tested before
    // begin() is read, as it has no first part.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || relative.begin()->string() == "..")
        return std::string("it is outside the package");
    std::filesystem::path file = root_ / relative;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return std::string("it is missing");
    if (size > mostFileBytes)
        return std::string("it is too large");
    return file;
}

std::variant<runtime::Bytes, std::string> FolderPackage::read(const std::string& path) const {
    auto file = locate(path);
    if (auto* why = std::get_if<std::string>(&file))
        return std::move(*why);
    std::ifstream in(std::get<std::filesystem::path>(file), std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(std::get<std::filesystem::path>(file), error);
    runtime::Bytes bytes(static_cast<std::size_t>(size));
    if (error || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return "it could not be read";
    return bytes;
}

template <typename Answer>
void FolderPackage::answer(const std::function<void(Answer)>& done, Answer value, const std::string& failure) {
    // The closure holds copies of the callback, the value and the report function, not `this`, so
    // it can still run after the package is gone, as may happen to jobs finished by the
    // destructor.
    post_([done, value = std::move(value), failure, report = report_] {
        if (!failure.empty() && report)
            report(failure);
        done(value);
    });
}

void FolderPackage::loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) {
    // Capturing `this` holds because the destructor joins the worker, which empties the queue
    // first.
    enqueue([this, path, done] {
        auto bytes = read(path);
        if (const auto* why = std::get_if<std::string>(&bytes)) {
            answer<runtime::PicturePtr>(done, nullptr, "could not load the picture " + path + ": " + *why);
            return;
        }
        runtime::Bitmap bitmap = decodePng(std::get<runtime::Bytes>(bytes));
        if (bitmap.pixels.empty()) {
            answer<runtime::PicturePtr>(done, nullptr,
                                        "could not load the picture " + path + ": it is cut short or not a PNG");
            return;
        }
        // The pixels tell the hit mask and go: the picture keeps its PNG, a tenth of their size or less, which is
        // decoded again only when it is drawn at a new size.
        auto picture = std::make_shared<runtime::Picture>(runtime::Picture::of(std::move(bitmap)));
        // Moved only now, after decodePng() has read the bytes.
        picture->data = std::move(std::get<runtime::Bytes>(bytes));
        picture->name = path;
        answer<runtime::PicturePtr>(done, std::move(picture), {});
    });
}

void FolderPackage::loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) {
    enqueue([this, path, done] {
        // The movie is read from its file a member at a time: held whole, its bytes would double what reading
        // it costs at its peak.
        const auto file = locate(path);
        if (const auto* why = std::get_if<std::string>(&file)) {
            answer<runtime::LibraryPtr>(done, nullptr, "could not load the movie " + path + ": " + *why);
            return;
        }
        runtime::LibraryPtr library = readMovieFile(std::get<std::filesystem::path>(file), soundDecoder());
        answer<runtime::LibraryPtr>(done, library,
                                    library ? "" : "could not load the movie " + path + ": it is cut short or damaged");
    });
}

} // namespace package
