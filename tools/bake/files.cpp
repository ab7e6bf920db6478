/*
 * Moves whole files between disk and memory, in binary mode so that no line ending is altered.
 */
#include "files.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and only sets the failbit of `text`, so the result is an empty
    // text.
    text << in.rdbuf();
    return text.str();
}

runtime::Bytes readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::filesystem::path& file, const runtime::Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace bake
