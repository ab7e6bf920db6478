#pragma once

#include "runtime/geometry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
    /// The window's size; the default, shrunk to the screen, when none is given.
    std::optional<runtime::Size> size;
    bool fullscreen = false;
    bool help = false;
};

/// The options of the command line (without the program's name), or one line that says what is wrong.
std::variant<Options, std::string> parseOptions(const std::vector<std::string>& arguments);

/// What `--help` prints.
std::string usage();

} // namespace app
