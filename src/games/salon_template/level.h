#pragma once

#include "salon_template/shell.h"

#include <vector>

namespace salon {

/// One test of a pointer handler and what it does when the test holds.
using Rule = std::function<void(const runtime::Event&)>;

/// A level screen of a salon: its steps, and its stage handlers (press, release, move, click), each a fixed list of
/// independent rules tried in order, all of them, on every event. The handlers that have rules are added by the
/// screen's setup and removed by the action that leaves the level.
class Level {
public:
    Level(Shell& shell, std::string screen);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    virtual ~Level() = default;

    const std::string& screen() const { return screen_; }
    /// The level's part of its screen's setup. It ends by listening and scheduling the first step.
    virtual void enter() = 0;

    /// The stage handlers.
    void downfun(runtime::Event& event) { run(press_, event); }
    void upfun(runtime::Event& event) { run(release_, event); }
    void moveFun(runtime::Event& event) { run(move_, event); }
    void clickFun(runtime::Event& event) { run(click_, event); }

protected:
    void step(std::string name, std::function<void()> body) {
        shell_.addStep(std::move(name), screen_, std::move(body));
    }
    void after(Duration delay, std::string_view next) { shell_.after(delay, next); }
    template <class T = runtime::Clip>
    T& part(std::string_view path) {
        return shell_.part<T>(path);
    }
    void play(const Effect& effect) { shell_.board().play(effect); }

    void onPress(Rule rule) { press_.push_back(std::move(rule)); }
    void onRelease(Rule rule) { release_.push_back(std::move(rule)); }
    void onMove(Rule rule) { move_.push_back(std::move(rule)); }
    /// A press and a release on the same object.
    void onClick(Rule rule) { click_.push_back(std::move(rule)); }

    void listen();
    /// Removes the stage handlers and goes to the screen.
    void leave(std::string_view screen);

    Shell& shell_;

private:
    /// The stage events that the level listens to: those that it has rules for.
    std::vector<std::pair<runtime::EventType, void (Level::*)(runtime::Event&)>> handlers() const;
    /// Tries the rules while this visit of the level's screen lasts: a rule that leaves it ends the event there.
    void run(const std::vector<Rule>& rules, const runtime::Event& event);

    std::string screen_;
    std::vector<Rule> press_;
    std::vector<Rule> release_;
    std::vector<Rule> move_;
    std::vector<Rule> click_;
};

} // namespace salon
