/*
 * Builds small package folders under a temporary root and checks which of them `findPackage` picks
 * when given the executable's folder.
 */
#include "app/package_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class PackageFolder : public testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    PackageFolder() : root(fs::temp_directory_path() / ("package-folder-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "bin");
    }
    ~PackageFolder() override { fs::remove_all(root); }

    void makePackage(const fs::path& folder) const {
        // An output stream creates no folders, so they must exist before the movie is written.
        fs::create_directories(folder / "movies");
        std::ofstream(folder / app::launcherMovie) << "movie";
    }

    fs::path root;
};

TEST_F(PackageFolder, IsFoundBesideTheExecutableInTheBuild) {
    makePackage(root / "bin/package");
    // Compared in canonical form, because the temporary folder's own path may contain symbolic
    // links.
    EXPECT_EQ(app::findPackage(root / "bin"), fs::canonical(root / "bin/package"));
}

TEST_F(PackageFolder, IsFoundWhereTheInstallPutsIt) {
    makePackage(root / "share/larkspire/package");
    EXPECT_EQ(app::findPackage(root / "bin"), fs::canonical(root / "share/larkspire/package"));
}

TEST_F(PackageFolder, NeedsTheMenusMovie) {
    // The folder is there but holds no movie, which must not count as a package.
    fs::create_directories(root / "bin/package/movies");
    EXPECT_EQ(app::findPackage(root / "bin"), std::nullopt);
}

} // namespace
