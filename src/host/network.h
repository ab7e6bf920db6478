#pragma once

#include "runtime/services/http.h"
#include "runtime/services/web_pictures.h"

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace host {

/// Requests over the network through Qt, answered on Qt's event loop, which is the games' thread. A request that
/// stalls longer than the timeout between two pieces of its answer, or whose answer grows past the limit, fails.
struct NetworkLimits {
    std::chrono::milliseconds stall{8000};
    std::size_t largestText = 64 * 1024;
};

/// Brings an answer to the games when they run; without one, answers run as soon as Qt's event loop has them.
using Post = std::function<void(std::function<void()>)>;

/// Requests never hold a frame: each answer comes back later, through `post`.
class QtHttp : public runtime::Http {
public:
    explicit QtHttp(NetworkLimits limits = {}, Post post = {});
    ~QtHttp() override;
    QtHttp(const QtHttp&) = delete;
    QtHttp& operator=(const QtHttp&) = delete;
    void send(const runtime::HttpRequest& request,
              const std::function<void(std::optional<std::string>)>& done) override;

private:
    NetworkLimits limits_;
    Post post_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

/// Pictures from the web: the bytes that come are read only by Qt's picture readers, and only up to a picture of
/// `largestSide` pixels a side.
class QtWebPictures : public runtime::WebPictures {
public:
    static constexpr int largestSide = 2048;

    explicit QtWebPictures(NetworkLimits limits = {}, Post post = {});
    ~QtWebPictures() override;
    QtWebPictures(const QtWebPictures&) = delete;
    QtWebPictures& operator=(const QtWebPictures&) = delete;
    void fetch(const std::string& address, std::size_t largest,
               const std::function<void(runtime::PicturePtr)>& done) override;

private:
    NetworkLimits limits_;
    Post post_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace host
