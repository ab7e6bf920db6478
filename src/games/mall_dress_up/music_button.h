#pragma once

#include "runtime/movie.h"

namespace mall_dress_up {

/// The music button: it plays the game's tune over every screen, again from the start whenever it ends, and a
/// press pauses it or goes on from where it paused. It is faint until the pointer finds it.
class playPauseButton_139 : public runtime::Clip {
public:
    /// The first call only marks the button; each later one starts the music from the beginning.
    void initialize();
    void neutralize();
    void playSound(const runtime::SoundPtr& sound, double fromMs = 0);
    void onClick(runtime::Event& event);
    bool playing() const { return playing_; }

protected:
    void setUp() override;

private:
    void replay();
    runtime::SoundPtr music() const;

    double pausePoint_ = 0;
    std::shared_ptr<runtime::Channel> soundChannel_;
    bool initialized_ = false;
    bool playing_ = false;
};

} // namespace mall_dress_up
