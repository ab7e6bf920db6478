#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program found on PATH, without a shell, waits for it and gives its standard output and error, in the
/// order written; throws, with that output, unless it exits with 0.
std::string runChecked(const std::vector<std::string>& arguments);

} // namespace bake
