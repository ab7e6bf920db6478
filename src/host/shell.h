#pragma once

#include "runtime/class_registry.h"
#include "runtime/geometry.h"
#include "runtime/services/ad_service.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace host {

/// The app on a desktop: one window, the frame loop on the real clock, the device's services and the player.
class Shell {
public:
    struct Setup {
        /// The window's size, or the default shrunk to the screen.
        std::optional<runtime::Size> size;
        bool fullscreen = false;
        std::filesystem::path package;
        /// The movie that starts the app, and whose main class is the app's main object.
        std::string firstMovie;
        /// The app's clip classes, bound to the ad service that the shell makes.
        std::function<runtime::ClassRegistry(std::shared_ptr<runtime::AdService>)> classes;
        /// When the process started, for the figures that `LARKSPIRE_FIGURES` asks for.
        std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    };

    /// Needs Qt's application. Shows the window at once.
    explicit Shell(Setup setup);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// Loads the first movie and runs it from Qt's event loop; a movie that cannot be loaded ends the app.
    void start();

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

} // namespace host
