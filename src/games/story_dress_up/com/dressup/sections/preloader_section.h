#pragma once

#include "runtime/display/clip.h"

#include <cstddef>

namespace story_dress_up {

/// The preloader: the castle by night, whose background and six category buttons lead to the portal's pages, each
/// from the frame it comes in on, and whose play button, once it has come, starts the game on its title.
class PreloaderSection : public runtime::Clip {
public:
    /// The frame on which the play button has come and the preloader rests.
    static constexpr int PLAY_FRAME = 310;

    void bgClick1();
    /// A click on one of the category buttons, 1 to 6.
    void handleClick(std::size_t button);
    /// The press on play: the title at once, without the level-up panel.
    void ADFASDFSD();
    /// The click on play: the preloader says it is done, once.
    void handlePlayClick();

protected:
    void setUp() override;

private:
    void openPage(const char* path, const char* place);
};

} // namespace story_dress_up
