#include "package/sound_decoding.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <sndfile.h>

namespace package {
namespace {

/// Five minutes: the longest of our tunes lasts a little over one.
constexpr sf_count_t mostFrames = sf_count_t{5} * 60 * runtime::sampleRate;
constexpr sf_count_t blockFrames = 4096;

/// The bytes as a read-only file for libsndfile.
struct MemoryFile {
    const runtime::Bytes& bytes;
    sf_count_t position = 0;

    static sf_count_t length(void* self) { return static_cast<sf_count_t>(of(self).bytes.size()); }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        MemoryFile& file = of(self);
        const sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? length(self) : 0;
        file.position = std::clamp<sf_count_t>(base + offset, 0, length(self));
        return file.position;
    }

    static sf_count_t read(void* into, sf_count_t count, void* self) {
        MemoryFile& file = of(self);
        count = std::min(count, length(self) - file.position);
        if (count <= 0)
            return 0;
        std::memcpy(into, file.bytes.data() + file.position, static_cast<std::size_t>(count));
        file.position += count;
        return count;
    }

    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* self) { return of(self).position; }

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
};

struct Closer {
    void operator()(SNDFILE* sound) const { sf_close(sound); }
};

std::int16_t toSixteenBits(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample * 32768.0F, -32768.0F, 32767.0F)));
}

} // namespace

runtime::Samples decodeOgg(const runtime::Bytes& ogg) {
    MemoryFile file{ogg};
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, Closer> sound(sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!sound || (info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_VORBIS || info.samplerate != runtime::sampleRate ||
        info.channels < 1 || info.channels > 2)
        return {};
    // The length in the header may be unknown or a lie, so the sound is read a block at a time until it ends.
    runtime::Samples samples{.channels = info.channels};
    if (info.frames > 0 && info.frames <= mostFrames)
        samples.values.reserve(static_cast<std::size_t>(info.frames * info.channels));
    // Vorbis may overshoot full scale; read as floats and clamp, since shorts would wrap around.
    std::vector<float> block(static_cast<std::size_t>(blockFrames * info.channels));
    while (true) {
        const sf_count_t frames = sf_readf_float(sound.get(), block.data(), blockFrames);
        if (frames <= 0)
            return samples;
        if (samples.frameCount() + frames > mostFrames)
            return {};
        std::transform(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(frames * info.channels),
                       std::back_inserter(samples.values), toSixteenBits);
    }
}

} // namespace package
