/*
 * Mixes the playing voices into a float buffer, then limits and converts the sum to sixteen-bit
 * stereo. Starting, stopping and changing a voice only update its entry in the map; the gains move
 * frame by frame during rendering, which also drops voices that have ended.
 */
#include "host/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// About 6 ms: short enough to feel at once, long enough not to click.
constexpr int rampFrames = 256;

// Going from 1 to 0 takes 256 frames. The step is cut at the target, so the gain lands exactly on
// 0, which the test for a silenced voice relies on.
double stepTowards(double current, double target) {
    const double step = 1.0 / rampFrames;
    return current < target ? std::min(target, current + step) : std::max(target, current - step);
}

} // namespace

float softLimit(float sample) {
    const float size = std::abs(sample);
    if (size <= limiterKnee)
        return sample;
    const float room = 1 - limiterKnee;
    // The curve leaves the knee at slope 1, so there is no corner. A sample of 1.0 becomes 0.75 +
    // 0.25 * tanh(1), about 0.94.
    return std::copysign(limiterKnee + room * std::tanh((size - limiterKnee) / room), sample);
}

void Mixer::start(VoiceId id, const runtime::AudioOut::Voice& voice, std::int64_t skippedFrames) {
    // A voice starting at its beginning gets no fade, which keeps its attack intact.
    Playing playing{.voice = voice, .played = skippedFrames, .fadeIn = skippedFrames > 0 ? rampFrames : 0};
    playing.voice.passes = std::max(voice.passes, 1);
    playing.left = voice.mix.leftGain();
    playing.right = voice.mix.rightGain();
    voices_.insert_or_assign(id, playing);
}

void Mixer::setMix(VoiceId id, runtime::Mix mix) {
    if (auto found = voices_.find(id); found != voices_.end())
        found->second.voice.mix = mix;
}

void Mixer::stop(VoiceId id) {
    if (auto found = voices_.find(id); found != voices_.end())
        found->second.stopping = true;
}

bool Mixer::add(Playing& playing, float* mix, int frames) {
    const runtime::Samples& samples = playing.voice.sound->samples();
    const std::int64_t first = std::max<std::int64_t>(playing.voice.firstFrame, 0);
    const std::int64_t pass = samples.frameCount() - first;
    // Nothing lies past the first frame; going on would take a remainder by zero below.
    if (pass <= 0)
        return false;
    const std::int64_t length = pass * playing.voice.passes;
    const double leftTarget = playing.stopping ? 0 : playing.voice.mix.leftGain();
    const double rightTarget = playing.stopping ? 0 : playing.voice.mix.rightGain();

    for (int frame = 0; frame < frames && playing.played < length; ++frame, ++playing.played) {
        playing.left = stepTowards(playing.left, leftTarget);
        playing.right = stepTowards(playing.right, rightTarget);
        double fade = 1;
        if (playing.fadeIn > 0)
            fade = 1 - double(playing.fadeIn--) / rampFrames;
        // With 1000 frames, a first frame of 200 and 3 passes, a pass is 800 long and the whole
        // 2400; at 1700 played, this reads frame 200 + 100 = 300.
        const runtime::StereoFrame sample = samples.frame(first + playing.played % pass);
        mix[frame * 2] += static_cast<float>(sample.left * playing.left * fade);
        mix[frame * 2 + 1] += static_cast<float>(sample.right * playing.right * fade);
    }
    const bool silenced = playing.stopping && playing.left == 0 && playing.right == 0;
    return playing.played < length && !silenced;
}

void Mixer::render(std::int16_t* interleaved, int frames) {
    mix_.assign(static_cast<std::size_t>(frames) * 2, 0.0F);
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = add(voice->second, mix_.data(), frames) ? std::next(voice) : voices_.erase(voice);
    // The limiter can round up to full scale, which is 32768 and one too many for sixteen bits,
    // hence the clamp.
    for (std::size_t i = 0; i < mix_.size(); ++i)
        interleaved[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(softLimit(mix_[i]) * 32768.0F, -32768.0F, 32767.0F)));
}

} // namespace host
