#pragma once

#include "mall_dress_up/portal.h"

#include "runtime/display/clip.h"
#include "runtime/events/event.h"

namespace mall_dress_up {

/// The title: it starts the web games' advert service and asks it for a banner; play leads on to the choice of a
/// girl.
class Titlescreen : public runtime::Clip {
public:
    explicit Titlescreen(const Portal& portal) : portal_(portal) {}

    void handlePlay(runtime::Event& event);
    /// The game goes on whatever the adverts do.
    static void GamePause() {}
    static void GameResume() {}

protected:
    void setUp() override;

private:
    Portal portal_;
};

/// The choice of a girl, each shown as she is dressed so far; she goes shopping with 1000 to spend.
class SelectChar : public runtime::Clip {
public:
    void selectChar(runtime::Event& event);

protected:
    void setUp() override;
};

/// The choice of a mall for the girl being played, with the bags of what she bought; done ends her turn.
class MagSelect : public runtime::Clip {
public:
    void selectChar(runtime::Event& event);
    void goDone(runtime::Event& event);

protected:
    void setUp() override;
};

/// A prize that shows one of its nine frames, picked at random.
class Prize : public runtime::Clip {
protected:
    void setUp() override;
};

} // namespace mall_dress_up
