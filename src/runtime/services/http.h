#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runtime {

struct HttpRequest {
    /// "GET" or "POST".
    std::string method = "GET";
    std::string address;
    /// For a post: the form, already encoded as name=value pairs joined by "&".
    std::string body;

    /// A post of the fields as a form, each name and value percent-encoded.
    static HttpRequest form(std::string address, const std::vector<std::pair<std::string, std::string>>& fields) {
        HttpRequest post{.method = "POST", .address = std::move(address)};
        for (const auto& [name, value] : fields)
            post.body += (post.body.empty() ? "" : "&") + encoded(name) + "=" + encoded(value);
        return post;
    }

    /// Letters, digits and "-_.~" as they are, a blank as "+", every other byte as "%" and two hex digits.
    static std::string encoded(const std::string& text) {
        std::string out;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                c == '-' || c == '_' || c == '.' || c == '~')
                out += c;
            else if (c == ' ')
                out += '+';
            else {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", byte);
                out += hex;
            }
        }
        return out;
    }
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
