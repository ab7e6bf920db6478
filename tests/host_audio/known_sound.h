#pragma once

#include "runtime/library/sound.h"

#include <chrono>
#include <memory>
#include <thread>

namespace test {

/// A stereo sound whose every frame can be told apart from silence and from its neighbours; every `peak`
/// frames it begins again. Decoding it takes `decoding`.
inline runtime::SoundPtr knownSound(std::int64_t frames, int peak = 9000,
                                    std::chrono::milliseconds decoding = std::chrono::milliseconds(0)) {
    runtime::Samples samples{.channels = 2};
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const auto value = static_cast<std::int16_t>(1 + frame * 37 % peak);
        samples.values.insert(samples.values.end(), {value, static_cast<std::int16_t>(-value)});
    }
    return std::make_shared<runtime::Sound>("known", frames, runtime::Bytes{},
                                            [samples, decoding](const runtime::Bytes&) {
                                                std::this_thread::sleep_for(decoding);
                                                return samples;
                                            });
}

} // namespace test
