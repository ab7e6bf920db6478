/*
 * Holds the MIDI helpers to known answers: a written file measures the length it was given, and
 * pitch and instrument names turn into numbers, or -1.
 */
#include "sound_bake/midi.h"
#include "sound_bake/recipe.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(Midi, ALongFileMeasuresItsWholeLength) {
    const auto file = std::filesystem::temp_directory_path() / ("midi_test-" + std::to_string(getpid()) + ".mid");
    // The last note ends at 72 s, so 75.5 can come only from the length passed in.
    bake::writeMidi(
        file, {{.start = 0.5, .duration = 1, .program = 9}, {.start = 70, .duration = 2, .percussion = true}}, 75.5);
    EXPECT_DOUBLE_EQ(bake::midiLength(file), 75.5);
    std::filesystem::remove(file);
}

TEST(Midi, NamesPitchesAndInstruments) {
    // Octave n starts at key 12 * (n + 1): F#5 is 72 + 6 = 78.
    const std::pair<const char*, int> pitches[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C-1", 0},
                                                   {"72", 72}, {"H2", -1}, {"C", -1},   {"Cx4", -1}};
    for (auto [pitch, key] : pitches)
        EXPECT_EQ(bake::noteKey(pitch), key) << pitch;
    EXPECT_EQ(bake::instrumentProgram("acoustic_grand_piano"), 0);
    EXPECT_EQ(bake::instrumentProgram("glockenspiel"), 9);
    EXPECT_EQ(bake::instrumentProgram("gunshot"), 127);
    EXPECT_EQ(bake::instrumentProgram("kazoo"), -1);
}

} // namespace
