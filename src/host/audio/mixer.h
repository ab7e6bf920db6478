#pragma once

#include "runtime/services/audio_out.h"

#include <cstdint>
#include <map>
#include <vector>

namespace host {

/// Passes a mix through unchanged up to this level, and bends everything above it softly under full scale.
inline constexpr float limiterKnee = 0.75F;
float softLimit(float sample);

/// Sums the voices into sixteen-bit stereo. Not thread-safe: its owner serialises the calls. The voices'
/// samples must have been decoded already, since decoding here would stall the output.
class Mixer {
public:
    using VoiceId = runtime::AudioOut::VoiceId;

    /// A voice that starts late starts `skippedFrames` in, fading in so as not to click.
    void start(VoiceId id, const runtime::AudioOut::Voice& voice, std::int64_t skippedFrames = 0);
    /// Volume and pan glide to the new values over a few milliseconds.
    void setMix(VoiceId id, runtime::Mix mix);
    /// The voice fades out over a few milliseconds and is gone.
    void stop(VoiceId id);

    void render(std::int16_t* interleaved, int frames);
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Playing {
        runtime::AudioOut::Voice voice;
        std::int64_t played = 0;
        std::int64_t fadeIn = 0; // frames of fading in still to come
        double left = 0, right = 0;
        bool stopping = false;
    };

    /// Adds the voice into the float mix; false once it has ended.
    bool add(Playing& playing, float* mix, int frames);

    std::map<VoiceId, Playing> voices_;
    std::vector<float> mix_; // kept between calls, so that the audio thread does not allocate
};

} // namespace host
