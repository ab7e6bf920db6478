#pragma once

#include "mall_dress_up/portal.h"

#include "runtime/display/clip.h"
#include "runtime/events/event.h"
#include "runtime/time/timer.h"

#include <optional>

namespace mall_dress_up {

/// Whether the house advert has been asked for since the game was opened: it is asked for once.
struct Main {
    bool adsDisplayed = false;
};

/// The portal's answer, as far as the game trusts it: the path of the picture to show, or no advert.
/// The answer is "&"-separated fields; the second must read "yes" and the third carry a path on the portal's site.
std::optional<std::string> advertPicture(std::string_view reply);

/// The house advert: asks the portal once whether to show a picture, shows it for eight seconds, then goes on.
/// An answer that does not come in time, or is not plainly a yes with a picture on the portal's site, is no advert.
class AdsScreen : public runtime::Clip {
public:
    static constexpr std::chrono::milliseconds shownFor{8000};
    static constexpr std::chrono::milliseconds answerWithin{5000};
    static constexpr std::size_t largestReply = 1024;
    static constexpr std::size_t largestPicture = 2 * 1024 * 1024;

    explicit AdsScreen(const Portal& portal) : portal_(portal) {}

    void clickFromAd(runtime::Event& event);
    bool showing() const { return showing_; }

protected:
    void setUp() override;

private:
    void init();
    void startAds();
    void handleLoadComplete(std::optional<std::string> reply);
    void handleTimeComplete();
    void startGame();

    Portal portal_;
    std::string gameName_;
    std::string host1_;
    bool waiting_ = false;
    bool showing_ = false;
    runtime::Ref<runtime::Timer> timeout_;
    std::shared_ptr<runtime::DisplayObject> picture_;
};

} // namespace mall_dress_up
