#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace game_engine::testing {

/// A web server on loopback, in a thread of its own, that answers "ok" to each request and keeps what it got.
class LoopbackServer {
public:
    LoopbackServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays zero, so the system picks a free one, and getsockname below reads back
        // which.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 1);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, in the body, when the socket, the port and all members that serve uses are
        // ready.
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown makes a blocked accept fail, which ends the loop in serve. Closing alone need
    // not wake it, and the join would then wait on.
    ~LoopbackServer() {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    // The thread holds this object's address, so the object must stay where it is.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    struct Request {
        std::string line;
        /// The form's fields, decoded.
        std::map<std::string, std::string> form;
    };

    std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::size_t answered() const { return answered_; }
    /// Those answered so far; read only what `answered` counts.
    const Request& request(std::size_t index) const { return requests_.at(index); }
    const std::string& requestLine() const { return request(0).line; }
    const std::map<std::string, std::string>& form() const { return request(0).form; }

private:
    void serve() {
        requests_.reserve(64);
        while (answerOne()) {
        }
    }

    bool answerOne() {
        const int client = ::accept(socket_, nullptr, nullptr);
        // Stopping at the reserved capacity means that push_back never reallocates, so references
        // handed out by request stay valid.
        if (client < 0 || requests_.size() == requests_.capacity())
            return false;
        std::string request;
        char buffer[4096];
        while (!complete(request)) {
            const auto got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        requests_.push_back(
            {request.substr(0, request.find("\r\n")), readForm(request.substr(request.find("\r\n\r\n") + 4))});
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(client, answer.data(), answer.size(), 0);
        ::close(client);
        // Counted only after the request is stored, so whoever sees the new count can read the
        // entry.
        ++answered_;
        return true;
    }

    static bool complete(const std::string& request) {
        const auto end = request.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        const auto header = request.find("Content-Length: ");
        const std::size_t length = header == std::string::npos ? 0 : std::stoul(request.substr(header + 16));
        // With the blank line at offset 60 and a Content-Length of 10, the request is whole at 60
        // + 4 + 10 = 74 bytes. Without the header the body counts as empty.
        return request.size() >= end + 4 + length;
    }

    static std::map<std::string, std::string> readForm(const std::string& body) {
        std::map<std::string, std::string> form;
        for (std::size_t from = 0; from < body.size();) {
            auto to = body.find('&', from);
            to = to == std::string::npos ? body.size() : to;
            const std::string pair = body.substr(from, to - from);
            const auto equals = pair.find('=');
            // Decoded only after the split, so an escaped "&" or "=" stays part of its value. A
            // repeated name keeps its last value.
            form[decoded(pair.substr(0, equals))] = decoded(pair.substr(equals + 1));
            from = to + 1;
        }
        return form;
    }

    static std::string decoded(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+')
                out += ' ';
            else if (text[i] == '%' && i + 2 < text.size()) {
                // "a%26b+c" becomes "a&b c"; the two digits are skipped here and the percent sign
                // by the loop.
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else
                out += text[i];
        }
        return out;
    }

    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<std::size_t> answered_ = 0;
    /// Reserved ahead, so that what the test reads never moves while the server adds to it.
    std::vector<Request> requests_;
};

} // namespace game_engine::testing
