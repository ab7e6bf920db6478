#pragma once

#include "runtime/library/sound.h"

namespace runtime {

struct Mix {
    double volume = 1;
    /// From -1 (left) to 1 (right). Panning turns the far side down and leaves the near side as it is.
    double pan = 0;

    double leftGain() const { return pan > 0 ? volume * (1 - pan) : volume; }
    double rightGain() const { return pan < 0 ? volume * (1 + pan) : volume; }
};

/// Makes sounds audible. It reports nothing back: positions and ends follow from the runtime's own clock.
class AudioOut {
public:
    using VoiceId = std::uint64_t;

    struct Voice {
        SoundPtr sound;
        /// Every pass starts here.
        std::int64_t firstFrame = 0;
        /// At least 1. The passes follow each other without a gap, and then the voice ends by itself.
        int passes = 1;
        Mix mix;
    };

    virtual ~AudioOut() = default;

    virtual void start(VoiceId /*id*/, const Voice& /*voice*/) {}
    /// A voice whose frames the runtime makes as it goes and hands over in blocks, ahead of need. It plays them in
    /// order without a gap, silence when it runs short, until it is stopped.
    virtual void startStream(VoiceId /*id*/, Mix /*mix*/) {}
    virtual void feed(VoiceId /*id*/, const std::vector<StereoFrame>& /*frames*/) {}
    /// These two serve both kinds of voice. Nothing happens when the voice has ended already.
    virtual void setMix(VoiceId /*id*/, Mix /*mix*/) {}
    virtual void stop(VoiceId /*id*/) {}
};

} // namespace runtime
