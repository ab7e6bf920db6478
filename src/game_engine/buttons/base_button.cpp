/*
 * Lets an item act as a button by delegating to one behaviour object, made during set-up and
 * shared by the rest of the methods. Click functions are added to that object, not swapped, so
 * wiring a button twice with different functions runs both. The static helpers look buttons up
 * among an entity's direct children and pass each through the same wiring step.
 */
#include "game_engine/buttons/base_button.h"

#include "game_engine/main/class_names.h"

namespace game_engine {
namespace {

// The names are given from left to right, so the base is named before the class derived from it.
const bool named = nameClass<BaseButton, Item>("game_engine.buttons::BaseButton") &&
                   nameClass<MovieButton, BaseButton>("game_engine.buttons::MovieButton");

} // namespace

void BaseButton::setUp() {
    (void)named;
    Item::setUp();
    // Until this has run there is no behaviour object, so a derived class must call this set-up
    // before it touches clicks, single use or the enabled state.
    _button_func = std::make_shared<IFButton>(*movie());
    addFunctionality(_button_func);
}

void BaseButton::click_function(const std::optional<Function>& function) {
    if (function)
        _button_func->addCB(IFButton::CB_TYPE_CLICK, *function);
}

void BaseButton::wire(const std::optional<Function>& function, bool oneTime) {
    click_function(function);
    // Set even when no function is given; removal by name relies on this, passing no function and
    // false.
    one_time(oneTime);
}

void BaseButton::setButtonNameClick(Entity& entity, const std::string& name, const std::optional<Function>& function,
                                    bool oneTime, bool many) {
    if (!many) {
        if (auto* button = entity.find<BaseButton>(name))
            button->wire(function, oneTime);
        return;
    }
    // Clips that match the name but aren't buttons are skipped, and finding none is no error.
    for (runtime::Clip* clip : entity.container.getChildrenByName(name))
        if (auto* button = dynamic_cast<BaseButton*>(clip))
            button->wire(function, oneTime);
}

void BaseButton::removeButtonNameClick(Entity& entity, const std::string& name, bool many) {
    setButtonNameClick(entity, name, std::nullopt, false, many);
}

std::optional<std::string> BaseButton::getNamePartFromEvent(const runtime::Event& event, std::size_t index) {
    const auto* clip = dynamic_cast<const runtime::Clip*>(&event.target());
    if (clip == nullptr)
        return std::nullopt;
    const auto parts = Container::getNameParts(*clip);
    // For a name of two parts, index 1 gives the second part and index 2 gives nothing.
    return index < parts.size() ? std::optional(parts[index]) : std::nullopt;
}

void MovieButton::setUp() {
    BaseButton::setUp();
    _button_func->roll_over_state_active(true);
    _button_func->click_state_active(true);
}

void MovieButton::roll_over_function(const std::optional<Function>& function) {
    if (function)
        _button_func->addCB(IFButton::CB_TYPE_ROLL_OVER, *function);
}

void MovieButton::roll_out_function(const std::optional<Function>& function) {
    if (function)
        _button_func->addCB(IFButton::CB_TYPE_ROLL_OUT, *function);
}

} // namespace game_engine
