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
    story_dress_up::registerClasses(classes);
    mall_dress_up::registerClasses(classes, {.tekumo = std::string(settings::portalAddress),
                                             .dravik = std::string(settings::portalAddress),
                                             .saffrel = std::string(settings::portalAddress),
                                             .nimbrel = std::string(settings::portalAddress)});
    return classes;
}

} // namespace app
