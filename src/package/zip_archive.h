#pragma once

#include "runtime/library/picture.h"

#include <map>
#include <optional>

namespace package {

/// The files of a zip archive in memory, read whole and checked against their checksums.
class ZipArchive {
public:
    /// Nothing when the bytes are not an intact zip archive or hold more than `byteLimit` in all.
    static std::optional<ZipArchive> open(const runtime::Bytes& bytes, std::size_t byteLimit);

    /// Nothing when there is no such file.
    const runtime::Bytes* find(const std::string& name) const;

private:
    std::map<std::string, runtime::Bytes, std::less<>> files_;
};

} // namespace package
