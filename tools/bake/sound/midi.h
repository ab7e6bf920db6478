#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// Channel of the General MIDI percussion kit, whose keys are drums rather than pitches.
inline constexpr int percussionChannel = 9;

struct MidiNote {
    double start = 0;    // seconds
    double duration = 0; // seconds
    int program = 0;     // 0 to 127, or percussion
    bool percussion = false;
    int key = 60;
    int velocity = 100;
};

/// A single-track file of the notes, at a fixed tempo, ending at endTime (seconds).
void writeMidi(const std::filesystem::path& file, const std::vector<MidiNote>& notes, double endTime);

/// Seconds from the start to the last event of any track, by the file's tempo map; with a time signature,
/// to the bar line nearest that event.
double midiLength(const std::filesystem::path& file);

} // namespace bake
