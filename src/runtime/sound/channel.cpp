#include "runtime/sound/channel.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr Duration peakWindow{50};

Duration lengthOf(const Sound& sound) {
    return Duration(static_cast<double>(sound.frameCount()) * 1000 / sampleRate);
}

std::int64_t frameAt(Duration time) {
    return static_cast<std::int64_t>(std::floor(time.count() * sampleRate / 1000));
}

} // namespace

Channel::Channel(SoundPtr sound, PlayOptions options, const Duration& clock, std::shared_ptr<AudioOut> audio,
                 AudioOut::VoiceId voice)
    : sound_(std::move(sound)), options_(options), clock_(clock), start_(clock), audio_(std::move(audio)),
      voice_(voice) {
    options_.from = std::clamp(options_.from, Duration(0), lengthOf(*sound_));
    options_.repeats = std::max(options_.repeats, 0);
    if (passLength() <= Duration(0))
        stopped_ = start_;
    audio_->start(voice_, {sound_, frameAt(options_.from), options_.repeats + 1, options_.mix});
}

Channel::~Channel() {
    if (playing())
        audio_->stop(voice_);
}

Duration Channel::passLength() const {
    return lengthOf(*sound_) - options_.from;
}

Duration Channel::end() const {
    return start_ + passLength() * (options_.repeats + 1);
}

bool Channel::playing() const {
    return !stopped_ && clock_ < end();
}

Duration Channel::position() const {
    const Duration at = std::min(stopped_.value_or(clock_), end());
    if (at >= end())
        return lengthOf(*sound_);
    return options_.from + Duration(std::fmod((at - start_).count(), passLength().count()));
}

void Channel::setMix(Mix mix) {
    options_.mix = mix;
    if (playing())
        audio_->setMix(voice_, mix);
}

void Channel::stop() {
    if (!playing())
        return;
    audio_->stop(voice_);
    stopped_ = clock_;
}

double Channel::peak(bool right) const {
    if (!playing())
        return 0;
    const Samples& samples = sound_->samples();
    const std::int64_t last = frameAt(position());
    const std::int64_t first = std::max(frameAt(std::max(position() - peakWindow, options_.from)), std::int64_t{0});
    float loudest = 0;
    for (std::int64_t index = first; index <= last; ++index) {
        const StereoFrame frame = samples.frame(index);
        loudest = std::max(loudest, std::abs(right ? frame.right : frame.left));
    }
    return loudest * (right ? options_.mix.rightGain() : options_.mix.leftGain());
}

} // namespace runtime
