#pragma once

#include "runtime/services/package.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <thread>

namespace package {

/// The package folder that the build leaves beside the app. Files are read and decoded on a thread of its own;
/// each answer is handed to `post`, from that thread, to be run on the game thread.
class FolderPackage : public runtime::Package {
public:
    using Post = std::function<void(std::function<void()>)>;

    FolderPackage(std::filesystem::path root, Post post);
    /// Finishes what was asked for before it goes, so that every load is answered.
    ~FolderPackage() override;
    FolderPackage(const FolderPackage&) = delete;
    FolderPackage& operator=(const FolderPackage&) = delete;

    /// A loose picture, decoded, one unit a pixel.
    void loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) override;
    void loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) override;

private:
    void work();
    void enqueue(std::function<void()> job);
    /// Nothing for a path that leaves the folder.
    std::optional<runtime::Bytes> read(const std::string& path) const;

    std::filesystem::path root_;
    Post post_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace package
