#pragma once

#include <string>

namespace puppet {

/// The number of live objects in an answer to `stats`.
inline long objectsIn(const std::string& stats) {
    const std::string key = "\"objects\": ";
    return std::stol(stats.substr(stats.find(key) + key.size()));
}

/// An answer to `stats` with this many more live objects and all else the same.
inline std::string withMoreObjects(std::string stats, long more) {
    const std::string key = "\"objects\": ";
    const std::size_t start = stats.find(key) + key.size();
    const std::size_t end = stats.find_first_not_of("0123456789", start);
    return stats.replace(start, end - start, std::to_string(objectsIn(stats) + more));
}

} // namespace puppet
