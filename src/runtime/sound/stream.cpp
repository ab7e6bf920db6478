/*
 * Makes sound in whole blocks ahead of the clock, hands each to the device and keeps the latest
 * ones for the peaks.
 */
#include "runtime/sound/stream.h"

namespace runtime {

Stream::Stream(Fill fill, Mix mix, const Duration& clock, std::shared_ptr<AudioOut> audio, AudioOut::VoiceId voice)
    : Playback(mix, clock, std::move(audio), voice), fill_(std::move(fill)) {
    audio_->startStream(voice_, mix);
}

Stream::~Stream() {
    stop();
}

void Stream::fillAhead() {
    const std::int64_t due = framesIn(position() + headStart);
    // `playing()` is asked again before each block because the fill may stop the stream.
    while (playing() && made_ < due) {
        Block block{made_, std::vector<StereoFrame>(blockFrames)};
        fill_(block.frames);
        made_ += blockFrames;
        audio_->feed(voice_, block.frames);
        // Comes last, as the move empties `block`.
        recent_.push_back(std::move(block));
    }
    // Peaks look back 50 ms at most.
    const std::int64_t oldest = framesIn(position()) - sampleRate / 20;
    // A block goes only when its last frame is too old: the one holding 0 to 3071 once `oldest`
    // reaches 3072.
    while (!recent_.empty() && recent_.front().first + blockFrames <= oldest)
        recent_.pop_front();
}

StereoFrame Stream::frame(std::int64_t index) const {
    for (const Block& block : recent_)
        if (index >= block.first && index < block.first + blockFrames)
            return block.frames[static_cast<std::size_t>(index - block.first)];
    return {};
}

} // namespace runtime
