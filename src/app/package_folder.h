#pragma once

#include <filesystem>
#include <optional>

namespace app {

/// The file that marks a package folder: the menu's movie.
inline constexpr const char* launcherMovie = "movies/launcher.movie";

/// The app's package beside the executable in the build folder, or where the install puts it.
std::optional<std::filesystem::path> findPackage(const std::filesystem::path& executableFolder);

} // namespace app
