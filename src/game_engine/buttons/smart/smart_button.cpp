/*
 * Joins a button to the screen unit around it in two steps. Set-up files the button's own click
 * step, and creation, when the button has its place in the tree, asks the nearest enclosing unit
 * for a handler and files that behind it. Callbacks run in filing order, so the button's own step
 * comes first at each click.
 */
#include "game_engine/buttons/smart/smart_button.h"

#include "game_engine/error/game_error.h"
#include "game_engine/log/logger.h"
#include "game_engine/main/class_names.h"
#include "game_engine/network.h"
#include "game_engine/units/unit.h"
#include "game_engine/util/lookups.h"

namespace game_engine {
namespace {

const bool named = nameClass<SmartButton, MovieButton>("game_engine.buttons.smart::SmartButton") &&
                   nameClass<LogoButton, SmartButton>("game_engine.buttons.smart::LogoButton") &&
                   nameClass<BackButton, SmartButton>("game_engine.buttons.smart::BackButton") &&
                   nameClass<NextButton, SmartButton>("game_engine.buttons.smart::NextButton") &&
                   nameClass<ReplayButton, SmartButton>("game_engine.buttons.smart::ReplayButton");

} // namespace

void SmartButton::setUp() {
    (void)named;
    MovieButton::setUp();
    click_function(Function(this, &SmartButton::clicked));
}

void SmartButton::clicked(Item& /*item*/, runtime::Event& /*event*/) {
    clickFunction();
}

void SmartButton::create() {
    MovieButton::create();
    // The search starts at the parent, so a button outside any unit, or with no parent, reports an
    // invalid location and gets no handler. Its own click step stays filed.
    Unit* unit = parent() != nullptr ? Util::getParentByType<Unit>(*parent()) : nullptr;
    if (unit == nullptr) {
        GameError::throwError(*movie(), ErrorInvalidLocation(*this));
        return;
    }
    // A unit may answer with no handler, and then nothing is added.
    click_function(unit->getHandler(*this));
}

void LogoButton::clickFunction() {
    // The click is logged only when the link reports failure; a button without a zone logs an
    // empty one.
    if (!Network::singleton(*movie()).outgoing(LOGO_ZONE))
        Logger::logClick(*movie(), _button_func->zone().value_or(""), Unit::LOGO_NAME);
}

void BackButton::setUp() {
    SmartButton::setUp();
    // Comes after the base set-up, which makes the behaviour object that holds this flag.
    one_time(true);
}

void NextButton::setUp() {
    SmartButton::setUp();
    one_time(true);
}

void ReplayButton::setUp() {
    SmartButton::setUp();
    one_time(true);
}

} // namespace game_engine
