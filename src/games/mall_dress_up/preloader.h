#pragma once

#include "mall_dress_up/portal.h"

#include "runtime/display/clip.h"
#include "runtime/events/event.h"

#include <optional>

namespace mall_dress_up {

/// The loading screen's bar: it fills over its frames 1 to 300 and ends over 301 to 305, where it shows play.
class LoadingBar : public runtime::Clip {
public:
    static constexpr int full = 300;
    static constexpr int ended = 305;

    /// Loading is over: the bar plays on from where it stands, and no longer waits on its last filling frame.
    void finish();

protected:
    void setUp() override;

private:
    bool finished_ = false;
};

/// How much of the movie has come in.
struct LoadingFigures {
    double bytesLoaded = 0;
    double bytesTotal = 0;
};

/// The loading screen: a spinner, the bar, and once loading is over, play and more games.
class Preloader_Vex_6 : public runtime::Clip {
public:
    explicit Preloader_Vex_6(const Portal& portal) : portal_(portal) {}

    /// A movie loaded whole from the app's package has none; then loading counts as over at once.
    void setLoadingFigures(std::optional<LoadingFigures> figures) { figures_ = figures; }
    bool loadingComplete() const { return loadingComplete_; }

    void loading(runtime::Event& event);
    void playClick(runtime::Event& event);
    void logoClick(runtime::Event& event);
    void zoneClick(runtime::Event& event);
    void playLogoSound(runtime::Event& event);

protected:
    void setUp() override;

private:
    void complete();

    Portal portal_;
    std::optional<LoadingFigures> figures_;
    bool loadingComplete_ = false;
};

} // namespace mall_dress_up
