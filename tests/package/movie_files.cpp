/*
 * Builds a sample library for the package tests, has bake write it to a file, and packs and
 * unpacks zip archives in memory with libzip. unzip and zip use the same map from entry name to
 * bytes, so a test can open an archive, change an entry and pack it again.
 */
#include "movie_files.h"

#include "archive.h"
#include "files.h"
#include "rasterising.h"

#include <zip.h>

#include <stdexcept>

namespace package::testing {
namespace {

runtime::PicturePtr picture(const std::string& name, runtime::Size size, std::uint32_t colour) {
    runtime::Bitmap bitmap{size,
                           std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height, colour)};
    // Cleared before Picture::of and encodePng, so both see a picture that is not fully opaque.
    // The size must not be empty, as front() needs a pixel.
    bitmap.pixels.front() = 0;
    runtime::Picture baked = runtime::Picture::of(bitmap);
    baked.name = name;
    // The drawn size is half the pixel size and the origin is shifted: the 7 by 5 cap gets bounds
    // {-2.5, -1, 3.5, 2.5}. A reader that took bounds from the pixels would be caught.
    baked.bounds = {-2.5, -1, size.width / 2.0, size.height / 2.0};
    baked.data = bake::encodePng(bitmap);
    return std::make_shared<runtime::Picture>(std::move(baked));
}

} // namespace

runtime::Library sampleLibrary() {
    auto font = std::make_shared<runtime::Font>();
    font->name = "money";
    font->glyphs['1'] = {picture("font/money/1", {6, 10}, 0xFFFFFFFF), 7.25};
    // A glyph without a picture. The text "1 1" below uses both this one and the drawn one.
    font->glyphs[' '] = {nullptr, 4};
    // One picture object shared by four placements in three clips.
    const runtime::PicturePtr cap = picture("girl/cap", {7, 5}, 0xFF804020);
    runtime::ClipDefinition main{
        .className = "Main", .frameCount = 20, .labels = {{"a1", 5}, {"end", 20}}, .stops = {1, 20}};
    // The two spans leave frames 5 to 8 empty, while the alpha track runs from frame 1 to 10
    // across that gap.
    main.placements.push_back({.name = "cap",
                               .content = cap,
                               .spans = {{1, 4}, {9, 20}},
                               .pose = {.x = 3, .y = -4.5, .scaleX = 2, .rotation = 30, .alpha = 0.5, .pivot = {1, 2}},
                               .tracks = {{runtime::Property::alpha, {{1, 0}, {10, 1, runtime::Ease::bounceOut}}}}});
    main.placements.push_back({.name = "again", .content = cap, .spans = {{1, 20}}, .mask = 0, .hidden = true});
    main.placements.push_back({.name = "box",
                               .content = runtime::Fill{{-1, -2, 30, 40}, 0x80FF0000},
                               .spans = {{1, 20}},
                               .ignoresPointer = true});
    main.placements.push_back(
        {.name = "score", .content = runtime::Text{font, "1 1", runtime::Align::right}, .spans = {{1, 20}}});
    // The definition is an index into the clips returned below, where 1 is the button and 2 the
    // group, so the order of that list must not change.
    main.placements.push_back(
        {.name = "button", .content = runtime::NestedClip{.definition = 1, .heldFrame = 2}, .spans = {{1, 20}}});
    main.placements.push_back({.content = runtime::NestedClip{.definition = 2, .follows = true}, .spans = {{5, 5}}});
    runtime::ClipDefinition button{.className = "Button", .button = true, .frameCount = 3};
    button.placements.push_back({.content = cap, .spans = {{2, 3}}});
    runtime::ClipDefinition group{.frameCount = 20};
    group.placements.push_back({.content = cap, .spans = {{1, 20}}});
    return {.mainClass = "Main", .clips = {main, button, group}};
}

// The file name is fixed, so a second call for the same folder replaces the first file. The file
// stays there, and FolderPackageTest loads it by that name.
runtime::Bytes movieBytes(const runtime::Library& library, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "test.movie";
    bake::writeMovie(library, file);
    return bake::readBytes(file);
}

std::map<std::string, runtime::Bytes> unzip(const runtime::Bytes& bytes) {
    zip_error_t error;
    // The 0 tells libzip not to free the buffer, which stays the caller's and must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("not a zip");
    std::map<std::string, runtime::Bytes> files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // Sized by the entry's unpacked length, so a single read can take the whole entry.
        runtime::Bytes file(stat.size);
        zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(entry, file.data(), file.size());
        zip_fclose(entry);
        files[stat.name] = std::move(file);
    }
    // Closes the archive without writing anything back and releases the source with it.
    zip_discard(archive);
    return files;
}

runtime::Bytes zip(const std::map<std::string, runtime::Bytes>& files) {
    zip_error_t error;
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's hold on the source. This extra hold keeps the finished
    // bytes readable afterwards, until zip_source_free drops it.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // Each entry only points at the caller's bytes; they are read when zip_close writes the
    // archive, so files must stay unchanged until then.
    for (const auto& [name, bytes] : files)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_close(archive);
    zip_source_open(target);
    // The end position gives the archive's length; the second seek returns to the start for the
    // read.
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    runtime::Bytes out(static_cast<std::size_t>(size));
    zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    zip_source_free(target);
    return out;
}

} // namespace package::testing
