#include "salon_template/level.h"

namespace salon {

using runtime::EventType;
using runtime::Handler;

Level::Level(Shell& shell, std::string screen) : shell_(shell), screen_(std::move(screen)) {}

void Level::listen() {
    runtime::Movie& movie = shell_.movie();
    movie.onStage(EventType::pointerDown, Handler(this, &Level::downfun));
    movie.onStage(EventType::pointerUp, Handler(this, &Level::upfun));
    movie.onStage(EventType::pointerMove, Handler(this, &Level::moveFun));
}

void Level::leave(std::string_view screen) {
    runtime::Movie& movie = shell_.movie();
    movie.offStage(EventType::pointerDown, Handler(this, &Level::downfun));
    movie.offStage(EventType::pointerUp, Handler(this, &Level::upfun));
    movie.offStage(EventType::pointerMove, Handler(this, &Level::moveFun));
    shell_.go(screen);
}

void Level::run(const std::vector<Rule>& rules, const runtime::Event& event) {
    for (const Rule& rule : rules)
        rule(event);
}

} // namespace salon
