#pragma once

#include "game_engine/buttons/smart/smart_button.h"
#include "game_engine/entity/cache_as_bitmap.h"
#include "game_engine/events/events.h"
#include "game_engine/info/game_state.h"

namespace game_engine {

/// One screen of a game, or one part of it, under the game's screen controller. It wires the buttons placed in it
/// by their names, keeps them off until the controller says that the change of screen is over, tells the controller
/// once that the player is done with it, asks it to save or print, and opens the portal's and studio's links.
class Unit : public ZonedEntity, public IButtonHandler {
public:
    static constexpr const char* FACEBOOK_BUTTON = "facebook_button";
    static constexpr const char* MORE_GAMES_BUTTON = "more_games_button";
    static constexpr const char* LOGO_NAME = "logo_button";
    static constexpr const char* TESSALY_LOGO_NAME = "tessaly_logo_button";

    /// Named in the done event when a call names none.
    std::optional<std::string> transition;
    /// The next screen's label, for `goNext` without one.
    std::optional<std::string> next_frame;

    std::optional<BaseButton::Function> getHandler(const BaseButton& button) override;
    const std::shared_ptr<GameData>& game_data() const { return _game_data; }

protected:
    static constexpr const char* BACK_BUTTON = "back_button";
    static constexpr const char* NEXT_BUTTON = "next_button";
    static constexpr const char* REPLAY_BUTTON = "replay_button";
    static constexpr bool DEFAULT_DISABLE_BUTTONS_BEFORE_TRANS_DONE = true;
    static constexpr bool DEFAULT_STOP_EXISTING_SOUNDS_ON_INIT = false;

    void setUp() override;
    void setDefaults() override;
    void create() override;
    void childrenCreated() override;
    void destroy() override;

    std::shared_ptr<GameEventUnitDoneParameter> buildUnitDoneEventParam(const char* type,
                                                                        std::optional<std::string> transition);
    void throwEvent(const std::string& type, std::shared_ptr<GameEventParameter> params = nullptr);
    void listenEvent(const std::string& type, Listener listener);

    /// Each tells the controller once; from then on the unit takes no more input.
    void goBack(std::uint32_t count = 1, const std::string& transition = {});
    void goNext(const std::string& next_frame = {}, const std::string& transition = {});
    void goReplay(const std::string& transition = {});
    void save(runtime::DisplayObject& mc, std::optional<runtime::Rect> rect = std::nullopt);
    void print(runtime::DisplayObject& mc);

    void navigateFacebook();
    void navigateMoreGames();
    void navigateLogo();
    void navigateTessalyLogo();
    void clickFacebook(Item& item, runtime::Event& event);
    void clickMoreGames(Item& item, runtime::Event& event);
    void clickLogo(Item& item, runtime::Event& event);
    void clickTessalyLogo(Item& item, runtime::Event& event);
    void clickNext(Item& item, runtime::Event& event);
    void clickReplay(Item& item, runtime::Event& event);
    void clickBack(Item& item, runtime::Event& event);

    /// After the buttons have come on.
    virtual void transitionDone() {}
    /// First in every creation.
    virtual void init() {}

    std::optional<CacheAsBitmap> cache_as_bitmap;
    bool disable_buttons_before_trans_done = DEFAULT_DISABLE_BUTTONS_BEFORE_TRANS_DONE;
    bool stop_existing_sounds_on_init = DEFAULT_STOP_EXISTING_SOUNDS_ON_INIT;
    std::shared_ptr<GameData> _game_data;
    bool outgoing_lock = false;
    bool transition_done = false;

private:
    void handleTransition(runtime::Event& event);
    void transitionDoneStep();
    void enableButtons(bool on);
    bool lockOutgoing();
    void opened(bool opened, const char* button) const;
};

} // namespace game_engine
