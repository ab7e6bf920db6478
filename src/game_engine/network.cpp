/*
 * Opens pages through the browser service and takes host names out of addresses. Both the address
 * form of gotoURL() and outgoing() end in the request form, so its result is the one they return.
 * outgoing() builds the portal link from the game's settings and uses getDomain() to name the host
 * in the campaign.
 */
#include "game_engine/network.h"

#include "game_engine/global/globals.h"
#include "game_engine/main/text_tools.h"
#include "game_engine/warnings/warning.h"

namespace game_engine {
namespace {

const bool named = nameClass<Network, Object>("Network");

} // namespace

Network::Network(runtime::Movie& movie) : BaseSingleton(movie) {
    (void)named;
    checkSingleton(*this);
}

bool Network::gotoURL(const runtime::HttpRequest& request, const std::string& /*window*/) {
    // An empty address is turned away before the browser or the debug output is touched.
    if (request.address.empty())
        return false;
    if (movie().services().browser->open(request.address))
        return true;
    movie().services().application->debug("nmpgp");
    return false;
}

bool Network::gotoURL(const std::string& address, const std::string& window) {
    return gotoURL(runtime::HttpRequest{.address = address}, window);
}

bool Network::outgoing(const std::string& zone, const std::optional<std::string>& suffix, bool track) {
    // Looked up again on each call until found, then kept, so settings registered later do not
    // replace it.
    if (!info_)
        info_ = Globals::of(movie()).getInfo();
    if (!info_) {
        Warning::show(movie(), "Network", "Outgoing link attempted while GameInfo is not set");
        return false;
    }
    // A setting that the game never gave reads as empty in the link.
    std::string link = info_->game_portal_url().value_or("") + suffix.value_or("");
    // Content "ad" and zone "Menu" end the link with "&utm_content=ad|menu" under the default
    // delimiter.
    if (track)
        link += "?utm_campaign=" + info_->game_name().value_or("") +
                "&utm_source=" + getDomain(info_->host_url()).value_or("") + "&utm_medium=game_referral" +
                "&utm_content=" + info_->game_content().value_or("") + ZONE_DELIM + lowerCase(zone);
    return gotoURL(link);
}

std::optional<std::string> Network::getDomain(const std::optional<std::string>& address) {
    if (!address)
        return std::nullopt;
    const auto parts = splitAt(*address, "/");
    const std::size_t field = address->find("http") != std::string::npos ? 2 : 0;
    return field < parts.size() ? std::optional(parts[field]) : std::nullopt;
}

std::optional<std::string> Network::getShortDomain(const std::optional<std::string>& address) {
    const auto domain = getDomain(address);
    if (!domain)
        return std::nullopt;
    // "a.b.c" gives "b.c". splitAt returns at least one field, so back() has an element even for
    // an empty host.
    const auto labels = splitAt(*domain, ".");
    // A host of one label stands for itself.
    return labels.size() < 2 ? labels.back() : labels[labels.size() - 2] + "." + labels.back();
}

} // namespace game_engine
