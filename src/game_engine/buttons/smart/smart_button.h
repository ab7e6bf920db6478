#pragma once

#include "game_engine/buttons/base_button.h"

namespace game_engine {

class SmartButton;

/// What gives smart buttons their click functions: a screen unit.
class IButtonHandler {
public:
    virtual ~IButtonHandler() = default;
    virtual std::optional<BaseButton::Function> getHandler(const BaseButton& button) = 0;
};

/// A button that takes its click function from the screen unit it stands in, and works only inside one.
class SmartButton : public MovieButton {
protected:
    void setUp() override;
    void create() override;
    /// What the kind of button does at a click, before the unit's function.
    virtual void clickFunction() {}

private:
    void clicked(Item& item, runtime::Event& event);
};

/// Opens the portal with the zone "logo_button", and logs the click when the link does not open.
class LogoButton : public SmartButton {
public:
    static constexpr const char* LOGO_ZONE = "logo_button";

protected:
    void clickFunction() override;
};

/// Single-use buttons whose clicks the unit handles: back, next and replay.
class BackButton : public SmartButton {
protected:
    void setUp() override;
};

class NextButton : public SmartButton {
protected:
    void setUp() override;
};

class ReplayButton : public SmartButton {
protected:
    void setUp() override;
};

} // namespace game_engine
