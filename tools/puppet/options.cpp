/*
 * Reads the puppet's command line into its options. Defaults are set first and each argument then
 * overwrites its own field, so a repeated option takes its last value. Wrong input of any kind
 * ends in std::invalid_argument, whose text names the trouble.
 */
#include "puppet/options.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace puppet {
namespace {

// The sign is left to the type and the caller: "-5" reads as an int and is then refused by size,
// while the unsigned seed does not accept a minus.
template <typename Number>
Number positive(std::string_view text, std::string_view option) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(std::string(option) + ": not a number: " + std::string(text));
    return value;
}

runtime::Size size(std::string_view text) {
    // Splits at the first x, so in "1280x720x2" the height would be "720x2", which is refused as a
    // number.
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos)
        throw std::invalid_argument("--size takes WxH, not " + std::string(text));
    const runtime::Size result{positive<int>(text.substr(0, by), "--size"),
                               positive<int>(text.substr(by + 1), "--size")};
    if (result.width <= 0 || result.height <= 0)
        throw std::invalid_argument("--size must be at least 1x1");
    return result;
}

} // namespace

Options parseOptions(std::span<const char* const> arguments, const std::filesystem::path& defaultPackage) {
    Options options{.package = defaultPackage};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--no-ads") {
            options.ads = false;
            continue;
        }
        // Unknown names are refused before a value is asked for, so a mistyped last option is
        // reported as unknown.
        if (option != "--size" && option != "--seed" && option != "--package" && option != "--out")
            throw std::invalid_argument("unknown option " + std::string(option));
        if (i + 1 == arguments.size())
            throw std::invalid_argument(std::string(option) + " takes a value");
        // Steps over the value, which is taken whatever it looks like: after "--out", even
        // "--no-ads" is a folder name.
        const std::string_view value = arguments[++i];
        if (option == "--size")
            options.size = size(value);
        else if (option == "--seed")
            options.seed = positive<std::uint64_t>(value, option);
        else if (option == "--package")
            options.package = value;
        else
            options.out = value;
    }
    return options;
}

} // namespace puppet
