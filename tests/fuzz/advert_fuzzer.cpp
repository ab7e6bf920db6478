// The portal's reply to the house advert's question, as anyone on the way might have written it. Whatever the
// reply, the picture's address must stay on the portal's own site as the network layer reads it.

#include "mall_dress_up/advert.h"

#include <QUrl>

#include <cstdlib>

namespace {

const QString portal = QStringLiteral("https://portal.example/");

/// The address as the network layer reads it: the portal's scheme, host and port, no user, a path below the
/// site's root however its dots are read, and no query or fragment.
bool staysOnThePortal(const std::string& path) {
    const QUrl address(portal + QString::fromStdString(path));
    const QUrl resolved = QUrl(portal).resolved(address);
    return address.isValid() && resolved.scheme() == QStringLiteral("https") &&
           resolved.host() == QStringLiteral("portal.example") && resolved.port() == -1 &&
           resolved.userInfo().isEmpty() && !resolved.hasQuery() && !resolved.hasFragment() &&
           resolved.path().startsWith(QStringLiteral("/"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> path = mall_dress_up::advertPicture(reply);
    if (!path)
        return 0;
    // A yes is short, says yes in its second field, and names a picture that it holds.
    if (reply.size() > mall_dress_up::AdsScreen::largestReply || reply.find("yes") == std::string_view::npos ||
        reply.find(*path) == std::string_view::npos || !staysOnThePortal(*path))
        std::abort();
    return 0;
}
