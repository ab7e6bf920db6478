#pragma once

#include "game_engine/items/functionalities/if_button.h"
#include "game_engine/items/item.h"

namespace game_engine {

/// An item that is a button: it carries a button behaviour from the start.
class BaseButton : public Item {
public:
    using Function = ItemFunctionality::Function;

    bool enabled() const { return _button_func->enabled(); }
    void enabled(bool on) { _button_func->enabled(on); }
    /// Runs at each click, after the click sound and the functions given before; the same one is added once.
    void click_function(const std::optional<Function>& function);
    void one_time(bool on) { _button_func->one_time(on); }
    IFButton& behaviour() const { return *_button_func; }

    /// The direct child of that exact name, or with `many` every child clip with that name part, when it is a
    /// button.
    static void setButtonNameClick(Entity& entity, const std::string& name, const std::optional<Function>& function,
                                   bool oneTime = false, bool many = false);
    /// Every direct child of the class `T` that is a button.
    template <class T>
    static void setButtonTypeClick(Entity& entity, const std::optional<Function>& function, bool oneTime = false) {
        for (T* child : entity.container.getChildrenByType<T>())
            if (auto* button = dynamic_cast<BaseButton*>(child))
                button->wire(function, oneTime);
    }
    /// Takes the single use away from the matched buttons; the click functions they were given stay.
    static void removeButtonNameClick(Entity& entity, const std::string& name, bool many = false);
    /// Part `index` of the name of the clip that the event was aimed at.
    static std::optional<std::string> getNamePartFromEvent(const runtime::Event& event, std::size_t index);

protected:
    void setUp() override;

    std::shared_ptr<IFButton> _button_func;

private:
    void wire(const std::optional<Function>& function, bool oneTime);
};

/// A button that shows its roll and click states.
class MovieButton : public BaseButton {
public:
    void roll_over_function(const std::optional<Function>& function);
    void roll_out_function(const std::optional<Function>& function);

protected:
    void setUp() override;
};

} // namespace game_engine
