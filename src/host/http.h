#pragma once

#include "runtime/services/http.h"

#include <functional>
#include <memory>

namespace host {

/// Requests through Qt's network access. Each answer is handed to `post`, which brings it to the games' thread
/// when they run; the request itself never holds a frame.
class QtHttp : public runtime::Http {
public:
    using Post = std::function<void(std::function<void()>)>;

    /// Without a `post`, answers run as soon as Qt's event loop has them.
    explicit QtHttp(Post post = {});
    ~QtHttp() override;
    QtHttp(const QtHttp&) = delete;
    QtHttp& operator=(const QtHttp&) = delete;

    void send(const runtime::HttpRequest& request,
              const std::function<void(std::optional<std::string>)>& done) override;

private:
    struct Access;
    std::unique_ptr<Access> access_;
    Post post_;
};

} // namespace host
