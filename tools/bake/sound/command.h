#pragma once

#include <string>
#include <vector>

namespace bake {

struct CommandResult {
    int exitCode = -1;
    /// Standard output and standard error together, in the order written.
    std::string output;
};

/// Runs a program found on PATH, without a shell, and waits for it.
CommandResult runCommand(const std::vector<std::string>& arguments);

/// Runs it and throws, with its output, unless it exits with 0.
std::string runChecked(const std::vector<std::string>& arguments);

} // namespace bake
