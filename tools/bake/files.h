#pragma once

#include "runtime/library/picture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace bake {

/// The whole of a file as text, or nothing when it cannot be read.
std::optional<std::string> readText(const std::filesystem::path& file);

/// The whole of a file, empty when it cannot be read.
runtime::Bytes readBytes(const std::filesystem::path& file);

/// Replaces the file with these bytes.
void writeBytes(const std::filesystem::path& file, const runtime::Bytes& bytes);

} // namespace bake
