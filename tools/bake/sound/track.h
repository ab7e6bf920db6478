#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// Interleaved stereo floats at the runtime's rate, as sox and fluidsynth write them raw.
struct Track {
    std::vector<float> samples;

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / 2; }
    void resize(std::int64_t frames) { samples.resize(static_cast<std::size_t>(frames) * 2); }
    float peak() const;
};

Track readRaw(const std::filesystem::path& file);
void writeRaw(const std::filesystem::path& file, const Track& track);

Track slice(const Track& track, std::int64_t first, std::int64_t frames);
/// Adds one into the other, lengthening it where needed.
void mixInto(Track& into, const Track& from);

/// Everything past `frames` is added again from the start, so the sound loops as it rang on.
void foldLoop(Track& track, std::int64_t frames);
/// The `overlap` frames after `frames` fade in over the start as the start fades out, keeping the loudness
/// whether the two are alike (a steady tone) or unrelated (noise).
void crossfadeLoop(Track& track, std::int64_t frames, std::int64_t overlap);

/// Short fades at both ends, so that a cut-off sound does not click.
void fadeEdges(Track& track, std::int64_t fadeIn, std::int64_t fadeOut);
/// Scales the track so that its highest sample is at `decibels` below full scale.
void setPeak(Track& track, double decibels);

} // namespace bake
