#pragma once

#include "runtime/geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace puppet {

struct Options {
    runtime::Size size{1280, 720};
    std::uint64_t seed = 1;
    bool ads = true;
    /// The app's package; by default the one that the build leaves beside the puppet.
    std::filesystem::path package;
    /// Where accepted save and print dialogs write; nowhere when not given.
    std::optional<std::filesystem::path> out;
};

/// Reads `[--size WxH] [--seed N] [--no-ads] [--package DIR] [--out DIR]`, without the program's name. Throws
/// `std::invalid_argument` with what is wrong.
Options parseOptions(std::span<const char* const> arguments, const std::filesystem::path& defaultPackage);

} // namespace puppet
