#include "package/zip_archive.h"

#include <zip.h>

#include <memory>

namespace package {
namespace {

constexpr zip_int64_t mostFiles = 100000;
constexpr zip_uint64_t mostShrinking = 1032;

struct Closer {
    void operator()(zip_t* zip) const { zip_discard(zip); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// The whole file, or nothing when it is cut short, too long or fails its checksum.
std::optional<runtime::Bytes> readFile(zip_t* zip, zip_uint64_t index, zip_uint64_t size) {
    const std::unique_ptr<zip_file_t, Closer> file(zip_fopen_index(zip, index, 0));
    if (!file)
        return std::nullopt;
    runtime::Bytes bytes(static_cast<std::size_t>(size));
    zip_uint64_t done = 0;
    while (done < size) {
        const zip_int64_t read = zip_fread(file.get(), bytes.data() + done, size - done);
        if (read <= 0)
            return std::nullopt;
        done += static_cast<zip_uint64_t>(read);
    }
    // The checksum is compared when the end is reached.
    std::uint8_t extra = 0;
    if (zip_fread(file.get(), &extra, 1) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<ZipArchive> ZipArchive::open(const runtime::Bytes& bytes, std::size_t byteLimit) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source)
        return std::nullopt;
    const std::unique_ptr<zip_t, Closer> zip(zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return std::nullopt;
    }
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || count > mostFiles)
        return std::nullopt;
    ZipArchive archive;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        const auto index = static_cast<zip_uint64_t>(i);
        if (zip_stat_index(zip.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || !stat.name)
            return std::nullopt;
        // Deflate shrinks nothing by more than about a thousand to one, so a larger claim is a lie, told before
        // anything is allocated for it.
        if (stat.size > byteLimit - total || (stat.valid & ZIP_STAT_COMP_SIZE) == 0 ||
            stat.size > stat.comp_size * mostShrinking + 64)
            return std::nullopt;
        total += static_cast<std::size_t>(stat.size);
        std::optional<runtime::Bytes> file = readFile(zip.get(), index, stat.size);
        if (!file || !archive.files_.emplace(stat.name, std::move(*file)).second)
            return std::nullopt;
    }
    return archive;
}

std::optional<runtime::Bytes> ZipArchive::take(const std::string& name) {
    const auto found = files_.find(name);
    if (found == files_.end())
        return std::nullopt;
    runtime::Bytes bytes = std::move(found->second);
    files_.erase(found);
    return bytes;
}

} // namespace package
