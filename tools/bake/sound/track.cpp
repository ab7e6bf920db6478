/*
 * Moves raw stereo samples between files and memory, and cuts, mixes, loops, fades and levels them
 * there. Lengths and positions are counted in frames, so an index into the samples is twice the
 * frame number plus the channel. Lengthening a track pads it with zeros, which mixing and folding
 * then add onto. Both loop functions work what lies past the loop's end into its start before
 * cutting it off. Levelling belongs after them, since adding samples can move the peak.
 */
#include "sound_bake/track.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bake {

float Track::peak() const {
    float highest = 0;
    for (float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

Track readRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    Track track;
    // Rounds down to whole frames: 20 bytes hold 5 floats, of which 4 are kept.
    track.samples.resize(std::filesystem::file_size(file) / sizeof(float) / 2 * 2);
    in.read(reinterpret_cast<char*>(track.samples.data()),
            static_cast<std::streamsize>(track.samples.size() * sizeof(float)));
    return track;
}

void writeRaw(const std::filesystem::path& file, const Track& track) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(track.samples.data()),
              static_cast<std::streamsize>(track.samples.size() * sizeof(float)));
    // Flushing here brings a late write error to light, which the stream's destructor would
    // swallow.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

Track slice(const Track& track, std::int64_t first, std::int64_t frames) {
    Track part;
    part.resize(frames);
    // Frames past the end stay silent: 5 frames from frame 8 of a 10-frame track are 2 copied and
    // 3 of zeros.
    const std::int64_t available = std::clamp<std::int64_t>(track.frames() - first, 0, frames);
    std::copy_n(track.samples.begin() + first * 2, available * 2, part.samples.begin());
    return part;
}

void mixInto(Track& into, const Track& from) {
    if (from.frames() > into.frames())
        into.resize(from.frames());
    for (std::size_t i = 0; i < from.samples.size(); ++i)
        into.samples[i] += from.samples[i];
}

void foldLoop(Track& track, std::int64_t frames) {
    if (track.frames() < frames)
        track.resize(frames);
    const auto loop = static_cast<std::size_t>(frames) * 2;
    // A tail longer than the loop wraps round repeatedly; the even loop length keeps each channel
    // on its own side.
    for (std::size_t i = loop; i < track.samples.size(); ++i)
        track.samples[i % loop] += track.samples[i];
    track.resize(frames);
}

void crossfadeLoop(Track& track, std::int64_t frames, std::int64_t overlap) {
    if (track.frames() < frames + overlap)
        throw std::runtime_error("a crossfaded loop must sound on past its end for the length of the crossfade");
    const auto tail = slice(track, frames, overlap);
    // Unrelated sounds add up by power, alike ones by amplitude: the gains follow how alike they are.
    double both = 0, head = 0, end = 0;
    for (std::size_t i = 0; i < tail.samples.size(); ++i) {
        both += track.samples[i] * tail.samples[i];
        head += track.samples[i] * track.samples[i];
        end += tail.samples[i] * tail.samples[i];
    }
    // Opposed sounds count as unrelated, because a likeness of -1 would make the norm below zero
    // at mid-fade.
    const double alike = head > 0 && end > 0 ? std::clamp(both / std::sqrt(head * end), 0.0, 1.0) : 0.0;
    for (std::int64_t frame = 0; frame < overlap; ++frame) {
        const double in = (frame + 0.5) / overlap;
        // At mid-fade the norm is 1 for alike sounds and about 0.71 for unrelated ones, which
        // raises each gain from 0.5 to 0.71.
        const double norm = std::sqrt(in * in + (1 - in) * (1 - in) + 2 * alike * in * (1 - in));
        for (int channel = 0; channel < 2; ++channel) {
            float& sample = track.samples[frame * 2 + channel];
            sample = static_cast<float>((sample * in + tail.samples[frame * 2 + channel] * (1 - in)) / norm);
        }
    }
    track.resize(frames);
}

void fadeEdges(Track& track, std::int64_t fadeIn, std::int64_t fadeOut) {
    const std::int64_t frames = track.frames();
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        double gain = 1;
        if (frame < fadeIn)
            gain = double(frame) / fadeIn;
        // In a track shorter than both fades together, the lower gain wins.
        if (frames - 1 - frame < fadeOut)
            gain = std::min(gain, double(frames - 1 - frame) / fadeOut);
        track.samples[frame * 2] *= static_cast<float>(gain);
        track.samples[frame * 2 + 1] *= static_cast<float>(gain);
    }
}

void setPeak(Track& track, double decibels) {
    const float peak = track.peak();
    if (peak <= 0)
        return;
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20) / peak);
    for (float& sample : track.samples)
        sample *= gain;
}

} // namespace bake
