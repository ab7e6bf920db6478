/*
 * Keeps one channel of music and swaps it through playSound, which starts, pauses, resumes and
 * repeats the tune. setUp calls initialize twice, at once and again on frame 1, and the second
 * call sets the click handler and starts the sound. The "pauseit" and "playit" children follow
 * playing_, so one of them is visible at a time.
 */
#include "mall_dress_up/music_button.h"

namespace mall_dress_up {
namespace {

constexpr double musicVolume = 0.1;

} // namespace

// The button stands on every screen from the title on, and marks itself as it is made, so the tune starts as its
// first frame comes.
void playPauseButton_139::setUp() {
    setAlpha(0.1);
    setY(100);
    initialize();
    script(1, [this] {
        setButtonMode(true);
        initialize();
    });
}

runtime::SoundPtr playPauseButton_139::music() const {
    return movie()->library().findSound("Music");
}

void playPauseButton_139::initialize() {
    if (!initialized_) {
        initialized_ = true;
        return;
    }
    on(runtime::EventType::click, runtime::Handler(this, &playPauseButton_139::onClick));
    playSound(music());
}

// On a marked button this takes off the handler and the mark but leaves the sound running; on an
// unmarked one it stops the sound.
void playPauseButton_139::neutralize() {
    if (!initialized_) {
        playSound(nullptr);
        return;
    }
    off(runtime::EventType::click, runtime::Handler(this, &playPauseButton_139::onClick));
    initialized_ = false;
}

void playPauseButton_139::playSound(const runtime::SoundPtr& sound, double fromMs) {
    if (soundChannel_) {
        // Cleared before the stop, so that ending the old channel cannot call replay and start the
        // tune again.
        soundChannel_->onComplete = nullptr;
        soundChannel_->stop();
    }
    soundChannel_.reset();
    playing_ = false;
    if (sound) {
        soundChannel_ = movie()->play(
            sound, {.from = runtime::Duration(static_cast<std::int64_t>(fromMs)), .mix = {.volume = musicVolume}});
        if (soundChannel_)
            soundChannel_->onComplete = [self = ref<playPauseButton_139>()] {
                if (self)
                    self->replay();
            };
        // Set even when no channel came back, so the next press counts as a pause, and onClick
        // then stores 0.
        playing_ = true;
    }
    child("pauseit").setVisible(playing_);
    child("playit").setVisible(!playing_);
}

void playPauseButton_139::replay() {
    playSound(music());
}

void playPauseButton_139::onClick(runtime::Event& /*event*/) {
    if (playing_) {
        // The position has to be read first, since playSound(nullptr) drops the channel.
        pausePoint_ = soundChannel_ ? static_cast<double>(soundChannel_->position().count()) : 0;
        playSound(nullptr);
    } else {
        playSound(music(), pausePoint_);
    }
}

} // namespace mall_dress_up
