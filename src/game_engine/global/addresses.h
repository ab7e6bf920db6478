#pragma once

#include <array>
#include <optional>
#include <string>

namespace game_engine {

/// A portal that games link to: its site (ending with "/"), its social page and its video channel.
struct PortalAddresses {
    std::string site;
    std::string social;
    std::optional<std::string> videos;
};

/// The addresses that the framework reaches out to. They belong to whoever publishes the game, which hands in its
/// own; these defaults reach nothing.
struct Addresses {
    /// In the order of the portal keys: kest, ambrolo, zorvu. The third has no video channel.
    std::array<PortalAddresses, 3> portals{{
        {"https://kest.example/", "https://social.example/kest", "https://videos.example/kest"},
        {"https://ambrolo.example/", "https://social.example/ambrolo", "https://videos.example/ambrolo"},
        {"https://zorvu.example/", "https://social.example/zorvu", std::nullopt},
    }};
    std::string studio = "https://studio.example/";
    /// The root of the click log's endpoint, over plain HTTP.
    std::string logEndpoint = "http://log.example/";
};

} // namespace game_engine
