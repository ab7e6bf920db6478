#pragma once

#include "sound_bake/recipe.h"
#include "sound_bake/track.h"

#include <filesystem>
#include <vector>

namespace bake {

/// Turns scores and recipes into tracks with the command-line tools, in a scratch folder of its own.
class Renderer {
public:
    Renderer(std::filesystem::path workFolder, std::filesystem::path soundfont);

    /// A score played by the soundfont, its last notes folded onto its first so that it loops.
    Track tune(const std::filesystem::path& score) const;

    /// The instrument notes of every recipe, rendered in one go: one track each, empty where it has none.
    std::vector<Track> notes(const std::vector<Recipe>& recipes) const;

    /// The finished effect, from its recipe and its rendered notes.
    Track effect(const Recipe& recipe, const Track& notes) const;

    void encode(const Track& track, const std::filesystem::path& ogg) const;

private:
    /// With `room`, fluidsynth's own reverb and chorus.
    Track synthesize(const std::filesystem::path& midi, const std::string& what, bool room) const;
    Track applySox(const Track& track, const std::vector<std::string>& effects, const std::string& name) const;

    std::filesystem::path work_;
    std::filesystem::path soundfont_;
};

} // namespace bake
