#pragma once

#include "runtime/services/audio_out.h"
#include "runtime/time/timer.h"

#include <optional>

namespace runtime {

struct PlayOptions {
    /// Where each pass starts in the sound.
    Duration from{0};
    /// How many times it plays after the first.
    int repeats = 0;
    Mix mix;
};

/// One sound playing, on the runtime's clock: its position and peaks are the same with or without a device.
/// It belongs to the movie that started it; dropping it stops the voice.
class Channel {
public:
    /// `clock` is the player's, and outlives the channel.
    Channel(SoundPtr sound, PlayOptions options, const Duration& clock, std::shared_ptr<AudioOut> audio,
            AudioOut::VoiceId voice);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    const Sound& sound() const { return *sound_; }
    /// Where the current pass is in the sound; where it stood once it has ended or was stopped.
    Duration position() const;
    bool playing() const;
    Mix mix() const { return options_.mix; }
    void setMix(Mix mix);
    /// The loudest sample in the 50 ms up to the position, 0 to 1, times the side's gain.
    double leftPeak() const { return peak(false); }
    double rightPeak() const { return peak(true); }
    /// When its passes are done, by the player's clock.
    Duration end() const;

    void stop();
    bool stopped() const { return stopped_.has_value(); }
    /// Runs once when the last pass ends by itself.
    std::function<void()> onComplete;

private:
    double peak(bool right) const;
    Duration passLength() const;

    SoundPtr sound_;
    PlayOptions options_;
    const Duration& clock_;
    Duration start_;
    std::shared_ptr<AudioOut> audio_;
    AudioOut::VoiceId voice_;
    std::optional<Duration> stopped_;
};

} // namespace runtime
