#pragma once

#include "puppet/command.h"
#include "puppet/json.h"
#include "puppet/options.h"
#include "puppet/recording.h"

#include "runtime/player.h"

#include <functional>
#include <memory>

namespace puppet {

/// What the puppet takes from the app, so that it runs the same launcher, games, package and renderer.
struct AppParts {
    /// Every clip class of the app, the launcher's bound to this ad service.
    std::function<runtime::ClassRegistry(std::shared_ptr<runtime::AdService>)> classes;
    /// The package reader for a folder, which answers through the post.
    std::function<std::shared_ptr<runtime::Package>(const std::filesystem::path&, DeferredPackage::Post)> package;
    std::shared_ptr<runtime::Imaging> imaging;
    /// Paints the stage as the window shows it.
    std::function<runtime::Bitmap(const runtime::Stage&)> paint;
    /// False when the file cannot be written.
    std::function<bool(const runtime::Bitmap&, const std::filesystem::path&)> writePng;
    /// The launcher's movie in the package.
    std::string launcherMovie;
};

/// The whole app with no window, on a virtual clock, driven by commands as a player would drive it.
class Puppet {
public:
    Puppet(const Options& options, const AppParts& parts);
    ~Puppet();
    Puppet(const Puppet&) = delete;
    Puppet& operator=(const Puppet&) = delete;

    /// Reads and runs one line; a bad line gets an error answer.
    Json answer(std::string_view line);
    Json run(const Command& command);

    runtime::Player& player() { return *player_; }
    /// The open movie's main object, or the object at the end of the path; nothing when there is none.
    runtime::DisplayObject* find(const Path& path) const;
    /// A whole pixel where a press now lands on the object or inside it.
    std::optional<runtime::Point> spot(const runtime::DisplayObject& object) const;

private:
    Json operator()(const Pointer& pointer);
    Json operator()(const KeyPress& press);
    Json operator()(const Wait& wait);
    Json operator()(const Get& get) const;
    Json operator()(const Spot& spot) const;
    Json operator()(const Shot& shot) const;
    Json operator()(const ReadLog& read);
    Json operator()(const Stats& stats) const;

    /// Lets every load asked for so far answer.
    void finishLoads();

    AppParts parts_;
    Log log_;
    std::shared_ptr<DeferredPackage> package_;
    std::shared_ptr<RecordingAds> ads_;
    std::unique_ptr<runtime::Player> player_;
};

} // namespace puppet
