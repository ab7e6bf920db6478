#pragma once

#include "game_engine/info/game_info.h"
#include "game_engine/main/base_singleton.h"

#include "runtime/services/http.h"

#include <memory>
#include <optional>
#include <string>

namespace game_engine {

/// The framework's one door to the browser: opens pages in a new window, builds the link to the game's portal with
/// its campaign query, and reads addresses. One for each running game, from `singleton`.
class Network : public BaseSingleton {
public:
    /// Between the content kind and the zone in the campaign.
    static inline std::string ZONE_DELIM = "|";
    /// Offered to games for suffixes of their own.
    static inline std::string ZONE_SUFFIX_DELIM = "_";

    /// Only the getter builds it; anything else is fatal error 2.
    explicit Network(runtime::Movie& movie);

    static Network& singleton(runtime::Movie& movie) { return singletonOf<Network>(movie); }

    /// Opens the page in a new browser window, whatever window is named; false when there is nothing to open or
    /// the browser refused.
    bool gotoURL(const runtime::HttpRequest& request, const std::string& window = "_blank");
    bool gotoURL(const std::string& address, const std::string& window = "_blank");
    /// Opens the portal's site, with the suffix and, when tracked, the campaign naming the game, its host's domain,
    /// the content kind and the zone. Takes the registered settings at its first call that finds them.
    bool outgoing(const std::string& zone, const std::optional<std::string>& suffix = std::nullopt, bool track = true);

    /// The host of an address: the third "/"-field of one with "http" in it, else the first.
    static std::optional<std::string> getDomain(const std::optional<std::string>& address);
    /// The last two labels of the host.
    static std::optional<std::string> getShortDomain(const std::optional<std::string>& address);
    static bool isLocalURL(const std::string& address) { return address.find("file:///") != std::string::npos; }

private:
    std::shared_ptr<GameInfo> info_;
};

} // namespace game_engine
