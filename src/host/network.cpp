/*
 * Runs text requests and picture fetches through one function, `request`, which sets the timeout,
 * the redirect rule and the size limit. Success, failure and abort all end in its `finished`
 * handler, which passes on the body or nothing. The two classes then convert the body, to a string
 * or, through `decode`, to a picture.
 */
#include "host/network.h"

#include "render/qt_bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace host {
namespace {

/// Starts the request and calls `done` once, with the whole answer, or nothing when it failed or grew too large.
void request(QNetworkAccessManager& manager, const runtime::HttpRequest& asked, const NetworkLimits& limits,
             std::size_t largest, const Post& post, std::function<void(std::optional<QByteArray>)> done) {
    QNetworkRequest request{QUrl(QString::fromStdString(asked.address))};
    request.setTransferTimeout(static_cast<int>(limits.stall.count()));
    // Follows redirects, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = nullptr;
    if (asked.method == "POST") {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply = manager.post(request, QByteArray::fromStdString(asked.body));
    } else {
        reply = manager.get(request);
    }
    // Stops an oversized download early. The abort itself raises `finished` with an error, so
    // `done` still gets its call.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, largest](qint64 received, qint64) {
        if (static_cast<std::size_t>(received) > largest)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, largest, post, done = std::move(done)] {
        reply->deleteLater();
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray{};
        std::optional<QByteArray> answer;
        // The limit itself is allowed: with 65536, a body of 65536 bytes passes and one of 65537
        // gives nothing.
        if (reply->error() == QNetworkReply::NoError && static_cast<std::size_t>(body.size()) <= largest)
            answer = body;
        if (post)
            post([done, answer = std::move(answer)] { done(answer); });
        else
            done(answer);
    });
}

runtime::PicturePtr decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before the pixels are decoded, so that a small file declaring huge sides is turned
    // away first. A side of 2048 passes and 2049 does not; a picture whose size the reader cannot
    // tell is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > QtWebPictures::largestSide || size.height() > QtWebPictures::largestSide)
        return nullptr;
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<const runtime::Picture>(runtime::Picture::of(render::bitmapOf(image)));
}

} // namespace

QtHttp::QtHttp(NetworkLimits limits, Post post)
    : limits_(limits), post_(std::move(post)), manager_(std::make_unique<QNetworkAccessManager>()) {}

QtHttp::~QtHttp() = default;

QtWebPictures::QtWebPictures(NetworkLimits limits, Post post)
    : limits_(limits), post_(std::move(post)), manager_(std::make_unique<QNetworkAccessManager>()) {}

QtWebPictures::~QtWebPictures() = default;

void QtHttp::send(const runtime::HttpRequest& asked, const std::function<void(std::optional<std::string>)>& done) {
    request(*manager_, asked, limits_, limits_.largestText, post_,
            [done](std::optional<QByteArray> body) { done(body ? std::optional(body->toStdString()) : std::nullopt); });
}

void QtWebPictures::fetch(const std::string& address, std::size_t largest,
                          const std::function<void(runtime::PicturePtr)>& done) {
    // The caller's `largest` holds here, not `largestText`. Decoding is part of the answer, so it
    // waits for `post_`; null stands for a failed request and an unreadable picture alike.
    request(*manager_, {.address = address}, limits_, largest, post_,
            [done](std::optional<QByteArray> body) { done(body ? decode(*body) : nullptr); });
}

} // namespace host
