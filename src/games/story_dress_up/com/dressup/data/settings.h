#pragma once

#include <string>
#include <string_view>

namespace story_dress_up {

/// What the story's links need to know of the world: the build's settings, and the game's own key.
struct Settings {
    /// The game's key: the campaign of every link, and the name under which the picture is offered.
    static constexpr std::string_view GAME_NAME = "Fernhollow";

    /// The portal's site: scheme and host, with no path and no "/" at the end.
    std::string siteRoot;
    /// The portal's page on a social network.
    std::string socialPage;
    /// The property under which the preloader's tracker counts its one event.
    std::string analyticsProperty;
};

} // namespace story_dress_up
