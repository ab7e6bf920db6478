/*
 * Reads a zip archive in memory into a map from names to bytes, and writes such a map back as an
 * archive in memory. A caller unpacks, changes some bytes and packs again, which computes the zip
 * checksums anew. Ogg pages carry checksums of their own inside a file, so `fixOggChecksums` has
 * to run on those bytes before they are packed.
 */
#include "zip_members.h"

#include <zip.h>

#include <array>
#include <memory>

namespace fuzz {
namespace {

// One deleter serves the three libzip handles, chosen by pointer type. The archive is discarded
// rather than closed, since closing is what writes changes out.
struct Closer {
    void operator()(zip_t* zip) const { zip_discard(zip); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// A read that fails or ends early keeps the bytes before it, so the result may be shorter than
// `size` but not longer. It is empty when the file cannot be opened.
runtime::Bytes readAll(zip_t* zip, zip_uint64_t index, zip_uint64_t size) {
    runtime::Bytes bytes;
    const std::unique_ptr<zip_file_t, Closer> file(zip_fopen_index(zip, index, 0));
    if (!file)
        return bytes;
    bytes.resize(static_cast<std::size_t>(size));
    zip_uint64_t done = 0;
    while (done < size) {
        const zip_int64_t read = zip_fread(file.get(), bytes.data() + done, size - done);
        if (read <= 0)
            break;
        done += static_cast<zip_uint64_t>(read);
    }
    bytes.resize(static_cast<std::size_t>(done));
    return bytes;
}

/// The checksum of Ogg pages: CRC-32 of polynomial 0x04c11db7, most significant bit first, from zero.
std::uint32_t oggCrc(const std::uint8_t* data, std::size_t size) {
    // Entry i is the checksum of the single byte i. For i = 1, seven shifts bring the bit to the
    // top, and the eighth drops it and leaves 0x04c11db7.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000U) != 0 ? (value << 1) ^ 0x04c11db7U : value << 1;
            entries[i] = value;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

} // namespace

std::optional<Members> unpack(const std::uint8_t* data, std::size_t size, std::size_t byteLimit) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free `data`, so the caller's bytes must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_error_fini(&error);
    if (!source)
        return std::nullopt;
    const std::unique_ptr<zip_t, Closer> zip(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!zip) {
        // An archive takes over its source only when it opens; after a failure the source still
        // has to be freed here.
        zip_source_free(source);
        return std::nullopt;
    }
    Members members;
    std::size_t total = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        const auto index = static_cast<zip_uint64_t>(i);
        if (zip_stat_index(zip.get(), index, 0, &stat) != 0 || !stat.name || (stat.valid & ZIP_STAT_SIZE) == 0)
            continue;
        // `total` stays within `byteLimit`, so the subtraction cannot wrap. With a limit of 100
        // and 70 taken, a file of 31 ends the whole unpacking before memory is set aside for it.
        if (stat.size > byteLimit - total)
            return std::nullopt;
        runtime::Bytes bytes = readAll(zip.get(), index, stat.size);
        total += bytes.size();
        // Of two files with the same name the first is kept, though both count towards `total`.
        members.emplace(stat.name, std::move(bytes));
    }
    return members;
}

runtime::Bytes pack(const Members& members) {
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, Closer> target(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!target)
        return {};
    zip_t* zip = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    if (!zip)
        return {};
    // The archive lets go of its source when closed; the bytes are read from it after that.
    zip_source_keep(target.get());
    for (const auto& [name, bytes] : members) {
        // The source points at the bytes in `members` without copying them; they are read in
        // `zip_close`.
        zip_source_t* file = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = file ? zip_file_add(zip, name.c_str(), file, ZIP_FL_ENC_GUESS) : -1;
        if (index < 0) {
            zip_source_free(file);
            zip_discard(zip);
            return {};
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) {
        // A failed close leaves the archive open, so it must still be discarded.
        zip_discard(zip);
        return {};
    }
    runtime::Bytes bytes;
    zip_stat_t stat;
    if (zip_source_stat(target.get(), &stat) != 0 || zip_source_open(target.get()) != 0)
        return {};
    bytes.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    if (read != static_cast<zip_int64_t>(bytes.size()))
        return {};
    return bytes;
}

void fixOggChecksums(runtime::Bytes& ogg) {
    constexpr std::size_t headerSize = 27;
    constexpr std::size_t checksumAt = 22;
    for (std::size_t at = 0; at + headerSize <= ogg.size();) {
        if (ogg[at] != 'O' || ogg[at + 1] != 'g' || ogg[at + 2] != 'g' || ogg[at + 3] != 'S') {
            ++at;
            continue;
        }
        // The last header byte counts the segments, and that many lengths follow it. Two segments
        // of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t segments = ogg[at + headerSize - 1];
        if (at + headerSize + segments > ogg.size())
            return;
        std::size_t length = headerSize + segments;
        for (std::size_t i = 0; i < segments; ++i)
            length += ogg[at + headerSize + i];
        // A page cut short ends the walk and keeps the checksum it had.
        if (at + length > ogg.size())
            return;
        // The checksum is taken over the page with its own four bytes at zero, then stored lowest
        // byte first.
        std::fill_n(ogg.begin() + static_cast<std::ptrdiff_t>(at + checksumAt), 4, 0);
        const std::uint32_t crc = oggCrc(&ogg[at], length);
        for (std::size_t i = 0; i < 4; ++i)
            ogg[at + checksumAt + i] = static_cast<std::uint8_t>(crc >> (8 * i));
        at += length;
    }
}

} // namespace fuzz
