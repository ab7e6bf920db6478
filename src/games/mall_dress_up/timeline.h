#pragma once

#include "mall_dress_up/data.h"
#include "mall_dress_up/portal.h"

#include "runtime/display/clip.h"
#include "runtime/events/event.h"
#include "runtime/services/context_menu.h"

namespace mall_dress_up {

/// The game's frames. The loading screen and the house advert stand before the title and are passed over.
namespace frames {
inline constexpr int preloader = 1;
inline constexpr int title = 4;
inline constexpr int passage = 5;
inline constexpr int end = 11;
inline constexpr int jump = 12;
} // namespace frames

/// The shopping game for two girls: a title, the choice of a girl, the choice of a mall, two malls, and an end
/// screen with both girls as they were dressed. Each screen is a clip that runs its own code when its frame comes.
class MallGameTimeline : public runtime::Clip {
public:
    /// The key that portal links carry as their campaign.
    static constexpr const char* gameKey = "Gildersun";
    static constexpr const char* my_notice = "Play more games";

    explicit MallGameTimeline(Portal portal = {}) : portal_(std::move(portal)) {}
    /// The menu's items go with the game.
    ~MallGameTimeline() override;

    Data& data();
    const std::string& gameName() const { return gameName_; }

    /// The end screen's next: back to the title, keeping what was bought.
    void goRep(runtime::Event& event);
    /// The context menu's item: the portal's front page.
    void openLink();

protected:
    void setUp() override;

private:
    void preloaderSetup();
    void endScreen();

    Portal portal_;
    std::string gameName_;
    std::shared_ptr<runtime::ContextMenu> my_menu_;
};

/// The game's state, from any of its clips.
Data& gameData(const runtime::DisplayObject& anyClip);
MallGameTimeline& timeline(const runtime::DisplayObject& anyClip);

/// A clip that takes presses as one piece, with the hand over it.
void makeButton(runtime::DisplayObject& control);

} // namespace mall_dress_up
