/*
 * Enters the mall game's clip classes in the registry under the movie's name, then hands over to
 * registerPortalClasses, which adds the link clips to the same scope.
 */
#include "mall_dress_up/classes.h"

#include "mall_dress_up/mall.h"
#include "mall_dress_up/music_button.h"
#include "mall_dress_up/portal.h"
#include "mall_dress_up/screens.h"
#include "mall_dress_up/timeline.h"

namespace mall_dress_up {

void registerClasses(runtime::ClassRegistry& classes, const Portal& portal) {
    auto& scope = classes.movie("MallGameTimeline");
    // The factories hold copies of the portal, because the default argument is a temporary that
    // ends with this call.
    scope.add("MallGameTimeline", [portal] { return std::make_shared<MallGameTimeline>(portal); });
    scope.add("Titlescreen", [portal] { return std::make_shared<Titlescreen>(portal); });
    scope.add<SelectChar>("SelectChar");
    scope.add<MagSelect>("MagSelect");
    scope.add<Prize>("Prize");
    scope.add<MallDressup>("MallDressup");
    scope.add<MallDressup2>("MallDressup2");
    scope.add<StarMc>("StarMc");
    scope.add<StarMc2>("StarMc2");
    scope.add<playPauseButton_139>("playPauseButton_139");
    registerPortalClasses(classes, portal);
}

} // namespace mall_dress_up
