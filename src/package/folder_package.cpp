#include "package/folder_package.h"

#include "package/movie_reader.h"
#include "package/png_decoding.h"
#include "package/sound_decoding.h"

#include <fstream>

namespace package {
namespace {

constexpr std::uintmax_t mostFileBytes = std::uintmax_t{256} << 20;

runtime::Sound::Decoder soundDecoder() {
    return [](const runtime::Bytes& ogg) { return decodeOgg(ogg); };
}

} // namespace

FolderPackage::FolderPackage(std::filesystem::path root, Post post)
    : root_(std::move(root)), post_(std::move(post)), worker_([this] { work(); }) {}

FolderPackage::~FolderPackage() {
    {
        const std::scoped_lock lock(mutex_);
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
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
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

std::optional<runtime::Bytes> FolderPackage::read(const std::string& path) const {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || relative.begin()->string() == "..")
        return std::nullopt;
    const std::filesystem::path file = root_ / relative;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > mostFileBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    runtime::Bytes bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void FolderPackage::loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) {
    enqueue([this, path, done] {
        runtime::PicturePtr picture;
        if (const std::optional<runtime::Bytes> bytes = read(path)) {
            runtime::Bitmap bitmap = decodePng(*bytes);
            if (!bitmap.pixels.empty()) {
                auto decoded = std::make_shared<runtime::Picture>(runtime::Picture::of(std::move(bitmap)));
                decoded->name = path;
                picture = decoded;
            }
        }
        post_([done, picture] { done(picture); });
    });
}

void FolderPackage::loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) {
    enqueue([this, path, done] {
        const std::optional<runtime::Bytes> bytes = read(path);
        runtime::LibraryPtr library = bytes ? readMovie(*bytes, soundDecoder()) : nullptr;
        post_([done, library] { done(library); });
    });
}

} // namespace package
