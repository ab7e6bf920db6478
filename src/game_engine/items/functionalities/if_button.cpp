/*
 * Turns an item into a button: pointer events come in through dispatch, move the button between
 * its normal, roll and click states, and end in callbacks for click, roll over and roll out.
 * changeState shows a state by a frame of the item, or by scaling it when it has too few frames.
 * The remembered press point, the inside flag and the roll-out counter decide together whether a
 * release counts as a click. Activation keeps some of the item's settings in Memory under the
 * button's own id, and deactivation reads them from there.
 */
#include "game_engine/items/functionalities/if_button.h"

#include "game_engine/events/events.h"
#include "game_engine/global/globals.h"
#include "game_engine/global/memory.h"
#include "game_engine/items/item.h"
#include "game_engine/sound/sound_loader.h"
#include "game_engine/sound/sound_manager.h"
#include "game_engine/warnings/warning.h"

#include "runtime/player.h"

namespace game_engine {
namespace {

constexpr const char* BUTTON_MODE = "button_mode";
constexpr const char* MOUSE_ENABLED = "mouseEnabled";
constexpr const char* MOUSE_CHILDREN = "mouseChildren";
constexpr const char* AWARE_AFTER_CHILDREN = "aware_after_children_created";

} // namespace

IFButton::IFButton(runtime::Movie& movie)
    : ItemFunctionality(TYPE), movie_(&movie), mem_id(Memory::of(movie).registerId(movie)) {
    setDefaults();
    cm.addTypes<Item&, runtime::Event&>({CB_TYPE_CLICK, CB_TYPE_ROLL_OVER, CB_TYPE_ROLL_OUT});
    addCB(CB_TYPE_CLICK, Function(this, &IFButton::playClickSound));
    addCB(CB_TYPE_ROLL_OVER, Function(this, &IFButton::handleHoverSound));
    addCB(CB_TYPE_ROLL_OUT, Function(this, &IFButton::handleHoverSound));
}

// Writes the sound names directly, without the registration check that the sound setters make.
void IFButton::setDefaults() {
    _roll_scale_factor = ROLL_SCALE_FACTOR;
    _click_scale_factor = CLICK_SCALE_FACTOR;
    _click_sound = SoundLoader::CLICK_NAME;
    _hover_sound = SoundLoader::HOVER_NAME;
}

bool IFButton::mobile() const {
    const auto platform = Globals::of(*movie_).getPlatform();
    return platform && platform->isMobile();
}

void IFButton::activate() {
    ItemFunctionality::activate();
    if (_item == nullptr)
        return;
    enabled(_enabled);
    Memory& memory = Memory::of(*movie_);
    memory.storeValue(mem_id, BUTTON_MODE, _item->buttonMode());
    memory.storeValue(mem_id, MOUSE_ENABLED, _item->pointerEnabled());
    // Clears what an earlier activation may have left, so that an old press cannot be completed by
    // a new release.
    _inside = false;
    _mouse_down_event.reset();
    _roll_out_counter = 0;
    // Stored before the change below, so that deActivate can put it back. storeValue appends and
    // getValue reads the last value, so the latest activation counts.
    memory.storeValue(mem_id, MOUSE_CHILDREN, _item->pointerChildren());
    _item->setPointerChildren(false);
    memory.storeValue(mem_id, AWARE_AFTER_CHILDREN, _item->aware_after_children_created);
    // Off the phone the item need not watch its frames once its children are made.
    _item->aware_after_children_created = mobile();
    for (const auto type : {runtime::EventType::pointerDown, runtime::EventType::pointerUp,
                            runtime::EventType::rollOver, runtime::EventType::rollOut})
        _item->listenWhileVisible(_item, type, Entity::Listener(this, &IFButton::dispatch));
    _item->addCB(Entity::CB_TYPE_AFTER_CREATE, Callback<>(this, &IFButton::getZone));
    // The item's frames serve as button states, so it must not play through them.
    _item->stop();
    // A pointer that already rests on the button gets the roll look here, without waiting for a
    // roll-over event.
    testInside();
}

void IFButton::deActivate() {
    ItemFunctionality::deActivate();
    if (_item == nullptr)
        return;
    const Memory& memory = Memory::of(*movie_);
    if (const auto mode = memory.getValue<bool>(mem_id, BUTTON_MODE))
        _item->setButtonMode(*mode);
    if (const auto children = memory.getValue<bool>(mem_id, MOUSE_CHILDREN))
        _item->setPointerChildren(*children);
    if (const auto aware = memory.getValue<bool>(mem_id, AWARE_AFTER_CHILDREN))
        _item->aware_after_children_created = *aware;
    if (const auto enabled = memory.getValue<bool>(mem_id, MOUSE_ENABLED))
        _item->setPointerEnabled(*enabled);
    // Undoes the frame or scale of a roll or press that was under way.
    changeState(STATE_NORMAL);
}

void IFButton::enabled(bool on) {
    // Kept even without an item; activate applies it once there is one.
    _enabled = on;
    if (_item == nullptr)
        return;
    _item->setPointerEnabled(on);
    _item->setButtonMode(on);
    if (!on)
        changeState(STATE_NORMAL);
}

void IFButton::click_sound(const std::string& name) {
    takeSound(_click_sound, name, "BaseButton", "click");
}

void IFButton::hover_sound(const std::string& name) {
    takeSound(_hover_sound, name, "MovieButton", "hover");
}

void IFButton::takeSound(std::string& slot, const std::string& name, const char* source, const char* use) const {
    // An unregistered name leaves the former sound in place.
    if (SoundManager::singleton(*movie_).isRegistered(name))
        slot = name;
    else
        Warning::show(*movie_, source, "Attempted to set unregistered sound " + name + " as " + use + " sound");
}

void IFButton::dispatch(runtime::Event& event) {
    // Events can still arrive while the button is off or disabled. They are dropped here, before
    // they touch the press or hover state.
    if (!active || !_enabled)
        return;
    switch (event.type()) {
    case runtime::EventType::pointerDown:
        handleMouseDown(event);
        break;
    case runtime::EventType::pointerUp:
        handleMouseUp(event);
        break;
    case runtime::EventType::rollOver:
        handleRollOver(event);
        break;
    case runtime::EventType::rollOut:
        handleRollOut(event);
        break;
    default:
        break;
    }
}

void IFButton::handleMouseDown(runtime::Event& event) {
    _mouse_down_event = event.stagePoint;
    changeState(STATE_CLICK);
    // Counts from the press on, so that handleMouseUp can tell how often the pointer has left
    // since then.
    _roll_out_counter = 0;
}

void IFButton::handleMouseUp(runtime::Event& event) {
    // A release counts while the click state still shows, or after the pointer has left exactly
    // once. Press, out, in, release is a click; press, out, in, out, in, release is not, since the
    // counter stands at 2.
    if (!_mouse_down_event || (_state != STATE_CLICK && _roll_out_counter != 1))
        return;
    // Going through normal first restores a scaled item. The roll state saves whatever scale it
    // finds, so entering it straight from click would save the pressed size as the original.
    changeState(STATE_NORMAL);
    testInside();
    _mouse_down_event.reset();
    handleClick(event);
}

void IFButton::handleRollOver(runtime::Event& event) {
    // testInside also sets the inside flag, but makes no callback. A roll-over that follows it is
    // dropped here, and so is its hover sound.
    if (mobile() || !_set_hover || _inside)
        return;
    _inside = true;
    changeState(STATE_ROLL);
    callBack(CB_TYPE_ROLL_OVER, event);
}

void IFButton::handleRollOut(runtime::Event& event) {
    if (mobile() || !_set_hover || !_inside)
        return;
    ++_roll_out_counter;
    _inside = false;
    // The press itself took the button's shape from under a pointer that has not moved.
    if (_mouse_down_event && _mouse_down_event->x == event.stagePoint.x && _mouse_down_event->y == event.stagePoint.y) {
        // The press is forgotten before the click is reported, so a pointer-up that follows finds
        // none and one press does not click twice.
        _mouse_down_event.reset();
        handleClick(event);
    }
    changeState(STATE_NORMAL);
    callBack(CB_TYPE_ROLL_OUT, event);
}

void IFButton::handleClick(runtime::Event& event) {
    if (!active || !_enabled)
        return;
    // Disabled before the callbacks run, so an event raised from within them is already turned
    // away by dispatch. The present click still goes through, as the check above has passed.
    if (_one_time)
        enabled(false);
    callBack(CB_TYPE_CLICK, event);
}

void IFButton::testInside() {
    // Without a stage the item is not on display, so the pointer cannot be over it.
    if (_item == nullptr || !_enabled || _item->stage() == nullptr)
        return;
    if (_item->hitTest(movie_->player().pointer(), true)) {
        changeState(STATE_ROLL);
        _inside = true;
    }
}

void IFButton::changeState(const std::string& state) {
    if (_state == state || _item == nullptr)
        return;
    if (state == STATE_NORMAL) {
        _item->gotoAndStop(NORMAL_FRAME);
        if (scaleSaved()) {
            _item->setScaleX(_scaleX_orig);
            _item->setScaleY(_scaleY_orig);
        }
    } else if (state == STATE_ROLL && _roll_over_state_active) {
        // An item with enough frames has a picture for the state; otherwise the change is shown by
        // size.
        if (_item->frameCount() >= ROLL_FRAME)
            _item->gotoAndStop(ROLL_FRAME);
        else {
            _scaleX_orig = _item->scaleX();
            _scaleY_orig = _item->scaleY();
            _item->setScaleX(_scaleX_orig * _roll_scale_factor);
            _item->setScaleY(_scaleY_orig * _roll_scale_factor);
        }
    } else if (state == STATE_CLICK && _click_state_active) {
        if (_item->frameCount() >= CLICK_FRAME)
            _item->gotoAndStop(CLICK_FRAME);
        else {
            // Coming from a scaled roll state, the saved originals are used, so the factors do not
            // multiply. With factors of 1.1 and 0.9, an item of scale 1 goes from 1.1 to 0.9, not
            // to 0.99.
            if (!scaleSaved()) {
                _scaleX_orig = _item->scaleX();
                _scaleY_orig = _item->scaleY();
            }
            _item->setScaleX(_scaleX_orig * _click_scale_factor);
            _item->setScaleY(_scaleY_orig * _click_scale_factor);
        }
    }
    // Recorded even when the state's look is switched off, because handleMouseUp relies on the
    // click state having been entered.
    _state = state;
}

void IFButton::play(const std::string& sound) const {
    SoundManager& sounds = SoundManager::singleton(*movie_);
    // removeWarning and resumeWarning must stay paired around the call, or the manager would stay
    // as removeWarning left it for later sounds.
    sounds.removeWarning();
    sounds.playSound(sound);
    sounds.resumeWarning();
}

void IFButton::playClickSound(Item& /*item*/, runtime::Event& /*event*/) {
    play(_click_sound);
}

void IFButton::handleHoverSound(Item& /*item*/, runtime::Event& event) {
    // The handler hangs on both roll callbacks, but only entering the button makes a sound.
    if (event.type() == runtime::EventType::rollOver)
        play(_hover_sound);
}

void IFButton::getZone() {
    if (_item == nullptr)
        return;
    auto query = std::make_shared<ChildEventParam>(ChildEventParam::TYPE_QUERY);
    // The zone comes back through this callback, and without an answer _zone keeps its value. The
    // callback holds a plain this, so the query must not be answered after the button is gone.
    query->call_back = [this](const ChildEventParam& answer) { _zone = answer.zone; };
    ChildEvent(ChildEvent::CHILD, query).dispatch(*_item);
}

} // namespace game_engine
