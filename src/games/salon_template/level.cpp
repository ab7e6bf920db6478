/*
 * Keeps a level's rule lists connected to the stage while its screen is shown. Listening adds a
 * handler for each kind of event that has rules, leaving removes the same set, and both take it
 * from one function so that they agree.
 */
#include "salon_template/level.h"

namespace salon {

using runtime::EventType;
using runtime::Handler;

Level::Level(Shell& shell, std::string screen) : shell_(shell), screen_(std::move(screen)) {}

namespace {

using Kind = void (Level::*)(runtime::Event&);

} // namespace

// A kind without rules is left out, so rules must be in place before `listen`; a kind whose first
// rule comes later is not heard until the next one.
std::vector<std::pair<EventType, Kind>> Level::handlers() const {
    std::vector<std::pair<EventType, Kind>> used;
    const std::pair<const std::vector<Rule>*, std::pair<EventType, Kind>> kinds[] = {
        {&press_, {EventType::pointerDown, &Level::downfun}},
        {&release_, {EventType::pointerUp, &Level::upfun}},
        {&move_, {EventType::pointerMove, &Level::moveFun}},
        {&click_, {EventType::click, &Level::clickFun}},
    };
    for (const auto& [rules, handler] : kinds)
        if (!rules->empty())
            used.push_back(handler);
    return used;
}

void Level::listen() {
    for (const auto& [type, handler] : handlers())
        shell_.movie().onStage(type, Handler(this, handler));
}

void Level::leave(std::string_view screen) {
    for (const auto& [type, handler] : handlers())
        shell_.movie().offStage(type, Handler(this, handler));
    shell_.go(screen);
}

void Level::run(const std::vector<Rule>& rules, const runtime::Event& event) {
    // The event may reach the stage after a button of its own left the screen, or a rule may leave it.
    const std::uint64_t visit = shell_.visit();
    for (const Rule& rule : rules) {
        // The label alone would miss a rule that leaves and re-enters this screen within one
        // event; the visit number differs then.
        if (shell_.label() != screen_ || shell_.visit() != visit)
            return;
        rule(event);
    }
}

} // namespace salon
