/*
 * Keeps baked pictures on disk, one file for each key, and remembers which files a run has touched
 * so that the rest can be pruned. A run calls startCacheUse, then finds or stores entries from
 * whatever threads it likes, and prunes last. Storing and finding go through a small binary format
 * whose fields must be read in the order they were written.
 */
#include "cache.h"

#include "files.h"

#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <sstream>
#include <unistd.h>

namespace bake {
namespace {

/// Plain values and blocks of bytes, each block after its length.
class Writer {
public:
    // Copies the value as it lies in memory, so T must be a plain type without pointers, and the
    // file suits only programs with the same layout.
    template <typename T>
    void value(T v) {
        out_.write(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void bytes(std::string_view b) {
        // The width is spelled out because Reader::bytes takes exactly 64 bits for the length.
        value<std::uint64_t>(b.size());
        out_.write(b.data(), static_cast<std::streamsize>(b.size()));
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Reads back what Writer wrote, and throws out_of_range rather than read past the end.
class Reader {
public:
    explicit Reader(std::string data) : data_(std::move(data)) {}

    template <typename T>
    T value() {
        T v{};
        if (data_.size() - position_ < sizeof v)
            throw std::out_of_range("cut short");
        std::memcpy(&v, data_.data() + position_, sizeof v);
        position_ += sizeof v;
        return v;
    }
    std::string bytes() {
        const auto size = value<std::uint64_t>();
        // Compared by subtraction, since position_ never passes the end, whereas adding a huge
        // length from a damaged file could wrap round.
        if (data_.size() - position_ < size)
            throw std::out_of_range("cut short");
        std::string b = data_.substr(position_, size);
        position_ += size;
        return b;
    }

private:
    std::string data_;
    std::size_t position_ = 0;
};

// Borrows the bytes, which must outlive the view.
std::string_view view(const runtime::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

runtime::Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

/// The cache files found or stored since the count started, which pruning keeps.
std::mutex usedMutex;

// Callers must hold usedMutex for as long as they use the set.
std::set<std::filesystem::path>& used() {
    static std::set<std::filesystem::path> files;
    return files;
}

void markUsed(const std::filesystem::path& file) {
    const std::scoped_lock lock(usedMutex);
    used().insert(file);
}

} // namespace

// The result can be the seed of the next call: hashing "ab" equals hashing "b" seeded with the
// hash of "a". An empty text gives back the seed.
std::uint64_t hashOf(std::string_view text, std::uint64_t seed) {
    for (const char c : text)
        seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return seed;
}

std::filesystem::path PictureCache::fileOf(std::uint64_t key) const {
    // The key is padded to 16 hex digits, so 255 gives 00000000000000ff.pictures, 25 characters
    // that fit the buffer.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pictures", static_cast<unsigned long long>(key));
    return folder_ / name;
}

// Gives nothing both for a missing file and for one cut short, so the caller can treat either as
// not cached.
std::optional<std::vector<runtime::Picture>> PictureCache::find(std::uint64_t key) const {
    const std::optional<std::string> data = readText(fileOf(key));
    if (!data)
        return std::nullopt;
    markUsed(fileOf(key));
    try {
        Reader reader(*data);
        std::vector<runtime::Picture> pictures(reader.value<std::uint32_t>());
        for (runtime::Picture& picture : pictures) {
            // The fields must come in the order in which store writes them; a change to one needs
            // the same change in the other.
            picture.name = reader.bytes();
            picture.bounds = reader.value<runtime::Rect>();
            picture.size = reader.value<runtime::Size>();
            picture.opaque = reader.value<bool>();
            picture.hitMask.size = reader.value<runtime::Size>();
            picture.hitMask.bits = bytesOf(reader.bytes());
            picture.data = bytesOf(reader.bytes());
        }
        return pictures;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void PictureCache::store(std::uint64_t key, const std::vector<runtime::Picture>& pictures) const {
    Writer writer;
    writer.value<std::uint32_t>(static_cast<std::uint32_t>(pictures.size()));
    for (const runtime::Picture& picture : pictures) {
        writer.bytes(picture.name);
        writer.value(picture.bounds);
        writer.value(picture.size);
        writer.value(picture.opaque);
        writer.value(picture.hitMask.size);
        writer.bytes(view(picture.hitMask.bits));
        // Only encoded pictures can be stored; std::get throws for any other form, and that
        // happens before a file is touched.
        writer.bytes(view(std::get<runtime::Bytes>(picture.data)));
    }
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = fileOf(key);
    // Two bakes may store the same entry at once; each writes its own part and the last rename wins.
    const std::filesystem::path partial = file.string() + "." + std::to_string(::getpid()) + "-" +
                                          std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) +
                                          ".part";
    // The unnamed stream is flushed and closed at the end of this statement, ahead of the rename.
    std::ofstream(partial, std::ios::binary) << writer.text();
    std::filesystem::rename(partial, file);
    markUsed(file);
}

} // namespace bake

namespace bake {

// Call it before the first find or store of a run; files marked earlier lose their protection from
// pruning.
void startCacheUse() {
    const std::scoped_lock lock(usedMutex);
    used().clear();
}

void pruneCache(const std::filesystem::path& folder) {
    std::error_code error;
    const std::scoped_lock lock(usedMutex);
    // Paths are compared as spelled, so the folder must be written just as the cache was given it:
    // "./cache" and "cache" would not match. A missing folder gives an empty loop through the
    // error code, and part files have another extension and stay.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".pictures" && !used().contains(entry.path()))
            std::filesystem::remove(entry.path(), error);
}

} // namespace bake
