/*
 * Bakes tiny movies with one fault each and checks that the error names the file and line to
 * blame. failure() writes a sheet and a clip file to a scratch folder, bakes them and gives back
 * the text of the BakeError, or an empty string when the bake went through. Each fault replaces
 * either the good sheet or the good clips and keeps the other. A separate test shows that the good
 * pair bakes, so a message can only come from the replaced half.
 */
#include "element.h"
#include "movie.h"

#include <gmock/gmock.h>

#include <fstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Saved as a.svg, so clips reach its one picture as a/dot.
constexpr const char* goodSheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="dot"><circle r="5" fill="#f00"/></g>
</svg>)";

// The class has to match the main class that failure() writes into movie.xml, or every bake would
// stop there.
constexpr const char* goodClips = R"(<clips>
  <clip class="Main"><place name="a" picture="a/dot"/></clip>
</clips>)";

// Holds bare pointers, so it must be filled with string literals or other text that outlives it.
struct Fault {
    const char* sheet;
    const char* clips;
    /// Where and why bake stops.
    const char* message;
};

/// Bakes a movie of one sheet and one clip file; gives what bake said when it stopped.
std::string failure(const Fault& fault) {
    // The process id keeps test programs that run side by side out of each other's folders.
    const fs::path scratch = fs::temp_directory_path() / ("bake-failures-" + std::to_string(::getpid()));
    const fs::path content = scratch / "content";
    // Only the content starts afresh for each fault; the package and cache folders stay from one
    // call to the next.
    fs::remove_all(content);
    fs::create_directories(content / "m/art");
    fs::create_directories(content / "m/clips");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the bake reads them.
    std::ofstream(content / "m/movie.xml") << R"(<movie main="Main" file="movies/M.movie"/>)";
    std::ofstream(content / "m/art/a.svg") << fault.sheet;
    std::ofstream(content / "m/clips/c.xml") << fault.clips;
    try {
        // Paths in the messages start at the movie's name, m, and not at the scratch folder, which
        // is why the expected texts can be fixed.
        bakeLibrary({content, scratch / "package", scratch / "cache"}, "m");
    } catch (const BakeError& error) {
        // Only BakeError is caught; an exception of another type leaves the function and fails the
        // test.
        return error.what();
    }
    return "";
}

TEST(Failures, TheGoodMovieBakes) {
    // Compared for equality, since every string starts with an empty one and StartsWith would
    // prove nothing here.
    EXPECT_EQ(failure({goodSheet, goodClips, ""}), "");
}

TEST(Failures, NameTheFileAndLine) {
    const std::vector<Fault> faults{
        {goodSheet, "<clips>\n<clip class=\"Main\"><place picture=\"a/nothing\"/></clip></clips>",
         "m/clips/c.xml:2: no picture nothing in m/art/a.svg"},
        {goodSheet, "<clips>\n<clip class=\"Main\"><place picture=\"b/dot\"/></clip></clips>",
         "m/clips/c.xml:2: no sheet m/art/b.svg"},
        {"<svg>\n<g id=\"dot\"><use href=\"#ring\"/></g></svg>", goodClips, "m/art/a.svg:2: no id 'ring'"},
        {"<svg>\n<g id=\"dot\" fill=\"url(#shine)\"><circle r=\"2\"/></g></svg>", goodClips,
         "m/art/a.svg:2: no id 'shine'"},
        {goodSheet, "<clips>\n<clip class=\"Main\"><place clip=\"Comb\"/></clip></clips>",
         "m/clips/c.xml:2: no clip of class Comb"},
        {goodSheet, "<clips><clip class=\"Main\">\n<stop frame=\"end\"/></clip></clips>",
         "m/clips/c.xml:2: no label 'end'"},
        {goodSheet, "<clips><clip class=\"Main\">\n<place picture=\"a/dot\" mask=\"cover\"/></clip></clips>",
         "m/clips/c.xml:2: no sibling 'cover'"},
        {goodSheet, "<clips><clip class=\"Main\">\n<text font=\"money\"/></clip></clips>",
         "m/clips/c.xml:2: no font 'money'"},
        {goodSheet, "<clips>\n<font name=\"money\" font-family=\"No Such Face\"/><clip class=\"Main\"/></clips>",
         "m/clips/c.xml:2: no font 'No Such Face' is installed"},
        {goodSheet, "<clips><clip class=\"Main\">\n<sprite/></clip></clips>",
         "m/clips/c.xml:2: <sprite> is not known in a clip"},
        {goodSheet, "<clips><clip class=\"Main\">\n<place picture=\"a/dot\" colour=\"red\"/></clip></clips>",
         "m/clips/c.xml:2: <place> has no attribute 'colour'"},
        {goodSheet,
         "<clips><clip class=\"Main\"><place picture=\"a/dot\">\n<key frame=\"1\" size=\"2\"/></place>"
         "</clip></clips>",
         "m/clips/c.xml:2: <key> has no attribute 'size'"},
        {goodSheet,
         "<clips><clip class=\"Main\" frames=\"5\"><place picture=\"a/dot\">\n<key frame=\"6\" x=\"2\"/>"
         "</place></clip></clips>",
         "m/clips/c.xml:2: frame 6 lies outside the clip's 5 frames"},
        {goodSheet, "<clips><clip class=\"Main\">\n<place picture=\"a/dot\" on=\"3-\"/></clip></clips>",
         "m/clips/c.xml:2: '3-' is not a span"},
        {"<svg>\n<g id=\"dot\"/>\n<g id=\"blank\"><circle r=\"0\"/></g></svg>", goodClips,
         "m/art/a.svg:2: picture dot has no ink"},
        {"<svg><defs><filter id=\"f\">\n<feDropShadow dy=\"2\"/></filter></defs>"
         "<g id=\"dot\" filter=\"url(#f)\"><circle r=\"3\"/></g></svg>",
         goodClips, "m/art/a.svg:2: librsvg draws nothing for feDropShadow"},
        {"<svg><style>\ng > .ink { fill: red }</style><g id=\"dot\"><circle r=\"3\"/></g></svg>", goodClips,
         "m/art/a.svg:2: a style takes only .class and tag selectors"},
        {goodSheet,
         "<clips><clip class=\"Main\"><place clip=\"Loop\"/></clip>\n<clip class=\"Loop\">"
         "<clip><place clip=\"Loop\"/></clip></clip></clips>",
         "m/clips/c.xml:2: this makes a clip contain itself"},
        {goodSheet, "<clips><clip class=\"Main\"/>\n<clip class=\"Main\"/></clips>",
         "m/clips/c.xml:2: a second clip of class Main"},
        {goodSheet, "<clips>\n<clip class=\"Other\"/></clips>", "m/movie.xml:1: no clip of the main class Main"},
        {goodSheet, "<clips><clip class=\"Main\">\n<place picture=\"a/{dot\"/></clip></clips>",
         "m/clips/c.xml:2: a brace is not closed"},
        {goodSheet,
         "<clips><template name=\"t\" params=\"p\">\n<place picture=\"a/{p}\"/></template>\n"
         "<clip class=\"Main\"><t p=\"nope\"/></clip></clips>",
         "m/clips/c.xml:2 (from m/clips/c.xml:3): no picture nope"},
        {goodSheet, "<clips><clip class=\"Main\"><frame at=\"3\"/>\n<frame at=\"2\"/></clip></clips>",
         "m/clips/c.xml:2: 'at' skips ahead, past frame 3"},
        {goodSheet, "<clips><clip class=\"Main\"><frame>\n<place picture=\"a/dot\" on=\"1\"/></frame></clip></clips>",
         "m/clips/c.xml:2: what a <frame> holds stands on that frame only"},
        {goodSheet, "<clips><clip class=\"Main\">\n<stop frame=\"1\" at=\"2\"/></clip></clips>",
         "m/clips/c.xml:2: <stop> has no attribute 'at'"},
        {goodSheet, "<clips><clip class=\"Main\">\n<place picture=\"a/dot\" hidden=\"yes\"/></clip></clips>",
         "m/clips/c.xml:2: 'hidden' is true or false"},
    };
    // Only the start of the message is compared, so more may follow it. A fault that bakes after
    // all gives an empty string, which fails against each of these messages.
    for (const Fault& fault : faults)
        EXPECT_THAT(failure(fault), ::testing::StartsWith(fault.message)) << fault.clips;
}

} // namespace
} // namespace bake
