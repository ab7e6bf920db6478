#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakedSound {
    /// The file stem, which is the sound's class name in the library.
    std::string name;
    /// Ogg Vorbis, stereo, at the runtime's sample rate.
    std::vector<std::uint8_t> ogg;
    std::int64_t frameCount;
};

/// Bakes every score (*.abc) and effect recipe (*.sfx) of the folder, by name. A sound whose source and
/// tools are unchanged comes from the cache folder. Throws, naming the file, on the first bad one.
std::vector<BakedSound> bakeSounds(const std::filesystem::path& soundsFolder, const std::filesystem::path& cacheFolder);

/// The soundfont whose instruments play the scores and notes.
std::filesystem::path soundfontFile();
/// Its licence notice, which goes into the package with the sounds made from it.
std::string soundfontNotice();

} // namespace bake
