/*
 * Takes a screen from its creation to the event that reports it done. setUp() wires clicks by
 * button name and listens on the parent for the transition event, whose done phase leads to the
 * buttons being switched on. goNext() and goBack() share one lock, which the first of them takes
 * before it builds and dispatches its event, and goReplay() is a goNext() to the current label.
 * Saving, printing and opening links do not touch that lock.
 */
#include "game_engine/units/unit.h"

#include "game_engine/global/globals.h"
#include "game_engine/log/logger.h"
#include "game_engine/main/class_names.h"
#include "game_engine/network.h"
#include "game_engine/sound/sound_manager.h"
#include "game_engine/util/lookups.h"

namespace game_engine {
namespace {

const bool named = nameClass<Unit, ZonedEntity>("game_engine.units::Unit");

} // namespace

GameData* Entity::getUnitGameData() {
    // Null when no Unit is found or the one found has no data yet. The pointer is borrowed: the
    // unit's shared pointer owns the data, so callers must not delete it.
    const Unit* unit = Util::getParentByType<Unit>(*this);
    return unit != nullptr ? unit->game_data().get() : nullptr;
}

void Unit::setDefaults() {
    ZonedEntity::setDefaults();
    disable_buttons_before_trans_done = DEFAULT_DISABLE_BUTTONS_BEFORE_TRANS_DONE;
    stop_existing_sounds_on_init = DEFAULT_STOP_EXISTING_SOUNDS_ON_INIT;
}

void Unit::setUp() {
    (void)named;
    ZonedEntity::setUp();
    stop();
    using Handler = void (Unit::*)(Item&, runtime::Event&);
    const std::pair<const char*, Handler> wired[] = {
        {BACK_BUTTON, &Unit::clickBack},
        {FACEBOOK_BUTTON, &Unit::clickFacebook},
        {MORE_GAMES_BUTTON, &Unit::clickMoreGames},
        {LOGO_NAME, &Unit::clickLogo},
        {TESSALY_LOGO_NAME, &Unit::clickTessalyLogo},
        {NEXT_BUTTON, &Unit::clickNext},
        {REPLAY_BUTTON, &Unit::clickReplay},
    };
    for (const auto& [name, handler] : wired) {
        // A logo button opens the portal itself; wired too, it would open it twice a click.
        if (find<LogoButton>(name) != nullptr)
            continue;
        // True for the three handlers that leave the unit, false for the four that open links.
        const bool single = handler == &Unit::clickBack || handler == &Unit::clickNext || handler == &Unit::clickReplay;
        BaseButton::setButtonNameClick(*this, name, BaseButton::Function(this, handler), single);
    }
    listenEvent(GameEvent::TRANSITION, Listener(this, &Unit::handleTransition));
    _game_data = Globals::of(*movie()).getGameData();
}

void Unit::create() {
    init();
    // Read after init(), so a subclass can still set the flag there.
    if (stop_existing_sounds_on_init)
        SoundManager::singleton(*movie()).stopAllSounds();
    // Each creation builds a new cache in place of the one from an earlier creation.
    cache_as_bitmap.emplace(*this);
}

void Unit::childrenCreated() {
    if (!transition_done && disable_buttons_before_trans_done)
        enableButtons(false);
}

void Unit::destroy() {
    if (cache_as_bitmap)
        cache_as_bitmap->deleteAll();
}

void Unit::enableButtons(bool on) {
    // The search is recursive, so buttons nested inside other children are switched as well.
    for (BaseButton* button : container.getChildrenByTypeRecursively<BaseButton>())
        button->enabled(on);
}

// Events

std::shared_ptr<GameEventUnitDoneParameter> Unit::buildUnitDoneEventParam(const char* type,
                                                                          std::optional<std::string> transition) {
    auto params = std::make_shared<GameEventUnitDoneParameter>(type);
    params->transition = std::move(transition);
    return params;
}

void Unit::throwEvent(const std::string& type, std::shared_ptr<GameEventParameter> params) {
    GameEvent(type, std::move(params), true).dispatch(*this);
}

void Unit::listenEvent(const std::string& type, Listener listener) {
    // The event is heard on the parent, so a unit without one registers nothing.
    if (parent() != nullptr)
        listenWhileVisible(parent(), type, std::move(listener));
}

void Unit::handleTransition(runtime::Event& event) {
    const auto params = FrameworkEvent::paramsOf<GameEventTransitionParameter>(event);
    // Other phases, and events without transition parameters, are ignored.
    if (params && params->type == GameEventTransitionParameter::TYPE_DONE)
        addCB(CB_TYPE_AFTER_CREATE, Callback<>(this, &Unit::transitionDoneStep));
}

void Unit::transitionDoneStep() {
    // Once set, this also keeps childrenCreated() from turning the buttons off in a later
    // creation.
    transition_done = true;
    if (disable_buttons_before_trans_done)
        enableButtons(true);
    transitionDone();
}

// True only for the caller that takes the lock. Later callers get false and must return without
// sending an event, or the controller would be told twice.
bool Unit::lockOutgoing() {
    if (outgoing_lock)
        return false;
    outgoing_lock = true;
    enableButtons(false);
    return true;
}

namespace {

// An empty argument counts as not given. For example, goNext("", "fade") takes the frame from the
// next_frame field and the transition from the argument; if the field is unset too, the result
// stays unset.
std::optional<std::string> given(const std::string& argument, const std::optional<std::string>& field) {
    return argument.empty() ? field : std::optional(argument);
}

} // namespace

void Unit::goNext(const std::string& next_frame, const std::string& transition) {
    if (!lockOutgoing())
        return;
    // The parameter hides the member of the same name, so the field needs this-> to be reached.
    auto params = buildUnitDoneEventParam(GameEventUnitDoneParameter::TYPE_NEXT, given(transition, this->transition));
    params->next_frame = given(next_frame, this->next_frame);
    throwEvent(GameEvent::UNIT_DONE, params);
}

void Unit::goBack(std::uint32_t count, const std::string& transition) {
    if (!lockOutgoing())
        return;
    auto params = buildUnitDoneEventParam(GameEventUnitDoneParameter::TYPE_BACK, given(transition, this->transition));
    // A count of 0 is raised to 1, so going back always asks for at least one step.
    params->count = std::max<std::uint32_t>(count, 1);
    throwEvent(GameEvent::UNIT_DONE, params);
}

void Unit::goReplay(const std::string& transition) {
    std::string label;
    // The parent's current frame tells which screen is showing, and its label becomes the next
    // frame. If several labels share the frame, the last in the list wins. If none does, or the
    // parent is not a clip, the label stays empty and goNext() uses the next_frame field.
    if (const auto* screens = dynamic_cast<const runtime::Clip*>(parent()))
        for (const runtime::Label& each : screens->labels())
            if (each.frame == screens->frame())
                label = each.name;
    goNext(label, transition);
}

void Unit::save(runtime::DisplayObject& mc, std::optional<runtime::Rect> rect) {
    // Takes no lock and leaves the buttons on, so a unit can save or print repeatedly and still go
    // on afterwards.
    auto params = std::make_shared<GameEventUnitOutputParameter>(GameEventUnitOutputParameter::TYPE_SAVE);
    params->mc = mc.ref();
    params->rect = rect;
    throwEvent(GameEvent::UNIT_OUTPUT, params);
}

void Unit::print(runtime::DisplayObject& mc) {
    auto params = std::make_shared<GameEventUnitOutputParameter>(GameEventUnitOutputParameter::TYPE_PRINT);
    params->mc = mc.ref();
    throwEvent(GameEvent::UNIT_OUTPUT, params);
}

// Links

void Unit::opened(bool opened, const char* button) const {
    // Logs the click only when Network reports that the link did not open.
    if (!opened)
        Logger::logClick(*movie(), game_zone.value_or(""), button);
}

void Unit::navigateFacebook() {
    const auto info = Globals::of(*movie()).getInfo();
    // The info can be null, so the address is read only when there is one.
    opened(Network::singleton(*movie()).gotoURL(info ? info->facebook_url().value_or("") : ""), FACEBOOK_BUTTON);
}

void Unit::navigateMoreGames() {
    opened(Network::singleton(*movie()).outgoing(game_zone.value_or("")), MORE_GAMES_BUTTON);
}

void Unit::navigateLogo() {
    // Sends the logo's fixed zone, where navigateMoreGames() sends the unit's own; a log entry
    // carries the unit's own zone in both cases.
    opened(Network::singleton(*movie()).outgoing(LogoButton::LOGO_ZONE), LOGO_NAME);
}

void Unit::navigateTessalyLogo() {
    const auto info = Globals::of(*movie()).getInfo();
    opened(Network::singleton(*movie()).gotoURL(info ? info->tessaly_url() : ""), TESSALY_LOGO_NAME);
}

void Unit::clickFacebook(Item& /*item*/, runtime::Event& /*event*/) {
    navigateFacebook();
}

void Unit::clickMoreGames(Item& /*item*/, runtime::Event& /*event*/) {
    navigateMoreGames();
}

void Unit::clickLogo(Item& /*item*/, runtime::Event& /*event*/) {
    navigateLogo();
}

void Unit::clickTessalyLogo(Item& /*item*/, runtime::Event& /*event*/) {
    navigateTessalyLogo();
}

void Unit::clickNext(Item& /*item*/, runtime::Event& /*event*/) {
    // With no arguments, the next_frame and transition fields decide where it goes and how.
    goNext();
}

void Unit::clickReplay(Item& /*item*/, runtime::Event& /*event*/) {
    goReplay();
}

void Unit::clickBack(Item& /*item*/, runtime::Event& /*event*/) {
    goBack();
}

// Chooses by the button's class, where setUp() goes by its name in the unit. A button of another
// class gets no handler from here.
std::optional<BaseButton::Function> Unit::getHandler(const BaseButton& button) {
    if (dynamic_cast<const BackButton*>(&button) != nullptr)
        return BaseButton::Function(this, &Unit::clickBack);
    if (dynamic_cast<const NextButton*>(&button) != nullptr)
        return BaseButton::Function(this, &Unit::clickNext);
    if (dynamic_cast<const ReplayButton*>(&button) != nullptr)
        return BaseButton::Function(this, &Unit::clickReplay);
    return std::nullopt;
}

} // namespace game_engine
