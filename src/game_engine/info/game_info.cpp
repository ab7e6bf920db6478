/*
 * Takes the game's settings through setters that each guard their own slot, and passes stored
 * values on as messages. A refused value leaves its slot open, so a later call can still fill it.
 * Choosing a portal also fills the addresses that go with it, and the save name depends on the
 * game name, which has to be set first.
 */
#include "game_engine/info/game_info.h"

#include "game_engine/error/errors/errors.h"
#include "game_engine/error/game_error.h"
#include "game_engine/main/text_tools.h"
#include "game_engine/warnings/messenger.h"

#include "runtime/display/stage.h"

#include <algorithm>

namespace game_engine {
namespace {

const bool named = nameClass<GameInfo, Object>("game_engine.info::GameInfo") &&
                   nameClass<PlatformInfo, Object>("game_engine.info::PlatformInfo");

} // namespace

// The studio address is read from the member because the parameter has been moved from by then.
// This needs addresses_ to stay declared before tessaly_url_.
GameInfo::GameInfo(runtime::Movie& movie, Addresses addresses)
    : movie_(&movie), addresses_(std::move(addresses)), tessaly_url_(addresses_.studio) {
    (void)named;
}

void GameInfo::invalid(const std::string& parameter) const {
    // Without a handler an invalid value is only not taken; the game sets the handler first.
    if (invalid_param_func_)
        invalid_param_func_(parameter);
}

template <class Value>
void GameInfo::announce(const char* label, const Value& value) const {
    Messenger::show(*movie_, label, value);
}

void GameInfo::invalid_param_func(InvalidParam handler) {
    if (!invalid_param_func_)
        invalid_param_func_ = std::move(handler);
}

void GameInfo::game_name(const std::optional<std::string>& name) {
    if (game_name_)
        return;
    // No name and an empty name both reach the handler, but only the empty one goes on to be
    // stored. After no name the setting is still open.
    if (!name || name->empty())
        invalid("game_name");
    if (!name)
        return;
    game_name_ = lowerCase(*name);
    announce("Game Name:", *game_name_);
}

void GameInfo::game_portal(const std::string& portal) {
    if (game_portal_)
        return;
    const auto row = std::ranges::find_if(PortalTable, [&](const PortalRow& each) { return portal == each.portal; });
    if (row == PortalTable.end()) {
        invalid("portal");
        announce("Portal:", "");
        return;
    }
    // The row number picks the addresses, so PortalTable and Addresses::portals must keep the same
    // order: PORTAL_AMBROLO is row 1 and takes portals[1].
    const PortalAddresses& addresses = addresses_.portals.at(static_cast<std::size_t>(row - PortalTable.begin()));
    game_portal_ = portal;
    game_portal_url_ = addresses.site;
    facebook_url_ = addresses.social;
    youtube_url_ = addresses.videos;
    announce("Portal:", row->key);
}

void GameInfo::game_content(const std::string& content) {
    if (game_content_)
        return;
    if (content == CONTENT_COBRAND)
        game_content_ = "cobrand";
    else if (content == CONTENT_SIMPLE)
        game_content_ = "simple";
    else
        invalid("game_content");
    // An invalid kind is announced as still empty.
    announce("Game Content:", game_content_.value_or(""));
}

void GameInfo::host_url(const std::optional<std::string>& address) {
    if (host_url_ || !address || address->empty())
        return;
    host_url_ = *address;
    announce("Host URL:", *host_url_);
}

void GameInfo::tracking(bool on) {
    if (trackingGiven_)
        return;
    // A flag of its own is needed because tracking_ starts as false, which would look the same as
    // a given false.
    trackingGiven_ = true;
    tracking_ = on;
    announce("Tracking enabled:", on);
}

void GameInfo::save_name(const std::optional<std::string>& name) {
    // Checked before anything else, since the fallback below reads *game_name_, which must hold a
    // value.
    if (!game_name_) {
        GameError::throwError(*movie_, ErrorParamDependency(Described::of(*this), "game_name", "save_name"));
        return;
    }
    if (save_name_)
        return;
    // The fallback is the lower-cased game name: after "Space Run", an empty save name gives
    // "space run". A name given here keeps its case.
    save_name_ = name && !name->empty() ? *name : *game_name_;
    announce("Save Name:", *save_name_);
}

void GameInfo::stage(runtime::DisplayObject* stage) {
    // The cast also turns down null, so a null call does not use up the setting.
    if (stage_ == nullptr && dynamic_cast<runtime::Stage*>(stage) != nullptr)
        stage_ = stage;
}

} // namespace game_engine
