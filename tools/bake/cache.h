#pragma once

#include "runtime/library/picture.h"

#include <filesystem>
#include <optional>

namespace bake {

/// A 64-bit FNV-1a hash, the same from run to run, for keying the cache by content.
std::uint64_t hashOf(std::string_view text, std::uint64_t seed = 0xcbf29ce484222325ULL);

/// Baked pictures kept between runs, one file for each key.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Nothing when the key was never stored or its file is damaged.
    std::optional<std::vector<runtime::Picture>> find(std::uint64_t key) const;
    void store(std::uint64_t key, const std::vector<runtime::Picture>& pictures) const;

private:
    std::filesystem::path fileOf(std::uint64_t key) const;

    std::filesystem::path folder_;
};

/// Starts counting which cache entries are used, for `pruneCache`.
void startCacheUse();
/// Removes the entries of a cache folder that were neither stored nor found since `startCacheUse`.
void pruneCache(const std::filesystem::path& folder);

} // namespace bake
