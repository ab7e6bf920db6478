/*
 * Sends each request through Qt's manager and turns the reply into an optional string, which
 * reaches `done` through `post_`. The reply's `finished` signal drives this, so `send` does not
 * wait for the answer.
 */
#include "host/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace host {

struct QtHttp::Access {
    QNetworkAccessManager manager;
};

QtHttp::QtHttp(Post post) : access_(std::make_unique<Access>()), post_(std::move(post)) {
    // With a default that runs the answer directly, the handler needs no test for an empty
    // `post_`.
    if (!post_)
        post_ = [](const std::function<void()>& answer) { answer(); };
}

QtHttp::~QtHttp() = default;

void QtHttp::send(const runtime::HttpRequest& request, const std::function<void(std::optional<std::string>)>& done) {
    QNetworkRequest asked(QUrl(QString::fromStdString(request.address)));
    QNetworkReply* reply = nullptr;
    if (request.method == "POST") {
        asked.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply = access_->manager.post(asked, QByteArray::fromStdString(request.body));
    } else
        reply = access_->manager.get(asked);
    // The reply belongs to the manager until it has finished; then it is let go.
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, done] {
        // Stays without a value on an error; a successful reply with no content gives an empty
        // string.
        std::optional<std::string> answer;
        if (reply->error() == QNetworkReply::NoError)
            answer = reply->readAll().toStdString();
        // Not deleted at once, since this runs inside the reply's own signal.
        reply->deleteLater();
        post_([done, answer = std::move(answer)] { done(answer); });
    });
}

} // namespace host
