#pragma once

#include "runtime/library/picture.h"

#include <functional>
#include <mutex>

namespace runtime {

/// Every sound is baked, decoded and mixed at this rate.
inline constexpr int sampleRate = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Decoded sound, mono or interleaved stereo. Sixteen bits keep a tune at half the memory of floats.
struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;

    std::int64_t frameCount() const { return static_cast<std::int64_t>(values.size()) / channels; }

    /// Silence outside the sound.
    StereoFrame frame(std::int64_t index) const {
        if (index < 0 || index >= frameCount())
            return {};
        const std::int16_t* first = &values[index * channels];
        return {first[0] / 32768.0F, first[channels - 1] / 32768.0F};
    }
};

/// A library sound. Its length is known from the start; it is decoded when its samples are first asked for.
class Sound {
public:
    /// Gives no samples, rather than throwing, when the bytes turn out to be bad.
    using Decoder = std::function<Samples(const Bytes&)>;

    Sound(std::string name, std::int64_t frameCount, Bytes encoded, Decoder decoder)
        : name_(std::move(name)), frameCount_(frameCount), encoded_(std::move(encoded)), decoder_(std::move(decoder)) {}

    const std::string& name() const { return name_; }
    std::int64_t frameCount() const { return frameCount_; }
    const Bytes& encoded() const { return encoded_; }

    /// May be called from any thread; the first call takes as long as the decoding.
    const Samples& samples() const {
        std::call_once(decoded_, [this] { samples_ = decoder_(encoded_); });
        return samples_;
    }

private:
    std::string name_;
    std::int64_t frameCount_;
    Bytes encoded_;
    Decoder decoder_;
    mutable std::once_flag decoded_;
    mutable Samples samples_;
};

using SoundPtr = std::shared_ptr<const Sound>;

} // namespace runtime
