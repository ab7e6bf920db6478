#pragma once

#include "game_engine/entity/entity.h"

#include "runtime/player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_engine::testing {

/// Writes down the debug output, the faults and the asks to end.
struct Console : runtime::Application {
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    std::vector<int> exits;
    void debug(std::string_view line) override { lines.emplace_back(line); }
    void fault(std::string_view what) override { faults.emplace_back(what); }
    void exit(int code) override { exits.push_back(code); }
};

/// Writes down the pages opened; refuses them when told to.
struct Pages : runtime::Browser {
    std::vector<std::string> opened;
    bool refuse = false;
    bool open(const std::string& address) override {
        if (refuse)
            return false;
        opened.push_back(address);
        return true;
    }
};

/// A network whose answers come when the test says so.
struct Wire : runtime::Http {
    std::vector<std::pair<runtime::HttpRequest, std::function<void(std::optional<std::string>)>>> sent;
    void send(const runtime::HttpRequest& request,
              const std::function<void(std::optional<std::string>)>& done) override {
        sent.emplace_back(request, done);
    }
};

/// A player on an 800 by 600 stage, with an app made all by code, and services that write down what they see.
class Stand {
public:
    explicit Stand(std::vector<runtime::ClipDefinition> clips = {}, runtime::ClassRegistry classes = {},
                   runtime::Services services = {})
        : player_(withRecorders(std::move(services)), std::move(classes), 7, {800, 600}) {
        auto library = std::make_shared<runtime::Library>();
        library->mainClass = "Main";
        library->clips = std::move(clips);
        player_.start(library);
    }
    ~Stand() { EXPECT_EQ(console->faults, std::vector<std::string>{}); }

    runtime::Player& player() { return player_; }
    runtime::Movie& movie() { return *player_.movie(); }
    runtime::Clip& main() { return *movie().main(); }
    /// Runs exactly that many more ticks.
    void ticks(int count) {
        const runtime::Duration target(static_cast<double>(player_.ticks() + count) * 1000.0 / runtime::ticksPerSecond);
        player_.advance(target - player_.now() + runtime::Duration(1e-6));
    }

    template <class T, class... Args>
    std::shared_ptr<T> made(Args&&... args) {
        return make<T>(movie(), std::forward<Args>(args)...);
    }
    /// Made and put on the stage, under the main object.
    template <class T, class... Args>
    T& placed(Args&&... args) {
        auto object = made<T>(std::forward<Args>(args)...);
        main().addChild(object);
        return *object;
    }

    /// A clip of a library class, made by the movie.
    template <class T = runtime::Clip>
    std::shared_ptr<T> clip(std::string_view className) {
        return std::dynamic_pointer_cast<T>(movie().make(className));
    }

    std::shared_ptr<Console> console = std::make_shared<Console>();
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();

private:
    runtime::Services withRecorders(runtime::Services services) {
        services.application = console;
        services.browser = pages;
        if (std::dynamic_pointer_cast<Wire>(services.http) == nullptr &&
            typeid(*services.http) == typeid(runtime::Http))
            services.http = wire;
        return services;
    }

    runtime::Player player_;
};

} // namespace game_engine::testing
