#include "sound_bake/render.h"

#include "sound_bake/command.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

constexpr int rate = 44100;
/// Room left after every note of an effect for the instrument to ring out.
constexpr double ringOut = 3;
/// Effects share one rendering, each in a slot of its own. Slots start on a whole MIDI tick, millisecond
/// and block of fluidsynth's 64 frames (every 3.2 s), so that an effect sounds the same wherever it falls.
constexpr double slotStep = 3.2;

std::int64_t toFrames(double seconds) {
    return std::llround(seconds * rate);
}

const std::vector<std::string> rawStereo{"-t", "f32", "-r", std::to_string(rate), "-c", "2"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// abc2midi reports mistakes on its output, as "Error in line-char 6-19 : text", and exits with 0 all the same.
void checkScoreMessages(const std::filesystem::path& score, const std::string& output) {
    std::string problems;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto marker = line.find(" in line-char ");
        if (marker == std::string::npos || !(line.starts_with("Error") || line.starts_with("Warning")))
            continue;
        std::istringstream place(line.substr(marker + 14));
        int row = 0, column = 0;
        char dash = 0;
        std::string text;
        place >> row >> dash >> column;
        std::getline(place >> std::ws, text);
        if (text.starts_with(": "))
            text.erase(0, 2);
        problems +=
            score.filename().string() + ":" + std::to_string(row) + ":" + std::to_string(column) + ": " + text + "\n";
    }
    if (!problems.empty())
        throw std::runtime_error(problems);
}

/// Cuts the effect to its length, joining its end to its start if it loops.
void joinEnds(Track& mix, const Recipe& recipe) {
    const std::int64_t frames = toFrames(recipe.length);
    switch (recipe.loop) {
    case LoopJoin::fold:
        foldLoop(mix, frames);
        break;
    case LoopJoin::crossfade:
        crossfadeLoop(mix, frames, toFrames(recipe.crossfade));
        break;
    case LoopJoin::none:
        mix = slice(mix, 0, frames);
        fadeEdges(mix, toFrames(0.001), toFrames(0.01));
        break;
    }
}

} // namespace

Renderer::Renderer(std::filesystem::path workFolder, std::filesystem::path soundfont)
    : work_(std::move(workFolder)), soundfont_(std::move(soundfont)) {}

Track Renderer::synthesize(const std::filesystem::path& midi, const std::string& what, bool room) const {
    const auto raw = std::filesystem::path(midi).replace_extension(".f32");
    const std::string onOff = room ? "1" : "0";
    const std::string output =
        runChecked({"fluidsynth", "-n", "-i", "-r", std::to_string(rate), "-g", "0.6", "-R", onOff, "-C", onOff, "-T",
                    "raw", "-O", "float", "-F", raw.string(), soundfont_.string(), midi.string()});
    // A soundfont that cannot be loaded still gives a file, of silence, and exit status 0.
    Track track = std::filesystem::exists(raw) ? readRaw(raw) : Track{};
    if (track.peak() == 0)
        throw std::runtime_error(what + ": the soundfont " + soundfont_.string() + " played nothing in " +
                                 std::to_string(track.frames()) + " frames\n" + output);
    return track;
}

Track Renderer::tune(const std::filesystem::path& score) const {
    const auto midi = work_ / (score.stem().string() + ".mid");
    checkScoreMessages(score, runChecked({"abc2midi", score.string(), "-o", midi.string()}));
    if (!std::filesystem::exists(midi))
        throw std::runtime_error(score.filename().string() + ": abc2midi wrote no MIDI file");
    const std::int64_t loop = toFrames(midiLength(midi));
    if (loop == 0)
        throw std::runtime_error(score.filename().string() + ": the score has no notes");
    Track track = synthesize(midi, score.filename().string(), true);
    foldLoop(track, loop);
    setPeak(track, -1);
    return track;
}

std::vector<Track> Renderer::notes(const std::vector<Recipe>& recipes) const {
    std::vector<MidiNote> all;
    std::vector<std::int64_t> slots;
    double slot = 0;
    for (const Recipe& recipe : recipes) {
        slots.push_back(toFrames(slot));
        for (MidiNote note : recipe.notes) {
            note.start += slot;
            all.push_back(note);
        }
        if (!recipe.notes.empty())
            slot += slotStep * std::ceil((recipe.length + 2 * ringOut) / slotStep);
    }
    std::vector<Track> tracks(recipes.size());
    if (all.empty())
        return tracks;
    const auto midi = work_ / "effect-notes.mid";
    writeMidi(midi, all, slot);
    // Without fluidsynth's reverb and chorus, which would carry from one slot into the next; a recipe adds
    // its own room when it wants one.
    const Track everything = synthesize(midi, "the notes of the effects", false);
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (!recipes[i].notes.empty())
            tracks[i] = slice(everything, slots[i], toFrames(recipes[i].length + ringOut));
    return tracks;
}

Track Renderer::applySox(const Track& track, const std::vector<std::string>& effects, const std::string& name) const {
    const auto in = work_ / (name + "-in.f32");
    const auto out = work_ / (name + "-out.f32");
    writeRaw(in, track);
    runChecked(std::vector<std::string>{"sox", "-R"} + rawStereo + std::vector{in.string()} + rawStereo +
               std::vector{out.string()} + effects);
    return readRaw(out);
}

Track Renderer::effect(const Recipe& recipe, const Track& notes) const {
    Track mix = notes;
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const auto layer = work_ / (recipe.name + "-layer" + std::to_string(i) + ".f32");
        runChecked(std::vector<std::string>{"sox", "-R", "-n"} + rawStereo + std::vector{layer.string()} +
                   recipe.layers[i]);
        mixInto(mix, readRaw(layer));
    }
    const std::int64_t frames = toFrames(recipe.length);
    if (recipe.loop == LoopJoin::crossfade && mix.frames() < frames + toFrames(recipe.crossfade))
        throw std::runtime_error(recipe.file.filename().string() +
                                 ": a crossfaded loop must sound on past its end for the length of the crossfade");
    // Room for what the finish adds, such as a reverb's tail, which would otherwise be cut off with a click.
    if (mix.frames() < frames + toFrames(ringOut))
        mix.resize(frames + toFrames(ringOut));
    if (!recipe.finish.empty())
        mix = applySox(mix, recipe.finish, recipe.name);

    joinEnds(mix, recipe);
    if (mix.peak() == 0)
        throw std::runtime_error(recipe.file.filename().string() + ": the effect is silent");
    setPeak(mix, recipe.peakDecibels);
    return mix;
}

void Renderer::encode(const Track& track, const std::filesystem::path& ogg) const {
    const auto raw = std::filesystem::path(ogg).replace_extension(".f32");
    writeRaw(raw, track);
    runChecked(std::vector<std::string>{"sox", "-R"} + rawStereo +
               std::vector<std::string>{raw.string(), "-C", "4", ogg.string()});
    std::filesystem::remove(raw);
}

} // namespace bake
