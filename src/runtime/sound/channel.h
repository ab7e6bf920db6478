#pragma once

#include "runtime/sound/playback.h"

namespace runtime {

struct PlayOptions {
    /// Where each pass starts in the sound.
    Duration from{0};
    /// How many times it plays after the first.
    int repeats = 0;
    Mix mix;
};

/// One library sound playing, on the runtime's clock: its position and peaks are the same with or without a
/// device.
class Channel : public Playback {
public:
    Channel(SoundPtr sound, PlayOptions options, const Duration& clock, std::shared_ptr<AudioOut> audio,
            AudioOut::VoiceId voice);
    ~Channel() override;

    const Sound& sound() const { return *sound_; }
    /// Where the current pass is in the sound; where it stood once it has ended or was stopped.
    Duration position() const;
    bool playing() const override;
    /// When its passes are done, by the player's clock.
    Duration end() const;

    /// Runs once when the last pass ends by itself.
    std::function<void()> onComplete;

private:
    std::int64_t currentFrame() const override { return framesIn(position()); }
    std::int64_t firstFrame() const override { return framesIn(from_); }
    StereoFrame frame(std::int64_t index) const override { return sound_->samples().frame(index); }
    Duration passLength() const;

    SoundPtr sound_;
    Duration from_;
    int passes_;
};

} // namespace runtime
