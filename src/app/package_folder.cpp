/*
 * Tries the build folder's package before the installed one and takes the first that holds the
 * launcher's movie; the error code keeps a failed lookup from throwing.
 */
#include "app/package_folder.h"

#include <array>

namespace app {

std::optional<std::filesystem::path> findPackage(const std::filesystem::path& executableFolder) {
    const std::array candidates{executableFolder / "package", executableFolder / "../share/larkspire/package"};
    for (const std::filesystem::path& folder : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / launcherMovie, error))
            return std::filesystem::weakly_canonical(folder, error);
    }
    return std::nullopt;
}

} // namespace app
