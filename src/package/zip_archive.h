#pragma once

#include "runtime/library/picture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

struct zip;

namespace package {

/// The files of a zip archive, each read and checked against its checksum only when it is taken, so that no more
/// than the files taken so far and the one being read are held at once.
class ZipArchive {
public:
    /// Over bytes that must outlive the archive. Nothing when they are not a zip archive, or its files would hold
    /// more than `byteLimit` in all.
    static std::optional<ZipArchive> open(const runtime::Bytes& bytes, std::size_t byteLimit);
    /// Over a file, which is read from as its members are taken.
    static std::optional<ZipArchive> open(const std::filesystem::path& file, std::size_t byteLimit);

    /// Hands the file over, once: nothing when there is no such file, it was taken already, or it is damaged.
    std::optional<runtime::Bytes> take(const std::string& name);
    /// Whether every file that was not taken is intact: a damaged archive is damaged wherever the damage lies.
    bool restIntact();

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    struct Member {
        std::uint64_t index = 0;
        std::uint64_t size = 0;
    };

    static std::optional<ZipArchive> listed(std::unique_ptr<zip, Closer> archive, std::size_t byteLimit);

    std::unique_ptr<zip, Closer> zip_;
    std::map<std::string, Member, std::less<>> files_;
};

} // namespace package
