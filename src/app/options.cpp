/*
 * Turns the command line into an options value, or into the text of the first error met, at which
 * parsing stops. A size passes through two helpers that answer nullopt for bad input, and only the
 * parser words the message. The check that two options exclude each other waits until all
 * arguments are read, so their order doesn't matter.
 */
#include "app/options.h"

#include <charconv>

namespace app {
namespace {

constexpr int smallest = 100;
constexpr int largest = 16384;

std::optional<int> dimension(std::string_view text) {
    int value = 0;
    // The number must fill the whole text: "480x2" stops at the x and is refused, as are an empty
    // text, a leading space or plus sign, and a number too large for an int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < smallest || value > largest)
        return std::nullopt;
    return value;
}

std::optional<runtime::Size> sizeOf(std::string_view text) {
    // Splits at the first lower-case x: "800x480" gives "800" and "480", while "800X480" has no
    // split and is refused.
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos)
        return std::nullopt;
    const auto width = dimension(text.substr(0, by));
    const auto height = dimension(text.substr(by + 1));
    if (!width || !height)
        return std::nullopt;
    return runtime::Size{*width, *height};
}

} // namespace

std::variant<Options, std::string> parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so an unknown option behind --help is still an error.
            options.help = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--size" || argument.starts_with("--size=")) {
            std::string value;
            if (argument != "--size")
                value = argument.substr(7);
            else if (index + 1 < arguments.size())
                value = arguments[++index];
            else
                return "--size needs a size, such as --size 800x480";
            // A repeated --size overwrites the earlier one, so the last counts. The separate form
            // takes the next argument whatever it is, even another option, which then fails here
            // as a size.
            options.size = sizeOf(value);
            if (!options.size)
                return "--size takes WIDTHxHEIGHT in pixels, each from 100 to 16384, not \"" + value + "\"";
        } else {
            return "unknown option \"" + argument + "\" (--help lists the options)";
        }
    }
    if (options.size && options.fullscreen)
        return "--size and --fullscreen do not go together";
    return options;
}

std::string usage() {
    return "Usage: larkspire [--size WIDTHxHEIGHT | --fullscreen]\n"
           "A menu of four picture games for children.\n"
           "\n"
           "  --size WIDTHxHEIGHT  a window of that many pixels, such as --size 800x480\n"
           "                       (by default 1024x800, made smaller to fit the screen)\n"
           "  --fullscreen         the whole screen\n"
           "  --help               this text\n";
}

} // namespace app
