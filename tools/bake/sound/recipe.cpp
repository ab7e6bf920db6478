/*
 * Reads the text recipe of one sound effect into a Recipe, a directive to a line. parseRecipe
 * splits each line into words and hands them to parseLine, which fills the recipe and passes notes
 * on to parseNote; this in turn uses the lookups from names to General MIDI numbers. Those lookups
 * answer -1 for a name they do not know, and the parser turns that into an exception that names
 * the file and line. Rules that span several lines are checked only after the last one, so
 * directives may come in any order.
 */
#include "sound_bake/recipe.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake {
namespace {

// A name's place is its program number, counted from 0: violin is 40. Moving an entry would make
// recipes play another instrument, and renaming one would make recipes that use the old name fail.
constexpr std::array<std::string_view, 128> generalMidi{"acoustic_grand_piano",
                                                        "bright_acoustic_piano",
                                                        "electric_grand_piano",
                                                        "honky_tonk_piano",
                                                        "electric_piano_1",
                                                        "electric_piano_2",
                                                        "harpsichord",
                                                        "clavinet",
                                                        "celesta",
                                                        "glockenspiel",
                                                        "music_box",
                                                        "vibraphone",
                                                        "marimba",
                                                        "xylophone",
                                                        "tubular_bells",
                                                        "dulcimer",
                                                        "drawbar_organ",
                                                        "percussive_organ",
                                                        "rock_organ",
                                                        "church_organ",
                                                        "reed_organ",
                                                        "accordion",
                                                        "harmonica",
                                                        "tango_accordion",
                                                        "acoustic_guitar_nylon",
                                                        "acoustic_guitar_steel",
                                                        "electric_guitar_jazz",
                                                        "electric_guitar_clean",
                                                        "electric_guitar_muted",
                                                        "overdriven_guitar",
                                                        "distortion_guitar",
                                                        "guitar_harmonics",
                                                        "acoustic_bass",
                                                        "electric_bass_finger",
                                                        "electric_bass_pick",
                                                        "fretless_bass",
                                                        "slap_bass_1",
                                                        "slap_bass_2",
                                                        "synth_bass_1",
                                                        "synth_bass_2",
                                                        "violin",
                                                        "viola",
                                                        "cello",
                                                        "contrabass",
                                                        "tremolo_strings",
                                                        "pizzicato_strings",
                                                        "orchestral_harp",
                                                        "timpani",
                                                        "string_ensemble_1",
                                                        "string_ensemble_2",
                                                        "synth_strings_1",
                                                        "synth_strings_2",
                                                        "choir_aahs",
                                                        "voice_oohs",
                                                        "synth_voice",
                                                        "orchestra_hit",
                                                        "trumpet",
                                                        "trombone",
                                                        "tuba",
                                                        "muted_trumpet",
                                                        "french_horn",
                                                        "brass_section",
                                                        "synth_brass_1",
                                                        "synth_brass_2",
                                                        "soprano_sax",
                                                        "alto_sax",
                                                        "tenor_sax",
                                                        "baritone_sax",
                                                        "oboe",
                                                        "english_horn",
                                                        "bassoon",
                                                        "clarinet",
                                                        "piccolo",
                                                        "flute",
                                                        "recorder",
                                                        "pan_flute",
                                                        "blown_bottle",
                                                        "shakuhachi",
                                                        "whistle",
                                                        "ocarina",
                                                        "lead_square",
                                                        "lead_sawtooth",
                                                        "lead_calliope",
                                                        "lead_chiff",
                                                        "lead_charang",
                                                        "lead_voice",
                                                        "lead_fifths",
                                                        "lead_bass",
                                                        "pad_new_age",
                                                        "pad_warm",
                                                        "pad_polysynth",
                                                        "pad_choir",
                                                        "pad_bowed",
                                                        "pad_metallic",
                                                        "pad_halo",
                                                        "pad_sweep",
                                                        "fx_rain",
                                                        "fx_soundtrack",
                                                        "fx_crystal",
                                                        "fx_atmosphere",
                                                        "fx_brightness",
                                                        "fx_goblins",
                                                        "fx_echoes",
                                                        "fx_sci_fi",
                                                        "sitar",
                                                        "banjo",
                                                        "shamisen",
                                                        "koto",
                                                        "kalimba",
                                                        "bagpipe",
                                                        "fiddle",
                                                        "shanai",
                                                        "tinkle_bell",
                                                        "agogo",
                                                        "steel_drums",
                                                        "woodblock",
                                                        "taiko_drum",
                                                        "melodic_tom",
                                                        "synth_drum",
                                                        "reverse_cymbal",
                                                        "guitar_fret_noise",
                                                        "breath_noise",
                                                        "seashore",
                                                        "bird_tweet",
                                                        "telephone_ring",
                                                        "helicopter",
                                                        "applause",
                                                        "gunshot"};

// Splits at any run of spaces or tabs. A blank line gives an empty list, and there is no quoting,
// so no word can contain a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

class LineError {
public:
    LineError(const std::filesystem::path& file, int line)
        : where_(file.filename().string() + ":" + std::to_string(line) + ": ") {}
    // Never returns, so callers go on below a failed check as if it had passed.
    [[noreturn]] void operator()(const std::string& message) const { throw std::runtime_error(where_ + message); }

private:
    std::string where_;
};

// Reads a decimal number the same way in every locale. The whole word must be used up: `1.5` is
// read, while `1.5s` fails because the end falls short of the word's, and `+2` fails because
// from_chars takes no plus sign.
double number(const std::string& word, const LineError& fail) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail("'" + word + "' is not a number");
    return value;
}

// `word` still begins with the directive, so the fields start at 1. For example, `note 0.5 violin
// A4 1 90` gives start 0.5, program 40, key 69, duration 1 and velocity 90.
MidiNote parseNote(const std::vector<std::string>& word, const LineError& fail) {
    if (word.size() != 5 && word.size() != 6)
        fail("a note is: note <start> <instrument> <pitch> <seconds> [velocity]");
    MidiNote note{.start = number(word[1], fail), .duration = number(word[4], fail)};
    note.percussion = word[2] == "drum";
    // `drum` is not in the instrument table and would look up as -1; program 0 lets it past the
    // check below, and writeMidi sends no program for percussion.
    note.program = note.percussion ? 0 : instrumentProgram(word[2]);
    if (note.program < 0)
        fail("no instrument is called '" + word[2] + "'");
    note.key = noteKey(word[3]);
    // Catches both an unreadable pitch, which comes back as -1, and a readable one out of range:
    // G9 is 127, the highest key, and G#9 would be 128.
    if (note.key < 0 || note.key > 127)
        fail("'" + word[3] + "' is not a pitch");
    // Without a sixth word the velocity stays at MidiNote's 100. A fraction is cut off before the
    // range check, so 90.7 counts as 90 and 0.9 is refused as 0.
    if (word.size() == 6)
        note.velocity = static_cast<int>(number(word[5], fail));
    if (note.start < 0 || note.duration <= 0 || note.velocity < 1 || note.velocity > 127)
        fail("a note starts at 0 or later, lasts a while and has a velocity from 1 to 127");
    return note;
}

// Needs at least one word. A repeated length, peak or loop replaces the earlier one, while layers,
// notes and finish words add up in file order.
void parseLine(Recipe& recipe, const std::vector<std::string>& word, const LineError& fail) {
    const std::string& directive = word[0];
    const std::vector<std::string> rest(word.begin() + 1, word.end());
    if (directive == "length" && rest.size() == 1) {
        recipe.length = number(rest[0], fail);
    } else if (directive == "peak" && rest.size() == 1) {
        recipe.peakDecibels = number(rest[0], fail);
    } else if (directive == "layer") {
        // The word synth is checked but also kept, as the first word of the stored layer.
        if (rest.empty() || rest[0] != "synth")
            fail("a layer begins with synth");
        recipe.layers.push_back(rest);
    } else if (directive == "note") {
        recipe.notes.push_back(parseNote(word, fail));
    } else if (directive == "finish" && !rest.empty()) {
        // Several finish lines run together into one list, as if they had been written on a single
        // line.
        recipe.finish.insert(recipe.finish.end(), rest.begin(), rest.end());
    } else if (directive == "loop" && rest.empty()) {
        // A bare loop folds; only `loop crossfade <seconds>` selects the other join. Whether the
        // crossfade fits the length is left to parseRecipe, as the length may come on a later
        // line.
        recipe.loop = LoopJoin::fold;
    } else if (directive == "loop" && rest.size() == 2 && rest[0] == "crossfade") {
        recipe.loop = LoopJoin::crossfade;
        recipe.crossfade = number(rest[1], fail);
    } else {
        // A known directive with the wrong number of words ends here too, such as `length` without
        // a value.
        fail("cannot read '" + directive + "' here");
    }
}

} // namespace

// Matches the exact spelling, lower case and underscores included, and gives -1 when nothing
// matches.
int instrumentProgram(const std::string& name) {
    for (std::size_t program = 0; program < generalMidi.size(); ++program)
        if (generalMidi[program] == name)
            return static_cast<int>(program);
    return -1;
}

// Takes a plain key number or a note name with its octave, so `60` and `C4` both give 60. An
// unreadable pitch gives -1, but other results are not limited to 0 to 127; a caller must check
// the range, as parseNote does.
int noteKey(const std::string& pitch) {
    if (pitch.empty())
        return -1;
    int key = 0;
    auto [end, error] = std::from_chars(pitch.data(), pitch.data() + pitch.size(), key);
    // Only a word that is a number to its end counts as a key; anything else is tried as a note
    // name.
    if (error == std::errc() && end == pitch.data() + pitch.size())
        return key;

    // The two tables run in step: a letter's place in the first picks its semitones above C from
    // the second, so E, at 2, gives 4. Letters must be capitals, which keeps a leading `b` from
    // being read as a note.
    constexpr std::string_view letters = "CDEFGAB";
    constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    const auto letter = letters.find(pitch[0]);
    if (letter == std::string_view::npos)
        return -1;
    std::size_t at = 1;
    int alteration = 0;
    // One sharp or flat at most; a second one would be left in front of the octave and make its
    // number unreadable.
    if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b'))
        alteration = pitch[at++] == '#' ? 1 : -1;
    int octave = 0;
    // The octave is required and may be negative: `C-1` is key 0, while a bare `C` leaves nothing
    // to read and gives -1.
    auto [octaveEnd, octaveError] = std::from_chars(pitch.data() + at, pitch.data() + pitch.size(), octave);
    if (octaveError != std::errc() || octaveEnd != pitch.data() + pitch.size())
        return -1;
    // The octave belongs to the letter, before the sharp or flat is applied. Bb3 is 12 * 4 + 11 -
    // 1 = 58, Cb4 is 59, and B#3 is 60, the same key as C4.
    return 12 * (octave + 1) + semitones[letter] + alteration;
}

// Throws at the first error, so a recipe is returned only when every line was read and the checks
// at the end passed.
Recipe parseRecipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    Recipe recipe{.name = file.stem().string(), .file = file};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts blank and comment lines too, so that the number in a message matches the line in
        // the file.
        ++lineNumber;
        const auto word = words(line);
        // A `#` starts a comment only at the beginning of a line's first word. Further along it is
        // an ordinary word, or part of one, as in C#4.
        if (!word.empty() && word[0][0] != '#')
            parseLine(recipe, word, LineError(file, lineNumber));
    }
    const LineError fail(file, lineNumber);
    if (recipe.length <= 0)
        fail("an effect needs a length above 0");
    if (recipe.layers.empty() && recipe.notes.empty())
        fail("an effect needs a layer or a note");
    // Checked here because it compares two directives. The crossfade must be above 0 and strictly
    // below the length: with a length of 2, a crossfade of 2 is refused. A crossfade time left
    // from an earlier loop line is ignored if a later one chose the fold.
    if (recipe.loop == LoopJoin::crossfade && (recipe.crossfade <= 0 || recipe.crossfade >= recipe.length))
        fail("a crossfade is shorter than the effect");
    return recipe;
}

} // namespace bake
