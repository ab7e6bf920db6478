#include "host/browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace host {

bool DesktopBrowser::open(const std::string& address) {
    // Addresses are written by hand in the games, with bare "|" and spaces: take them as a person would type them.
    const QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
    return url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url);
}

} // namespace host
