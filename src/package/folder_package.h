#pragma once

#include "runtime/services/package.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <thread>
#include <variant>

namespace package {

/// The package folder that the build leaves beside the app. Files are read and decoded on a thread of its own;
/// each answer is handed to `post`, from that thread, to be run on the game thread.
///
/// A file that is missing, cut short or not what it should be is answered with nothing, and `report` hears one
/// line of why, on the game thread just before that answer.
class FolderPackage : public runtime::Package {
public:
    using Post = std::function<void(std::function<void()>)>;
    using Report = std::function<void(const std::string&)>;

    FolderPackage(std::filesystem::path root, Post post, Report report = {});
    /// Finishes what was asked for before it goes, so that every load is answered.
    ~FolderPackage() override;
    FolderPackage(const FolderPackage&) = delete;
    FolderPackage& operator=(const FolderPackage&) = delete;

    /// A loose picture, one unit a pixel: its hit mask is read from its pixels, and it keeps the PNG file.
    void loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) override;
    void loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) override;

private:
    void work();
    void enqueue(std::function<void()> job);
    /// The file, or why it cannot be read (also for a path that leaves the folder).
    std::variant<std::filesystem::path, std::string> locate(const std::string& path) const;
    /// The file's bytes, or why there are none.
    std::variant<runtime::Bytes, std::string> read(const std::string& path) const;
    /// Hands the answer to the game thread, with the report of a failure before it.
    template <typename Answer>
    void answer(const std::function<void(Answer)>& done, Answer value, const std::string& failure);

    std::filesystem::path root_;
    Post post_;
    Report report_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace package
