#include "package/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <vector>

namespace package {
namespace {

constexpr zip_int64_t mostFiles = 100000;
constexpr zip_uint64_t mostShrinking = 1032;
/// What a file that is only checked is read through, a block at a time.
constexpr std::size_t checkBlock = std::size_t{64} << 10;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// Reads the whole file, each block to where `place` says (given what was read so far, a place and its room).
/// False when the file is cut short, too long or fails its checksum.
template <typename Place>
bool readFile(zip_t* zip, zip_uint64_t index, zip_uint64_t size, Place place) {
    const std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(zip, index, 0));
    if (!file)
        return false;
    zip_uint64_t done = 0;
    while (done < size) {
        const auto [at, room] = place(done);
        const zip_int64_t read = zip_fread(file.get(), at, std::min<zip_uint64_t>(room, size - done));
        if (read <= 0)
            return false;
        done += static_cast<zip_uint64_t>(read);
    }
    // The checksum is compared when the end is reached.
    std::uint8_t extra = 0;
    return zip_fread(file.get(), &extra, 1) == 0;
}

} // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

std::optional<ZipArchive> ZipArchive::open(const runtime::Bytes& bytes, std::size_t byteLimit) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source)
        return std::nullopt;
    std::unique_ptr<zip, Closer> archive(zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return std::nullopt;
    }
    return listed(std::move(archive), byteLimit);
}

std::optional<ZipArchive> ZipArchive::open(const std::filesystem::path& file, std::size_t byteLimit) {
    int error = 0;
    std::unique_ptr<zip, Closer> archive(zip_open(file.c_str(), ZIP_CHECKCONS | ZIP_RDONLY, &error));
    if (!archive)
        return std::nullopt;
    return listed(std::move(archive), byteLimit);
}

std::optional<ZipArchive> ZipArchive::listed(std::unique_ptr<zip, Closer> archive, std::size_t byteLimit) {
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > mostFiles)
        return std::nullopt;
    ZipArchive listing;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        const auto index = static_cast<zip_uint64_t>(i);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || !stat.name)
            return std::nullopt;
        // Deflate shrinks nothing by more than about a thousand to one, so a larger claim is a lie, told before
        // anything is allocated for it.
        if (stat.size > byteLimit - total || (stat.valid & ZIP_STAT_COMP_SIZE) == 0 ||
            stat.size > stat.comp_size * mostShrinking + 64)
            return std::nullopt;
        total += static_cast<std::size_t>(stat.size);
        if (!listing.files_.emplace(stat.name, Member{index, stat.size}).second)
            return std::nullopt;
    }
    listing.zip_ = std::move(archive);
    return listing;
}

std::optional<runtime::Bytes> ZipArchive::take(const std::string& name) {
    const auto found = files_.find(name);
    if (found == files_.end())
        return std::nullopt;
    const Member member = found->second;
    files_.erase(found);
    runtime::Bytes bytes(static_cast<std::size_t>(member.size));
    const auto place = [&](zip_uint64_t done) { return std::pair{bytes.data() + done, member.size - done}; };
    if (!readFile(zip_.get(), member.index, member.size, place))
        return std::nullopt;
    return bytes;
}

bool ZipArchive::restIntact() {
    std::vector<std::uint8_t> block(checkBlock);
    const auto place = [&](zip_uint64_t) { return std::pair{block.data(), zip_uint64_t{block.size()}}; };
    return std::ranges::all_of(
        files_, [&](const auto& file) { return readFile(zip_.get(), file.second.index, file.second.size, place); });
}

} // namespace package
