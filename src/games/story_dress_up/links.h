#pragma once

#include "runtime/class_registry.h"

#include <string>
#include <string_view>

namespace story_dress_up {

/// The campaign that every portal link of the game carries: the game, the host that its movie came from and the
/// place of the button, as they are, in the order the portal reads them.
std::string portalQuery(std::string_view place, std::string_view host);
/// The host that the game's movie was loaded from; empty, with a line on the debug output, for a movie of the app's
/// own package.
std::string movieHost(const runtime::DisplayObject& clip);
/// Opens the page in a new browser window; whether the browser took it changes nothing.
void openPortalPage(const runtime::DisplayObject& clip, const std::string& address);
/// Where the more-games button stands on a screen of the story, as the portal counts it.
std::string_view moreGamesPlace(int screen);

/// The more-games button of the screens, which names the screen it was pressed on.
class MoreGames_134 : public runtime::Clip {
public:
    void sitelink31(runtime::Event& event);

    /// The address that its last press opened.
    std::string url;

protected:
    void setUp() override;
};

/// The portal logos, the more-games and share buttons, the thumbnails of our other games and the preloader.
void registerLinkClasses(runtime::ClassRegistry::Scope& scope);

} // namespace story_dress_up
