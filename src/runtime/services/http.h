#pragma once

#include <functional>
#include <optional>
#include <string>

namespace runtime {

struct HttpRequest {
    /// "GET" or "POST".
    std::string method = "GET";
    std::string address;
    /// For a post: the form, already encoded as name=value pairs joined by "&".
    std::string body;
};

/// Text over the network. In this silent form no request ever goes out, and none is answered.
class Http {
public:
    virtual ~Http() = default;

    /// Answers at most once, after the call has returned, with the response's text, or nothing when it failed.
    virtual void send(const HttpRequest& /*request*/, const std::function<void(std::optional<std::string>)>& /*done*/) {
    }
};

} // namespace runtime
