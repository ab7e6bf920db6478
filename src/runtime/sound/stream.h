#pragma once

#include "runtime/sound/playback.h"

#include <deque>
#include <span>

namespace runtime {

/// Sound that code makes while it plays. The runtime asks for it a block at a time, on the game thread, when the
/// clock comes within `headStart` of what it has handed to the device, so what is asked for and when is the same with
/// or without a device. It plays until it is stopped.
class Stream : public Playback {
public:
    static constexpr std::int64_t blockFrames = 3072;
    static constexpr Duration headStart{300};

    /// Fills a block of `blockFrames` frames, which it is handed silent.
    using Fill = std::function<void(std::span<StereoFrame> block)>;

    Stream(Fill fill, Mix mix, const Duration& clock, std::shared_ptr<AudioOut> audio, AudioOut::VoiceId voice);
    ~Stream() override;

    /// How long it has played, up to where it was stopped.
    Duration position() const { return now() - start_; }
    bool playing() const override { return !stopped(); }

    /// For the player: asks for the blocks that have come due.
    void fillAhead();

private:
    struct Block {
        std::int64_t first;
        std::vector<StereoFrame> frames;
    };

    std::int64_t currentFrame() const override { return framesIn(position()); }
    std::int64_t firstFrame() const override { return 0; }
    StereoFrame frame(std::int64_t index) const override;

    Fill fill_;
    std::int64_t made_ = 0;
    /// The blocks that peaks may still look at.
    std::deque<Block> recent_;
};

} // namespace runtime
