#pragma once

#include <array>
#include <string>

namespace runtime {
class ClassRegistry;
class DisplayObject;
} // namespace runtime

namespace mall_dress_up {

/// The sites that the game's links lead to and the web-game advert service's identifiers: the build's settings.
/// Every site root ends in "/".
struct Portal {
    std::string tekumo;
    std::string dravik;
    std::string saffrel;
    std::string nimbrel;
    /// The numbers under which the partner sites list the games that the four thumbnails show: two on the
    /// loading screen, two on the end screen.
    std::array<std::string, 4> thumbnails;
    std::string advertGame;
    std::string advertPublisher;
};

/// The host that the game's movie was loaded from, looked up afresh at each use; empty for a movie of the app's
/// package.
std::string movieHost(const runtime::DisplayObject& anyClip);
/// A page with the query naming where the link stands, the game and the host.
std::string typeLink(const std::string& page, std::string_view place, const runtime::DisplayObject& anyClip);
/// A partner site's page of one game, named by its number.
std::string thumbnailLink(const std::string& root, const std::string& game, std::string_view place,
                          const runtime::DisplayObject& anyClip);
/// Opens a page in a new browser window; a page that cannot be opened is passed over.
void openPage(const runtime::DisplayObject& anyClip, const std::string& address);

/// The link clips, the button panel, the loading screen and the house advert.
void registerPortalClasses(runtime::ClassRegistry& classes, const Portal& portal);

} // namespace mall_dress_up
