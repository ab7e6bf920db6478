#include "app/classes.h"

#include "app/settings.h"

#include "launcher/launcher.h"

namespace app {

runtime::ClassRegistry appClasses(std::shared_ptr<runtime::AdService> ads) {
    runtime::ClassRegistry classes;
    launcher::registerLauncher(classes, std::move(ads),
                               {.ads = {.banner = std::string(settings::bannerUnit),
                                        .interstitial = std::string(settings::interstitialUnit)}});
    return classes;
}

} // namespace app
