/*
 * Stops a voice, sets its mix and measures its loudness, taking the frames from the derived class
 * and the time from the player's clock.
 */
#include "runtime/sound/playback.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr Duration peakWindow{50};

} // namespace

std::int64_t framesIn(Duration time) {
    return static_cast<std::int64_t>(std::floor(time.count() * sampleRate / 1000));
}

Playback::Playback(Mix mix, const Duration& clock, std::shared_ptr<AudioOut> audio, AudioOut::VoiceId voice)
    : clock_(clock), start_(clock), audio_(std::move(audio)), voice_(voice), mix_(mix) {}

void Playback::stop() {
    // A voice that ended by itself gets no stop time, so `stopped()` stays false for it.
    if (!playing())
        return;
    audio_->stop(voice_);
    stopped_ = clock_;
}

void Playback::setMix(Mix mix) {
    // Kept even when nothing plays, so `mix()` returns what was last set.
    mix_ = mix;
    if (playing())
        audio_->setMix(voice_, mix);
}

double Playback::peak(bool right) const {
    if (!playing())
        return 0;
    const std::int64_t last = currentFrame();
    float loudest = 0;
    // Near the start the window is cut short at the first frame.
    for (std::int64_t index = std::max(last - framesIn(peakWindow), firstFrame()); index <= last; ++index) {
        const StereoFrame sample = frame(index);
        loudest = std::max(loudest, std::abs(right ? sample.right : sample.left));
    }
    return loudest * (right ? mix_.rightGain() : mix_.leftGain());
}

} // namespace runtime
