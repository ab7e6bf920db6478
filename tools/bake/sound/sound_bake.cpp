#include "sound_bake/sound_bake.h"

#include "sound_bake/command.h"
#include "sound_bake/recipe.h"
#include "sound_bake/render.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace bake {
namespace {

/// Bumped whenever the rendering changes, so that the cache does not hand back sounds made the old way.
constexpr std::string_view renderingVersion = "sounds 2";

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint64_t contentHash(std::string_view text, std::uint64_t hash = 14695981039346656037ULL) {
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

/// The cache entry of one source: its Ogg and, beside it, its length in frames.
class CacheEntry {
public:
    CacheEntry(const std::filesystem::path& folder, const std::string& source) {
        const std::uint64_t tools =
            contentHash(std::to_string(std::filesystem::file_size(soundfontFile())), contentHash(renderingVersion));
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(contentHash(source, tools)));
        ogg_ = folder / (std::string(hex) + ".ogg");
        frames_ = folder / (std::string(hex) + ".frames");
    }

    const std::filesystem::path& ogg() const { return ogg_; }

    std::optional<BakedSound> load(const std::string& name) const {
        std::ifstream count(frames_);
        std::int64_t frames = 0;
        if (!(count >> frames) || !std::filesystem::exists(ogg_))
            return std::nullopt;
        const std::string bytes = readFile(ogg_);
        return BakedSound{name, {bytes.begin(), bytes.end()}, frames};
    }

    /// Written last, so that an entry cut short by a failure is never taken.
    void markDone(std::int64_t frames) const {
        std::ofstream out(frames_);
        out << frames << '\n';
    }

private:
    std::filesystem::path ogg_;
    std::filesystem::path frames_;
};

struct Source {
    std::filesystem::path file;
    std::string text;
};

std::map<std::string, Source> sourcesOf(const std::filesystem::path& folder, const std::string& extension) {
    std::map<std::string, Source> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            sources[entry.path().stem().string()] = {entry.path(), readFile(entry.path())};
    return sources;
}

/// A scratch folder under the cache, removed again whatever happens.
class WorkFolder {
public:
    explicit WorkFolder(const std::filesystem::path& cache)
        : path_(cache /
                ("work-" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        std::filesystem::create_directories(path_);
    }
    ~WorkFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

BakedSound finish(const std::string& name, const Track& track, const CacheEntry& entry, const Renderer& renderer) {
    renderer.encode(track, entry.ogg());
    entry.markDone(track.frames());
    return *entry.load(name);
}

} // namespace

std::filesystem::path soundfontFile() {
    return "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
}

std::string soundfontNotice() {
    return readFile("/usr/share/doc/musescore-general-soundfont-small/copyright");
}

std::vector<BakedSound> bakeSounds(const std::filesystem::path& soundsFolder,
                                   const std::filesystem::path& cacheFolder) {
    if (!std::filesystem::is_directory(soundsFolder))
        throw std::runtime_error(soundsFolder.string() + ": no such folder of sounds");
    if (!std::filesystem::exists(soundfontFile()))
        throw std::runtime_error("the soundfont " + soundfontFile().string() +
                                 " is missing: install musescore-general-soundfont-small");
    std::filesystem::create_directories(cacheFolder);
    const WorkFolder work(cacheFolder);
    const Renderer renderer(work.path(), soundfontFile());

    std::map<std::string, BakedSound> baked;
    std::vector<std::pair<std::string, std::future<BakedSound>>> pending;
    std::vector<std::pair<Recipe, CacheEntry>> missedEffects;

    for (const auto& [name, score] : sourcesOf(soundsFolder, ".abc")) {
        CacheEntry entry(cacheFolder, "score\n" + score.text);
        if (auto hit = entry.load(name))
            baked.emplace(name, std::move(*hit));
        else
            pending.emplace_back(name, std::async(std::launch::async, [&renderer, name, file = score.file, entry] {
                                     return finish(name, renderer.tune(file), entry, renderer);
                                 }));
    }
    for (const auto& [name, recipe] : sourcesOf(soundsFolder, ".sfx")) {
        if (baked.contains(name))
            throw std::runtime_error(recipe.file.string() + ": a score has the same name");
        CacheEntry entry(cacheFolder, "effect\n" + recipe.text);
        if (auto hit = entry.load(name))
            baked.emplace(name, std::move(*hit));
        else
            missedEffects.emplace_back(parseRecipe(recipe.file), entry);
    }

    std::vector<Recipe> recipes;
    for (const auto& missed : missedEffects)
        recipes.push_back(missed.first);
    auto noteTracks = renderer.notes(recipes);
    for (std::size_t i = 0; i < missedEffects.size(); ++i)
        pending.emplace_back(recipes[i].name, std::async(std::launch::async, [&renderer, recipe = recipes[i],
                                                                              notes = std::move(noteTracks[i]),
                                                                              entry = missedEffects[i].second] {
                                 return finish(recipe.name, renderer.effect(recipe, notes), entry, renderer);
                             }));

    for (auto& [name, result] : pending)
        baked.emplace(name, result.get());
    std::vector<BakedSound> sounds;
    for (auto& [name, sound] : baked)
        sounds.push_back(std::move(sound));
    return sounds;
}

} // namespace bake
