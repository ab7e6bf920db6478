#pragma once

#include "runtime/services/audio_out.h"
#include "runtime/time/timer.h"

#include <optional>

namespace runtime {

/// Whole frames of sound in a time.
std::int64_t framesIn(Duration time);

/// What a channel and a stream share: a voice of the device that started when this was made, on the player's
/// clock, with its mix and its loudness. It belongs to the movie that started it; dropping it stops the voice.
class Playback {
public:
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    virtual ~Playback() = default;

    virtual bool playing() const = 0;
    bool stopped() const { return stopped_.has_value(); }
    void stop();
    Mix mix() const { return mix_; }
    void setMix(Mix mix);
    /// The loudest sample in the 50 ms up to the position, 0 to 1, times the side's gain; 0 once it is over.
    double leftPeak() const { return peak(false); }
    double rightPeak() const { return peak(true); }

protected:
    /// `clock` is the player's, and outlives this.
    Playback(Mix mix, const Duration& clock, std::shared_ptr<AudioOut> audio, AudioOut::VoiceId voice);

    /// The frame that plays now, and the first that the peaks may look back to.
    virtual std::int64_t currentFrame() const = 0;
    virtual std::int64_t firstFrame() const = 0;
    virtual StereoFrame frame(std::int64_t index) const = 0;

    /// The clock, held where it was stopped.
    Duration now() const { return stopped_.value_or(clock_); }
    void stopAt(Duration time) { stopped_ = time; }

    const Duration& clock_;
    const Duration start_;
    const std::shared_ptr<AudioOut> audio_;
    const AudioOut::VoiceId voice_;

private:
    double peak(bool right) const;

    Mix mix_;
    std::optional<Duration> stopped_;
};

} // namespace runtime
