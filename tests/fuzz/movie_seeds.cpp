// Cuts baked movies into small ones for the movie fuzzer to start from: each keeps one clip as its main object,
// with the clips, pictures and fonts that it needs and the movie's smallest sound, renumbered to fit. Small
// movies are read many times a second; the whole ones, a few times.
//
//     movie_seeds OUTPUT_FOLDER MOVIE...

#include "zip_members.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace {

// Compared with the packed size of a whole movie, and with the summed unpacked sizes of the
// pictures, masks and sound of a cut one; the index of a cut movie is not counted.
constexpr std::size_t seedBudget = 32 * 1024;
// What the spread aims for, not a strict limit: 119 seeds give a step of 1, and all 119 are
// written.
constexpr std::size_t seedsPerMovie = 60;

using Renumbering = std::map<std::size_t, std::size_t>;

std::vector<pugi::xml_node> childrenNamed(const pugi::xml_node& movie, const char* name) {
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xml_node& node : movie.children(name))
        nodes.push_back(node);
    return nodes;
}

/// The files of one movie and the parts of its index.
struct Movie {
    fuzz::Members files;
    pugi::xml_document index;
    // A node's position in its list is the number by which the index refers to it. The nodes are
    // handles into the document above and are valid only as long as it is.
    std::vector<pugi::xml_node> pictures, fonts, sounds, clips;
};

/// A clip and all that it needs, by index in the whole movie, in the order first met.
struct Closure {
    std::vector<std::size_t> clips, pictures, fonts;
};

// Keeping each index once, in the order met, makes its position its new number. It also lets the
// walk in closureOf() end when clips are shared or refer to each other.
void note(std::vector<std::size_t>& list, std::size_t index) {
    if (std::ranges::find(list, index) == list.end())
        list.push_back(index);
}

// The clip list doubles as the queue: clips found on the way are appended and visited in their
// turn. The loop counts by index because appending may move the list's storage. The root stays at
// position 0, which cut() relies on.
Closure closureOf(const Movie& movie, std::size_t root) {
    Closure closure{.clips = {root}};
    for (std::size_t next = 0; next < closure.clips.size(); ++next)
        for (const pugi::xml_node& place : movie.clips[closure.clips[next]].children("place")) {
            if (place.attribute("clip"))
                note(closure.clips, place.attribute("clip").as_ullong());
            if (place.attribute("picture"))
                note(closure.pictures, place.attribute("picture").as_ullong());
            if (place.attribute("font"))
                note(closure.fonts, place.attribute("font").as_ullong());
        }
    // Fonts wait until all clips have been walked, since only then is their list complete. Their
    // glyphs can add pictures but no further clips or fonts.
    for (const std::size_t font : closure.fonts)
        for (const pugi::xml_node& glyph : movie.fonts.at(font).children("glyph"))
            if (glyph.attribute("picture"))
                note(closure.pictures, glyph.attribute("picture").as_ullong());
    return closure;
}

// A file that the archive does not hold counts as zero bytes.
std::size_t bytesOf(const Movie& movie, const pugi::xml_node& node, const char* attribute) {
    const auto found = movie.files.find(node.attribute(attribute).value());
    return found == movie.files.end() ? 0 : found->second.size();
}

// Maps old numbers to new ones: if 7, 2 and 9 are kept in that order, 7 becomes 0, 2 becomes 1 and
// 9 becomes 2.
Renumbering renumbering(const std::vector<std::size_t>& kept) {
    Renumbering numbers;
    for (std::size_t i = 0; i < kept.size(); ++i)
        numbers[kept[i]] = i;
    return numbers;
}

// The node is a handle, so the change lands in the document though it is passed by value. A
// missing attribute is left alone; a number outside the closure makes at() throw.
void renumber(pugi::xml_node node, const char* attribute, const Renumbering& numbers) {
    if (pugi::xml_attribute value = node.attribute(attribute))
        value.set_value(static_cast<unsigned long long>(numbers.at(value.as_ullong())));
}

// Files keep their names, so one that several nodes share is stored once.
void take(fuzz::Members& into, const Movie& movie, const pugi::xml_node& node, const char* attribute) {
    const std::string name = node.attribute(attribute).value();
    if (const auto found = movie.files.find(name); found != movie.files.end())
        into[name] = found->second;
}

// Builds a new index and its set of files. Elements are appended in the order of the closure's
// lists, because the new numbers are positions in those lists; appending in another order would
// point the references at the wrong parts. The source movie is left as it was, since append_copy()
// makes deep copies.
fuzz::Members cut(const Movie& movie, const Closure& closure, const pugi::xml_node* sound) {
    pugi::xml_document index;
    pugi::xml_node root = index.append_child("movie");
    fuzz::Members files;
    const Renumbering pictures = renumbering(closure.pictures);
    const Renumbering fonts = renumbering(closure.fonts);
    const Renumbering clips = renumbering(closure.clips);
    for (const std::size_t picture : closure.pictures) {
        root.append_copy(movie.pictures[picture]);
        take(files, movie, movie.pictures[picture], "file");
        take(files, movie, movie.pictures[picture], "mask");
    }
    for (const std::size_t font : closure.fonts)
        for (pugi::xml_node glyph : root.append_copy(movie.fonts[font]).children("glyph"))
            renumber(glyph, "picture", pictures);
    // Null when the movie has no sounds.
    if (sound) {
        root.append_copy(*sound);
        take(files, movie, *sound, "file");
    }
    for (const std::size_t clip : closure.clips) {
        pugi::xml_node copy = root.append_copy(movie.clips[clip]);
        for (pugi::xml_node place : copy.children("place")) {
            renumber(place, "clip", clips);
            renumber(place, "picture", pictures);
            renumber(place, "font", fonts);
        }
    }
    // The clip that the seed is cut for is the first one written.
    pugi::xml_node main = root.child("clip");
    // The main object is chosen by class name, so a clip without one is given a name. An attribute
    // that is there but empty is reused, so that the element does not end up with two.
    if (std::string_view(main.attribute("class").value()).empty())
        (main.attribute("class") ? main.attribute("class") : main.append_attribute("class")).set_value("Seed");
    root.prepend_attribute("main").set_value(main.attribute("class").value());
    std::ostringstream text;
    index.save(text, "", pugi::format_raw);
    const std::string written = text.str();
    // The index is written last, once all references are renumbered.
    files["movie.xml"] = runtime::Bytes(written.begin(), written.end());
    return files;
}

/// The clips that show text carry big pictures besides, so each font also gets a clip of its own: the first line
/// of text that uses it, alone.
void addTextClips(Movie& movie) {
    // New clips go to the end of both the document and the list, so the numbers of the existing
    // ones still hold. The loop runs over a copy of the list, because push_back() may move the
    // storage of the original.
    pugi::xml_node root = movie.index.child("movie");
    std::set<std::string> fonts;
    for (const pugi::xml_node& clip : std::vector(movie.clips))
        for (const pugi::xml_node& place : clip.children("place"))
            if (place.attribute("font") && fonts.insert(place.attribute("font").value()).second) {
                // Reached once for each font, as insert() reports success only for a value it has
                // not seen.
                pugi::xml_node text = root.append_child("clip");
                text.append_copy(clip.attribute("frames"));
                text.append_copy(place);
                movie.clips.push_back(text);
            }
}

// Returns how many seeds were written, and throws if the file cannot be unpacked or has no
// readable index.
std::size_t cutMovie(const std::filesystem::path& file, const std::filesystem::path& output) {
    std::ifstream in(file, std::ios::binary);
    const runtime::Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    Movie movie;
    // The limit on unpacked data is one gibibyte, far above what the fuzzer allows itself, because
    // whole movies are read here.
    std::optional<fuzz::Members> files = fuzz::unpack(bytes.data(), bytes.size(), std::size_t{1} << 30);
    if (!files || !files->contains("movie.xml"))
        throw std::runtime_error(file.string() + " is not a movie");
    movie.files = std::move(*files);
    const runtime::Bytes& index = movie.files.at("movie.xml");
    if (!movie.index.load_buffer(index.data(), index.size()))
        throw std::runtime_error(file.string() + " has no index");
    const pugi::xml_node root = movie.index.child("movie");
    movie.pictures = childrenNamed(root, "picture");
    movie.fonts = childrenNamed(root, "font");
    movie.sounds = childrenNamed(root, "sound");
    movie.clips = childrenNamed(root, "clip");

    // Has to come after the lists are filled, which it reads and extends, and before the loop
    // below, so that the text clips get seeds too.
    addTextClips(movie);
    const auto smallest = std::ranges::min_element(
        movie.sounds, {}, [&](const pugi::xml_node& sound) { return bytesOf(movie, sound, "file"); });
    // min_element() gives the end for an empty list, which becomes null here. The pointer stays
    // good because the sounds are not changed after this.
    const pugi::xml_node* sound = smallest == movie.sounds.end() ? nullptr : &*smallest;
    std::vector<fuzz::Members> seeds;
    // A small movie is also kept whole. Its files still hold the index as it was read; the text
    // clips were added only to the parsed document.
    if (bytes.size() <= seedBudget)
        seeds.push_back(movie.files);
    for (std::size_t clip = 0; clip < movie.clips.size(); ++clip) {
        const Closure closure = closureOf(movie, clip);
        // The sound goes into every cut seed, so its size counts against each one's budget.
        std::size_t size = sound ? bytesOf(movie, *sound, "file") : 0;
        for (const std::size_t picture : closure.pictures)
            size += bytesOf(movie, movie.pictures[picture], "file") + bytesOf(movie, movie.pictures[picture], "mask");
        if (size <= seedBudget)
            seeds.push_back(cut(movie, closure, sound));
    }
    // An even spread over the movie, from its first clips to its last.
    const std::size_t step = std::max<std::size_t>(1, seeds.size() / seedsPerMovie);
    std::size_t written = 0;
    for (std::size_t i = 0; i < seeds.size(); i += step) {
        const runtime::Bytes packed = fuzz::pack(seeds[i]);
        // The number in the name is the seed's place in the full list, so it jumps by the step.
        std::ofstream(output / (file.filename().string() + "-" + std::to_string(i)), std::ios::binary)
            .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
        ++written;
    }
    return written;
}

} // namespace

int main(int argc, char** argv) {
    // Wrong usage ends with 2, a movie that fails with 1. The first failure stops the run, but
    // seeds already written for earlier movies stay.
    if (argc < 3) {
        std::cerr << "usage: movie_seeds OUTPUT_FOLDER MOVIE...\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    try {
        for (int i = 2; i < argc; ++i)
            std::cout << argv[i] << ": " << cutMovie(argv[i], output) << " seeds\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
