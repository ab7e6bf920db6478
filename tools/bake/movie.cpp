/*
 * Bakes movie folders into movie files, loose images and licence notices, and skips the work when
 * a fingerprint of the content matches the last run. For each movie the clip files are read and
 * expanded first, because they tell which sheets and fonts are needed; pictures and fonts are
 * baked next, and the clips are compiled against them. The library can also be made on its own,
 * without writing a package. Baked pieces are kept in cache folders that the movies share, and
 * those of pictures and fonts are pruned only after the last movie. The stamp is written at the
 * very end, so an interrupted bake is done again.
 */
#include "movie.h"

#include "archive.h"
#include "clips.h"
#include "files.h"
#include "fonts.h"
#include "pictures.h"
#include "rasterising.h"
#include "sound/sound_bake.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

// A folder that does not exist gives an empty list, so a movie may leave out clips or art. Sorting
// makes the result independent of the order in which the directory is read.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

/// Reads and expands a movie's clip files, with what they include.
class ClipFiles {
public:
    // Both arguments are kept by reference and must outlive this object.
    ClipFiles(const Folders& folders, PictureBaker& pictures) : folders_(folders), pictures_(pictures) {}

    std::vector<Element> load(const std::string& movie) {
        std::vector<Element> files;
        // Each of the movie's own clip files starts with a fresh scope, so the files are not
        // expanded into one another's.
        for (const fs::path& file : filesIn(folders_.content / movie / "clips", ".xml"))
            files.push_back(expandFile(movie + "/clips/" + file.filename().string(), std::make_shared<Scope>()));
        return files;
    }

private:
    Element expandFile(const std::string& path, const ScopePtr& scope) {
        // The hook leads back to included(), which calls expandFile() for the file it names, so
        // includes may be nested.
        const IncludeHook includes = [this](const Element& include) { return included(include); };
        const Element root = parseFile(folders_.content / path, path);
        if (root.name != "clips")
            root.fail("a file of clips is <clips>, not <" + root.name + ">");
        return expand(root, scope, includes);
    }

    ScopeView included(const Element& include) {
        const std::string file = include.get("file");
        // A sheet can be included too; its scope comes from the sheets that the baker has loaded,
        // not from scopes_.
        if (file.ends_with(".svg"))
            return pictures_.sheets().load(file, include.origin).scope;
        // A file included from several places is expanded once, and they share its scope.
        if (const auto found = scopes_.find(file); found != scopes_.end())
            return found->second;
        if (!fs::is_regular_file(folders_.content / file))
            include.fail("no file " + file);
        auto scope = std::make_shared<Scope>();
        // The scope is registered before the file is expanded. If a.xml includes b.xml and that
        // includes a.xml again, the second request finds this entry and returns what the scope
        // holds so far; registering it afterwards would recurse without end.
        scopes_.emplace(file, scope);
        // Only the scope that this fills is wanted; the expanded element is dropped.
        expandFile(file, scope);
        return scope;
    }

    const Folders& folders_;
    PictureBaker& pictures_;
    // Keyed by the path as the include gives it, relative to the content folder.
    std::map<std::string, ScopeView> scopes_;
};

// Only fonts directly under a file's root are looked at. Their names are shared by all files of
// the movie, so the same name in two files is an error as well.
Fonts bakeFonts(const std::vector<Element>& files, const PictureCache& cache, Notices* notices) {
    Fonts fonts;
    for (const Element& file : files) {
        for (const Element& child : file.children) {
            if (child.name != "font")
                continue;
            if (!fonts.emplace(child.get("name"), bakeFont(child, cache)).second)
                child.fail("a second font called " + child.get("name"));
            // The notice is named after the folder that holds the licence: "fonts/abc/licence" is
            // stored as "abc.txt". Fonts with the same licence folder therefore share one entry.
            // Without `notices` nothing is collected.
            if (const std::optional<fs::path> licence = licenceOf(child); licence && notices)
                (*notices)[licence->parent_path().filename().string() + ".txt"] = readText(*licence).value_or("");
        }
    }
    return fonts;
}

std::vector<runtime::SoundPtr> bakeSounds(const Folders& folders, const std::string& movie, Notices* notices) {
    std::vector<runtime::SoundPtr> sounds;
    // Bake never plays them, so it has no decoder.
    const fs::path folder = folders.content / movie / "sounds";
    // Sounds are optional: a movie without the folder simply has none.
    if (!fs::is_directory(folder))
        return sounds;
    for (BakedSound& sound : bake::bakeSounds(folder, folders.cache / "sounds"))
        sounds.push_back(std::make_shared<runtime::Sound>(sound.name, sound.frameCount, std::move(sound.ogg),
                                                          [](const runtime::Bytes&) { return runtime::Samples{}; }));
    // The soundfont's notice is added only if at least one sound was made.
    if (!sounds.empty() && notices)
        (*notices)["soundfont.txt"] = soundfontNotice();
    return sounds;
}

/// The sheets that the `<place picture>`s under `element` take from.
void sheetsPlaced(const Element& element, PictureBaker& pictures, const std::string& movie,
                  std::vector<const Sheet*>& sheets) {
    if (element.name == "place" && element.find("picture")) {
        const Sheet* sheet = pictures.locate(element.get("picture"), movie, element).first;
        // Compares addresses, so a sheet that many places use is listed once, in the order of
        // first use.
        if (std::ranges::find(sheets, sheet) == sheets.end())
            sheets.push_back(sheet);
    }
    // Places may sit at any depth, so the search goes down through all the children.
    for (const Element& child : element.children)
        sheetsPlaced(child, pictures, movie, sheets);
}

// Checks the root element and its two attributes here, so that callers can use "main" and "file"
// without testing for them again.
Element movieFile(const Folders& folders, const std::string& movie) {
    const std::string path = movie + "/movie.xml";
    Element root = parseFile(folders.content / path, path);
    if (root.name != "movie" || !root.find("main") || !root.find("file"))
        root.fail("a movie is <movie main=\"Class\" file=\"movies/Name.movie\">");
    return root;
}

/// `count` numbers from an attribute, or nothing.
std::optional<std::vector<double>> numbersOf(const Element& element, std::string_view attribute, std::size_t count) {
    // An item that does not read as a number is left out, and the count is compared afterwards: "0
    // 0 ten 20" gives three numbers, so a request for four returns nothing.
    std::vector<double> numbers;
    for (const std::string& item : splitList(element.get(attribute)))
        if (const std::optional<double> n = toNumber(item))
            numbers.push_back(*n);
    if (numbers.size() != count)
        return std::nullopt;
    return numbers;
}

void bakeImage(const Element& image, PictureBaker& pictures, const std::string& movie, const Folders& folders) {
    const auto [sheet, id] = pictures.locate(image.get("picture"), movie, image);
    const std::optional<std::vector<double>> box = numbersOf(image, "box", 4);
    const std::optional<std::vector<double>> size = numbersOf(image, "size", 2);
    // Limits each side of the bitmap before it is drawn. The size is cut to whole pixels further
    // down, so 100.7 becomes 100, and the lower limit of 1 keeps that from reaching 0.
    const auto fits = [](double pixels) { return pixels >= 1 && pixels <= 8192; };
    if (!box || !size || (*box)[2] <= 0 || (*box)[3] <= 0 || !fits((*size)[0]) || !fits((*size)[1]) ||
        !image.find("file"))
        image.fail("an image has a file, a picture, a box=\"x y width height\" and a size=\"width height\"");
    // The image is drawn directly from the sheet's SVG, because it needs its own box and pixel
    // size rather than the picture baked for the clips.
    const SvgDocument document(pictures.sheets().document(*sheet), sheet->root.origin);
    const runtime::Bitmap bitmap =
        document.renderBox(Sheets::idOf(*sheet, id), {(*box)[0], (*box)[1], (*box)[2], (*box)[3]},
                           {static_cast<int>((*size)[0]), static_cast<int>((*size)[1])});
    const runtime::Bytes png = encodePng(bitmap);
    const fs::path file = folders.package / image.get("file");
    // The file attribute may name a subfolder of the package that is not there yet.
    fs::create_directories(file.parent_path());
    writeBytes(file, png);
}

} // namespace

runtime::Library bakeLibrary(const Folders& folders, const std::string& movie, Notices* notices) {
    const Element root = movieFile(folders, movie);
    PictureBaker pictures(folders.content, folders.cache / "pictures");
    // Comes before the sheets and fonts, which are collected from these expanded elements.
    const std::vector<Element> files = ClipFiles(folders, pictures).load(movie);
    // Every picture of the movie's own sheets is baked, so that one with no ink is found whether used or not, and
    // so is every sheet that the clips take pictures from, all at once.
    std::vector<const Sheet*> sheets;
    // The list holds pointers to sheets owned by `pictures`, which has to stay alive while they
    // are used.
    for (const fs::path& sheet : filesIn(folders.content / movie / "art", ".svg"))
        sheets.push_back(&pictures.sheets().load(movie + "/art/" + sheet.filename().string(), root.origin));
    for (const Element& file : files)
        sheetsPlaced(file, pictures, movie, sheets);
    pictures.bake(sheets);
    const Fonts fonts = bakeFonts(files, PictureCache(folders.cache / "fonts"), notices);
    // Captures local variables by reference, so it is good only during this call.
    const PictureLookup lookup = [&](const std::string& name, const Element& at) {
        return pictures.find(name, movie, at);
    };
    runtime::Library library{.mainClass = root.get("main"), .clips = compileClips(files, lookup, fonts)};
    // Can be checked only after compiling, when the library has its clips. It catches a wrong main
    // class at bake time.
    if (!library.findClip(library.mainClass))
        root.fail("no clip of the main class " + library.mainClass);
    library.sounds = bakeSounds(folders, movie, notices);
    return library;
}

namespace {

/// Writes the movie file and the loose pictures that the folder's `movie.xml` asks for.
void bakeMovie(const Folders& folders, const std::string& movie, Notices& notices) {
    const Element root = movieFile(folders, movie);
    writeMovie(bakeLibrary(folders, movie, &notices), folders.package / root.get("file"));
    PictureBaker pictures(folders.content, folders.cache / "pictures");
    for (const Element& child : root.children) {
        // Text between the elements, such as line breaks, is passed over; any other element is an
        // error, so a misspelt tag does not go unnoticed.
        if (child.name == "image")
            bakeImage(child, pictures, movie, folders);
        else if (!child.isText())
            child.fail("a movie holds only <image>s");
    }
}

/// Every file under the content folder, by name and content, and the bake that reads them.
std::uint64_t fingerprint(const fs::path& content) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // The hash depends on the order in which files are fed in, and the directory walk promises
    // none.
    std::ranges::sort(files);
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // The time at which bake itself was last written takes part, so a rebuilt bake does not trust
    // what an older one made. If its path cannot be read, 0 is used.
    const auto built = error ? 0 : fs::last_write_time(self, error).time_since_epoch().count();
    std::uint64_t hash = hashOf(std::to_string(built), hashOf("content 1"));
    for (const fs::path& file : files) {
        // Each hash is the seed of the next, and the name goes in before the content, so renaming
        // a file changes the result even if its text stays the same.
        hash = hashOf(readText(file).value_or(""), hashOf(fs::relative(file, content).string(), hash));
    }
    return hash;
}

} // namespace

bool bakeContent(const Folders& folders) {
    // Taken before anything is baked, so the stamp describes the content as it was when the bake
    // began.
    const std::string stamp = std::to_string(fingerprint(folders.content));
    const fs::path stampFile = folders.cache / "content.stamp";
    std::string last;
    std::ifstream(stampFile) >> last;
    // A matching stamp is not enough: if the package folder was deleted, the content is baked
    // again.
    if (last == stamp && fs::is_directory(folders.package))
        return false;
    // Has to come before the first movie touches the cache, since the pruning below drops what
    // this run did not use.
    startCacheUse();
    Notices notices;
    // A folder without a movie.xml is not a movie, but others may still include its files. All
    // movies add to one set of notices, so a licence they share is written once.
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.content))
        if (fs::is_regular_file(entry.path() / "movie.xml"))
            bakeMovie(folders, entry.path().filename().string(), notices);
    fs::create_directories(folders.package / "notices");
    for (const auto& [name, text] : notices)
        std::ofstream(folders.package / "notices" / name, std::ios::binary) << text;
    // What no movie uses any more goes, so that the cache does not grow with every change.
    pruneCache(folders.cache / "pictures");
    pruneCache(folders.cache / "fonts");
    fs::create_directories(folders.cache);
    // Written last: if anything above throws, the old stamp remains and the next run bakes again.
    std::ofstream(stampFile) << stamp;
    return true;
}

} // namespace bake
