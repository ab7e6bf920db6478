#pragma once

#include "runtime/library/library.h"

#include <filesystem>
#include <map>

namespace package::testing {

/// A small library with one of every kind of placement.
runtime::Library sampleLibrary();

/// The library as bake writes it.
runtime::Bytes movieBytes(const runtime::Library& library, const std::filesystem::path& folder);

/// The files of a zip archive, and a zip archive of files.
std::map<std::string, runtime::Bytes> unzip(const runtime::Bytes& zip);
runtime::Bytes zip(const std::map<std::string, runtime::Bytes>& files);

} // namespace package::testing
