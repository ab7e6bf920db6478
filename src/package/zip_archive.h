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

    /// Hands the file over, once: nothing when there is no such file or it was taken already.
    std::optional<runtime::Bytes> take(const std::string& name);

private:
    std::map<std::string, runtime::Bytes, std::less<>> files_;
};

} // namespace package
