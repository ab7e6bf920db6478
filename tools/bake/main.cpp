// bake: turns the content folder into the app's package, and shows what it makes.

#include "contact_sheet.h"
#include "element.h"
#include "files.h"
#include "frames.h"
#include "movie.h"
#include "pictures.h"
#include "rasterising.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <span>

namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(usage:
  bake <content> <package> <cache>            bake every movie folder, when anything changed
  bake pictures <folder>[/<sheet>] <out.png>  every picture of a sheet, or of a folder, on one sheet
       [--content <content>]
  bake frames <folder> <class> <out.png> <frames>   a clip's frames drawn as the app draws them, such as 1,90,180
       [--content <content>]
)";

// Looks for the option anywhere among the arguments and takes the first match. The loop stops one
// short of the end, so there is an argument after the match to return; without a match the folder
// set at build time is used.
fs::path contentOption(std::span<char*> arguments) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (std::string_view(arguments[i]) == "--content")
            return arguments[i + 1];
    return LARKSPIRE_CONTENT;
}

/// The build's own cache beside bake, so that what the build baked is not baked again.
fs::path cacheFolder() {
    // With an error code the call does not throw, so where the link cannot be read the cache goes
    // into the temporary folder instead.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::temp_directory_path() / "bake-cache" : self.parent_path() / "bake-cache";
}

// The word "pictures" is already taken off: arguments[0] names the folder or sheet, and
// arguments[1] is the PNG to write.
int showPictures(std::span<char*> arguments) {
    const fs::path content = contentOption(arguments);
    const std::string what = arguments[0];
    bake::PictureBaker baker(content, cacheFolder() / "pictures");
    std::vector<fs::path> sheets;
    // A name with an art folder under it means all of its sheets; anything else is read as one
    // sheet.
    if (fs::is_directory(content / what / "art")) {
        for (const fs::directory_entry& entry : fs::directory_iterator(content / what / "art"))
            if (entry.path().extension() == ".svg")
                sheets.push_back(fs::relative(entry.path(), content));
        // Directory order is unspecified, so sorting keeps the pictures in the same places from
        // run to run.
        std::ranges::sort(sheets);
    } else {
        const fs::path path(what);
        // The art folder is put in between: "town/house" becomes "town/art/house.svg".
        sheets.push_back(path.parent_path() / "art" / (path.filename().string() + ".svg"));
    }
    std::vector<runtime::PicturePtr> pictures;
    // Loading a sheet needs a place to blame for errors; here no file asked for it, so the command
    // line stands in.
    const bake::Origin commandLine{std::make_shared<const std::string>("command line"), 0};
    for (const fs::path& sheet : sheets)
        std::ranges::copy(baker.bake(baker.sheets().load(sheet.string(), commandLine)), std::back_inserter(pictures));
    bake::writeBytes(arguments[1], bake::encodePng(bake::contactSheet(pictures)));
    std::printf("%zu pictures\n", pictures.size());
    return 0;
}

int showFrames(std::span<char*> arguments) {
    // The package folder stays empty because this path bakes a library in memory and writes
    // nothing to a package.
    const bake::Folders folders{contentOption(arguments), {}, cacheFolder()};
    // The list is read before the movie is baked, so a mistake in it shows without waiting for the
    // bake.
    const std::vector<std::string> frames = bake::frameList(arguments[3]);
    bake::writeBytes(arguments[2],
                     bake::encodePng(bake::frameSheet(bake::bakedMovie(folders, arguments[0]), arguments[1], frames)));
    std::printf("%zu frames\n", frames.size());
    return 0;
}

int run(std::span<char*> arguments) {
    // The command word is tested before the three-folder form, which also has three arguments.
    // With too few arguments for its command, a call falls through to the count check below.
    if (arguments.size() >= 3 && std::string_view(arguments[0]) == "pictures")
        return showPictures(arguments.subspan(1));
    if (arguments.size() >= 5 && std::string_view(arguments[0]) == "frames")
        return showFrames(arguments.subspan(1));
    if (arguments.size() != 3) {
        std::fputs(usage, stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // The line is printed only when something was baked; unchanged content ends quietly, also with
    // status 0.
    if (bake::bakeContent({arguments[0], arguments[1], arguments[2]}))
        std::printf("baked %s in %.1f s\n", arguments[1],
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}

} // namespace

// The exit status is 0 for success, 1 for a failure and 2 for wrong usage. A BakeError is caught
// first and printed as it is, while other exceptions get the tool's name in front.
int main(int argc, char** argv) {
    try {
        return run(std::span(argv + 1, static_cast<std::size_t>(argc - 1)));
    } catch (const bake::BakeError& error) {
        std::cerr << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
    }
    return 1;
}
