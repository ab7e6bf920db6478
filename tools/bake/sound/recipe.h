#pragma once

#include "sound_bake/midi.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// How a looping effect joins its end to its start.
enum class LoopJoin {
    none,
    /// What rings on past the end is added onto the start, as a tune's last notes ring into its first.
    fold,
    /// The sound goes on past the end and is faded over its start, for steady sounds like hiss and hum.
    crossfade,
};

/// One effect: layers of sox synthesis and instrument notes, mixed, finished and levelled.
struct Recipe {
    std::string name;
    std::filesystem::path file;
    double length = 0; // seconds
    double peakDecibels = -4.5;
    std::vector<std::vector<std::string>> layers; // sox effect chains, each beginning with synth
    std::vector<MidiNote> notes;
    std::vector<std::string> finish; // sox effects on the mix
    LoopJoin loop = LoopJoin::none;
    double crossfade = 0; // seconds
};

/// Throws with the file and line of the first mistake.
Recipe parseRecipe(const std::filesystem::path& file);

/// The General MIDI program of a snake_case instrument name ("acoustic_grand_piano", "glockenspiel"), or -1.
int instrumentProgram(const std::string& name);

/// "C4" is 60; sharps and flats as "F#5" and "Bb3"; a plain number is taken as it is. -1 if it is neither.
int noteKey(const std::string& pitch);

} // namespace bake
