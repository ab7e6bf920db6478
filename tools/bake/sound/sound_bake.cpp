#include "sound_bake/sound_bake.h"

#include "sound_bake/recipe.h"
#include "sound_bake/render.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace bake {
namespace {

/// Bumped whenever the rendering changes, so that the cache does not hand back sounds made the old way.
constexpr std::string_view renderingVersion = "sounds 5";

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

    /// Where a sound for this entry is made before it is stored: in the scratch folder of this bake.
    std::filesystem::path draft(const std::filesystem::path& work) const { return work / ogg_.filename(); }

    std::optional<BakedSound> load(const std::string& name) const {
        std::ifstream count(frames_);
        std::int64_t frames = 0;
        if (!(count >> frames) || !std::filesystem::exists(ogg_))
            return std::nullopt;
        const std::string bytes = readFile(ogg_);
        return BakedSound{name, {bytes.begin(), bytes.end()}, frames};
    }

    /// Moves the finished draft in and writes its length last, so that an entry cut short is never taken. Each
    /// step replaces the file whole, so bakes that share the cache and make the same sound at once do no harm.
    BakedSound store(const std::string& name, const std::filesystem::path& draft, std::int64_t frames) const {
        std::filesystem::rename(draft, ogg_);
        const auto count = std::filesystem::path(draft).replace_extension(".frames");
        std::ofstream(count) << frames << '\n';
        std::filesystem::rename(count, frames_);
        return *load(name);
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

/// The sounds of one folder: those found in the cache at once, the others as they are rendered, side by side.
class Bakery {
public:
    Bakery(const std::filesystem::path& cache, const std::filesystem::path& work, const Renderer& renderer)
        : cache_(cache), work_(work), renderer_(renderer) {}

    void addScores(const std::map<std::string, Source>& scores) {
        for (const auto& [name, score] : scores) {
            const CacheEntry entry(cache_, "score\n" + score.text);
            if (!take(name, entry))
                render(name, entry, [this, file = score.file] { return renderer_.tune(file); });
        }
    }

    /// The notes of all the effects to be rendered are played in one go, which is many times quicker.
    void addEffects(const std::map<std::string, Source>& recipes) {
        std::vector<Recipe> missed;
        std::vector<CacheEntry> entries;
        for (const auto& [name, recipe] : recipes) {
            const CacheEntry entry(cache_, "effect\n" + recipe.text);
            if (!take(name, entry)) {
                missed.push_back(parseRecipe(recipe.file));
                entries.push_back(entry);
            }
        }
        auto notes = renderer_.notes(missed);
        for (std::size_t i = 0; i < missed.size(); ++i)
            render(missed[i].name, entries[i],
                   [this, recipe = missed[i], notes = std::move(notes[i])] { return renderer_.effect(recipe, notes); });
    }

    /// By name; throws the first failure.
    std::vector<BakedSound> sounds() {
        for (auto& [name, result] : pending_)
            baked_.emplace(name, result.get());
        pending_.clear();
        std::vector<BakedSound> sounds;
        for (auto& [name, sound] : baked_)
            sounds.push_back(std::move(sound));
        return sounds;
    }

private:
    bool take(const std::string& name, const CacheEntry& entry) {
        auto hit = entry.load(name);
        if (hit)
            baked_.emplace(name, std::move(*hit));
        return hit.has_value();
    }

    void render(const std::string& name, const CacheEntry& entry, std::function<Track()> make) {
        pending_.emplace_back(name, std::async(std::launch::async, [this, name, entry, make = std::move(make)] {
                                  const Track track = make();
                                  const auto draft = entry.draft(work_);
                                  renderer_.encode(track, draft);
                                  return entry.store(name, draft, track.frames());
                              }));
    }

    std::filesystem::path cache_;
    std::filesystem::path work_;
    const Renderer& renderer_;
    std::map<std::string, BakedSound> baked_;
    std::vector<std::pair<std::string, std::future<BakedSound>>> pending_;
};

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
    const auto scores = sourcesOf(soundsFolder, ".abc");
    const auto recipes = sourcesOf(soundsFolder, ".sfx");
    for (const auto& [name, recipe] : recipes)
        if (scores.contains(name))
            throw std::runtime_error(recipe.file.string() + ": a score has the same name");

    const WorkFolder work(cacheFolder);
    const Renderer renderer(work.path(), soundfontFile());
    Bakery bakery(cacheFolder, work.path(), renderer);
    bakery.addScores(scores);
    bakery.addEffects(recipes);
    return bakery.sounds();
}

} // namespace bake
