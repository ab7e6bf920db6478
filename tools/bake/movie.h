#pragma once

#include "runtime/library/library.h"

#include <filesystem>
#include <map>

namespace bake {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path package;
    std::filesystem::path cache;
};

/// The licences of what went into a package, by the name of their file in its `notices/` folder.
using Notices = std::map<std::string, std::string>;

/// The library that a movie folder's clips, sheets, fonts and sounds make, adding their licences to `notices`.
runtime::Library bakeLibrary(const Folders& folders, const std::string& movie, Notices* notices = nullptr);

/// Bakes every folder with a `movie.xml`, unless nothing under the content folder changed since the last time.
/// Tells whether it baked.
bool bakeContent(const Folders& folders);

} // namespace bake
