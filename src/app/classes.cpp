/*
 * Fills one registry by passing it to the launcher and to the four game modules in turn, then
 * returns it by value. The ad service is moved into the launcher's registration, so it can't be
 * handed to a game further down. Two of the games take no settings; the other two get theirs
 * copied into strings.
 */
#include "app/classes.h"

#include "app/settings.h"

#include "launcher/launcher.h"
#include "mall_dress_up/classes.h"
#include "one_child_salon/classes.h"
#include "story_dress_up/classes.h"
#include "two_child_salon/classes.h"

namespace app {

runtime::ClassRegistry appClasses(std::shared_ptr<runtime::AdService> ads) {
    runtime::ClassRegistry classes;
    launcher::registerLauncher(classes, std::move(ads),
                               {.ads = {.banner = std::string(settings::bannerUnit),
                                        .interstitial = std::string(settings::interstitialUnit)}});
    two_child_salon::registerClasses(classes);
    one_child_salon::registerClasses(classes);
    const std::string portal(settings::portalAddress);
    // Cuts every trailing slash: in the present address the last other character is at index 21,
    // so 22 characters stay. Without such a character the search gives npos, which wraps to 0 and
    // leaves an empty root. The mall below gets the address uncut.
    story_dress_up::registerClasses(classes, {.siteRoot = portal.substr(0, portal.find_last_not_of('/') + 1),
                                              .socialPage = std::string(settings::socialPage),
                                              .analyticsProperty = std::string(settings::analyticsProperty)});
    mall_dress_up::registerClasses(
        classes, {.tekumo = portal,
                  .dravik = portal,
                  .saffrel = portal,
                  .nimbrel = portal,
                  .thumbnails = {std::string(settings::mallThumbnails[0]), std::string(settings::mallThumbnails[1]),
                                 std::string(settings::mallThumbnails[2]), std::string(settings::mallThumbnails[3])},
                  .advertGame = std::string(settings::advertGame),
                  .advertPublisher = std::string(settings::advertPublisher)});
    return classes;
}

} // namespace app
