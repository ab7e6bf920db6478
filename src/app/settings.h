#pragma once

// Every address and identifier that belongs to whoever publishes the app, in one place. The defaults reach
// nothing: replace them for a release.

#include <string_view>

namespace app::settings {

/// Ad units: the service's prefix for app units, the publisher's account, "/", the unit's number.
inline constexpr std::string_view bannerUnit = "house-app-0000000000000000/1000000001";
inline constexpr std::string_view interstitialUnit = "house-app-0000000000000000/1000000002";

/// Where the games' portal links lead.
inline constexpr std::string_view portalAddress = "https://portal.example/";

} // namespace app::settings
