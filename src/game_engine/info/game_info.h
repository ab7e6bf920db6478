#pragma once

#include "game_engine/global/addresses.h"

#include "runtime/movie.h"

#include <functional>
#include <optional>
#include <string>

namespace game_engine {

/// The game's settings, given once each at its start: the first accepted value holds for the whole run, and later
/// ones are ignored without a word. Each setting is announced as a message as it is stored. A getter and its setter
/// share the setting's name.
class GameInfo {
public:
    static constexpr const char* CONTENT_SIMPLE = "CONTENT_SIMPLE";
    static constexpr const char* CONTENT_COBRAND = "CONTENT_COBRAND";
    static constexpr const char* PORTAL_KEST = "PORTAL_KEST";
    static constexpr const char* PORTAL_AMBROLO = "PORTAL_AMBROLO";
    static constexpr const char* PORTAL_ZORVU = "PORTAL_ZORVU";

    using InvalidParam = std::function<void(const std::string& parameter)>;

    explicit GameInfo(runtime::Movie& movie, Addresses addresses = {});
    virtual ~GameInfo() = default;

    /// Called with "game_name", "portal" or "game_content" when that setting is given a value it cannot take.
    void invalid_param_func(InvalidParam handler);

    const std::optional<std::string>& game_name() const { return game_name_; }
    /// Lower-cased. An empty name counts as given, after a call of the handler.
    void game_name(const std::optional<std::string>& name);
    const std::optional<std::string>& game_portal() const { return game_portal_; }
    void game_portal(const std::string& portal);
    const std::optional<std::string>& game_portal_url() const { return game_portal_url_; }
    const std::optional<std::string>& facebook_url() const { return facebook_url_; }
    const std::optional<std::string>& youtube_url() const { return youtube_url_; }
    /// "simple" or "cobrand".
    const std::optional<std::string>& game_content() const { return game_content_; }
    void game_content(const std::string& content);
    const std::string& tessaly_url() const { return tessaly_url_; }
    const std::optional<std::string>& host_url() const { return host_url_; }
    void host_url(const std::optional<std::string>& address);
    bool tracking() const { return tracking_; }
    void tracking(bool on);
    const std::optional<std::string>& save_name() const { return save_name_; }
    /// Only after the game name, which an empty name stands for; before it, a fatal error.
    void save_name(const std::optional<std::string>& name);
    runtime::DisplayObject* stage() const { return stage_; }
    /// Only the stage itself is taken.
    void stage(runtime::DisplayObject* stage);

private:
    struct PortalRow {
        const char* portal;
        const char* key;
    };
    static constexpr std::array<PortalRow, 3> PortalTable{{
        {PORTAL_KEST, "kest"},
        {PORTAL_AMBROLO, "ambrolo"},
        {PORTAL_ZORVU, "zorvu"},
    }};

    void invalid(const std::string& parameter) const;
    template <class Value>
    void announce(const char* label, const Value& value) const;

    runtime::Movie* movie_;
    Addresses addresses_;
    InvalidParam invalid_param_func_;
    std::optional<std::string> game_name_;
    std::optional<std::string> game_portal_;
    std::optional<std::string> game_portal_url_;
    std::optional<std::string> facebook_url_;
    std::optional<std::string> youtube_url_;
    std::optional<std::string> game_content_;
    std::string tessaly_url_;
    std::optional<std::string> host_url_;
    bool tracking_ = false;
    bool trackingGiven_ = false;
    std::optional<std::string> save_name_;
    runtime::DisplayObject* stage_ = nullptr;
};

/// The kind of platform that the game runs on: the first value given holds, whatever it is.
class PlatformInfo {
public:
    static constexpr const char* PLATFORM_WEB = "web";
    static constexpr const char* PLATFORM_MOBILE = "mobile";

    const std::optional<std::string>& platform() const { return platform_; }
    void platform(std::string platform) {
        if (!platform_)
            platform_ = std::move(platform);
    }
    bool isWeb() const { return platform_ == PLATFORM_WEB; }
    bool isMobile() const { return platform_ == PLATFORM_MOBILE; }

private:
    std::optional<std::string> platform_;
};

} // namespace game_engine
