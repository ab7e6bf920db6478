/*
 * The position and end of a repeated sound are worked out from the clock alone, and nothing is
 * read back from the device.
 */
#include "runtime/sound/channel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {
namespace {

Duration lengthOf(const Sound& sound) {
    return Duration(static_cast<double>(sound.frameCount()) * 1000 / sampleRate);
}

} // namespace

// A negative `repeats` still gives one pass, and the upper clamp keeps the added 1 from
// overflowing.
Channel::Channel(SoundPtr sound, PlayOptions options, const Duration& clock, std::shared_ptr<AudioOut> audio,
                 AudioOut::VoiceId voice)
    : Playback(options.mix, clock, std::move(audio), voice), sound_(std::move(sound)),
      from_(std::clamp(options.from, Duration(0), lengthOf(*sound_))),
      passes_(std::clamp(options.repeats, 0, std::numeric_limits<int>::max() - 1) + 1) {
    if (passLength() <= Duration(0))
        stopAt(start_);
    audio_->start(voice_, {sound_, framesIn(from_), passes_, options.mix});
}

Channel::~Channel() {
    // Must happen here: `playing()` is pure virtual again by the time the base destructor runs.
    stop();
}

Duration Channel::passLength() const {
    return lengthOf(*sound_) - from_;
}

Duration Channel::end() const {
    return start_ + passLength() * passes_;
}

bool Channel::playing() const {
    return !stopped() && clock_ < end();
}

Duration Channel::position() const {
    const Duration at = std::min(now(), end());
    if (at >= end())
        return lengthOf(*sound_);
    // With `from_` at 200 in a 1000 ms sound, 1700 ms after the start gives 200 + 1700 mod 800 =
    // 300.
    return from_ + Duration(std::fmod((at - start_).count(), passLength().count()));
}

} // namespace runtime
