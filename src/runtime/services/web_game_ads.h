#pragma once

#include <functional>
#include <string>

namespace runtime {

/// The advert service of web games: started by a game with its own and its publisher's identifiers, asked for
/// banners by key, and telling when a banner starts and closes, or that it could not load. In this silent form it
/// shows nothing and tells nothing.
class WebGameAds {
public:
    struct Hooks {
        std::function<void()> bannerStarted;
        std::function<void()> bannerClosed;
        std::function<void()> notLoaded;
    };

    virtual ~WebGameAds() = default;

    /// The hooks run on the games' thread, between frames, until the next start.
    virtual void start(const std::string& /*game*/, const std::string& /*publisher*/, const Hooks& /*hooks*/) {}
    /// Whether it writes what it does to the debug output.
    virtual void setDebug(bool /*on*/) {}
    virtual void showBanner(const std::string& /*key*/) {}
};

} // namespace runtime
