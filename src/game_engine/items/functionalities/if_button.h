/*
 * Declares a pointer-driven behaviour on top of ItemFunctionality: it is attached with item(),
 * switched with activate() and deActivate(), and has callback types of its own for click, roll
 * over and roll out. The handlers are virtual and each takes the runtime's event, so a subclass
 * can replace one reaction and keep the others. Settings are kept per button, while the frame
 * numbers and default factors are shared constants. Several fields start in a "not recorded yet"
 * form, an empty optional or NaN, which is distinct from every real value.
 */
#pragma once

#include "game_engine/items/functionalities/item_functionality.h"

#include <cmath>
#include <optional>

namespace game_engine {

/// The button behaviour: normal, roll and click states shown by frames 1, 2 and 3, or by scale on items with fewer
/// frames; a click sound and a hover sound; an optional single use; and the zone that the button lies in.
class IFButton : public ItemFunctionality {
public:
    static constexpr const char* CB_TYPE_CLICK = "CB_TYPE_CLICK";
    static constexpr const char* CB_TYPE_ROLL_OVER = "CB_TYPE_ROLL_OVER";
    static constexpr const char* CB_TYPE_ROLL_OUT = "CB_TYPE_ROLL_OUT";
    // An item holds one behaviour per type string, so adding a second behaviour of this type to
    // the same item replaces the first.
    static constexpr const char* TYPE = "click";

    explicit IFButton(runtime::Movie& movie);

    void activate() override;
    void deActivate() override;

    bool enabled() const { return _enabled; }
    void enabled(bool on);
    bool one_time() const { return _one_time; }
    void one_time(bool on) { _one_time = on; }
    const std::string& click_sound() const { return _click_sound; }
    /// Only a name that the sound registry knows.
    void click_sound(const std::string& name);
    const std::string& hover_sound() const { return _hover_sound; }
    void hover_sound(const std::string& name);
    bool set_hover() const { return _set_hover; }
    // Like the other inline setters here, this only stores the value; it neither redraws the item
    // nor calls a callback.
    void set_hover(bool on) { _set_hover = on; }
    const std::optional<std::string>& zone() const { return _zone; }
    bool roll_over_state_active() const { return _roll_over_state_active; }
    void roll_over_state_active(bool on) { _roll_over_state_active = on; }
    bool click_state_active() const { return _click_state_active; }
    void click_state_active(bool on) { _click_state_active = on; }
    double roll_scale_factor() const { return _roll_scale_factor; }
    // The factor is stored as given, with no range check.
    void roll_scale_factor(double factor) { _roll_scale_factor = factor; }
    double click_scale_factor() const { return _click_scale_factor; }
    void click_scale_factor(double factor) { _click_scale_factor = factor; }

protected:
    static constexpr int NORMAL_FRAME = 1;
    static constexpr int ROLL_FRAME = 2;
    static constexpr int CLICK_FRAME = 3;
    // Starting values for the two per-button factors; setting a factor on one button leaves these
    // and other buttons as they were.
    static constexpr double ROLL_SCALE_FACTOR = 1.1;
    static constexpr double CLICK_SCALE_FACTOR = 0.9;
    static constexpr const char* STATE_NORMAL = "STATE_NORMAL";
    static constexpr const char* STATE_ROLL = "STATE_ROLL";
    static constexpr const char* STATE_CLICK = "STATE_CLICK";

    virtual void setDefaults();
    virtual void changeState(const std::string& state);
    virtual void testInside();
    virtual void handleRollOver(runtime::Event& event);
    virtual void handleRollOut(runtime::Event& event);
    virtual void handleMouseDown(runtime::Event& event);
    virtual void handleMouseUp(runtime::Event& event);
    virtual void handleClick(runtime::Event& event);
    // Takes the same arguments as ItemFunctionality::Function, as does handleHoverSound, so both
    // fit the shape of a registered callback.
    virtual void playClickSound(Item& item, runtime::Event& event);
    virtual void handleHoverSound(Item& item, runtime::Event& event);

private:
    void dispatch(runtime::Event& event);
    // Returns nothing in spite of its name; the zone is read through zone().
    void getZone();
    void play(const std::string& sound) const;
    void takeSound(std::string& slot, const std::string& name, const char* source, const char* use) const;
    bool mobile() const;
    // Zero counts as not saved, just as NaN does. Only x is tested for NaN, and NaN != 0 is true,
    // so both values must be written together: x = 1 with y still NaN would pass.
    bool scaleSaved() const { return !std::isnan(_scaleX_orig) && _scaleX_orig != 0 && _scaleY_orig != 0; }

    runtime::Movie* movie_;
    std::string mem_id;
    bool _one_time = false;
    std::optional<std::string> _zone;
    bool _inside = false;
    std::string _hover_sound;
    std::string _click_sound;
    // Empty means that no state is recorded, which is not the same as holding STATE_NORMAL.
    std::optional<std::string> _state;
    bool _roll_over_state_active = false;
    bool _click_state_active = false;
    double _click_scale_factor = CLICK_SCALE_FACTOR;
    double _roll_scale_factor = ROLL_SCALE_FACTOR;
    /// Where the pending press was, when one is.
    std::optional<runtime::Point> _mouse_down_event;
    std::uint32_t _roll_out_counter = 0;
    bool _set_hover = true;
    bool _enabled = true;
    // NaN rather than 0 or 1 marks the unsaved scale, since it cannot equal a real one; test it
    // through scaleSaved(), because NaN compares unequal even to itself.
    double _scaleX_orig = std::nan("");
    double _scaleY_orig = std::nan("");
};

} // namespace game_engine
