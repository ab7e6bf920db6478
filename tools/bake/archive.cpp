/*
 * Turns a library into one zip file: an XML index followed by the pictures, their hit masks and
 * the sounds. The index is built first, and building it numbers the pictures and fonts; the zip
 * entries are then named by those same numbers. The numbers follow the order of first use in the
 * clips, so they don't depend on where objects lie in memory. The archive is written under a
 * temporary name and renamed once it is complete.
 */
#include "archive.h"

#include <pugixml.hpp>
#include <zip.h>

#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using runtime::Placement;

// Gives the shortest text that reads back as the same double, whatever the locale. That may be the
// exponent form: 0.5 gives 0.5, but 100000 gives 1e+05.
std::string number(double value) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : "0";
}

// pugixml copies the text, so a temporary string may be passed.
void put(pugi::xml_node node, const char* name, const std::string& value) {
    node.append_attribute(name) = value.c_str();
}

void put(pugi::xml_node node, const char* name, double value) {
    put(node, name, number(value));
}

/// Gives every picture one entry, however often it is placed.
class Contents {
public:
    std::size_t pictureIndex(const runtime::PicturePtr& picture) {
        // The next free index is offered with the picture; if the picture is known, emplace leaves
        // the old index in place. Two new pictures get 0 and 1, and the first one asked for again
        // gives 0. Sameness goes by address, so two equal pictures in separate objects get two
        // entries.
        const auto [found, added] = pictureIndices_.emplace(picture.get(), pictures_.size());
        if (added)
            pictures_.push_back(picture);
        return found->second;
    }
    std::size_t fontIndex(const runtime::FontPtr& font) {
        const auto [found, added] = fontIndices_.emplace(font.get(), fonts_.size());
        if (added) {
            fonts_.push_back(font);
            // Glyph pictures share the numbering of the placed ones, so a font has to be entered
            // before the picture list is written out. A glyph without a picture, such as one that
            // merely advances, is passed over.
            for (const auto& [letter, glyph] : font->glyphs)
                if (glyph.picture)
                    pictureIndex(glyph.picture);
        }
        return found->second;
    }
    const std::vector<runtime::PicturePtr>& pictures() const { return pictures_; }
    const std::vector<runtime::FontPtr>& fonts() const { return fonts_; }

private:
    // The maps serve for lookup alone. They are ordered by address, which changes from run to run,
    // so the output is written from the vectors, which keep the order of first use.
    std::map<const runtime::Picture*, std::size_t> pictureIndices_;
    std::vector<runtime::PicturePtr> pictures_;
    std::map<const runtime::Font*, std::size_t> fontIndices_;
    std::vector<runtime::FontPtr> fonts_;
};

// Spans from 1 to 5 and from 9 to 12 give "1-5 9-12"; no spans give an empty text.
std::string spansText(const std::vector<runtime::FrameSpan>& spans) {
    std::string text;
    for (const runtime::FrameSpan& span : spans)
        text += (text.empty() ? "" : " ") + std::to_string(span.first) + "-" + std::to_string(span.last);
    return text;
}

// Writes one kind of content, and the attribute present (picture, clip, fill or font) tells which.
// The picture and font lists are already written by now, so the indices asked for here must be
// ones that collect has handed out.
void writeContent(pugi::xml_node node, const Placement& placement, Contents& contents) {
    if (const auto* picture = std::get_if<runtime::PicturePtr>(&placement.content)) {
        put(node, "picture", static_cast<double>(contents.pictureIndex(*picture)));
    } else if (const auto* nested = std::get_if<runtime::NestedClip>(&placement.content)) {
        put(node, "clip", static_cast<double>(nested->definition));
        // The test is whether a held frame exists, not what it is, so frame 0 is written too.
        if (nested->heldFrame)
            put(node, "held", *nested->heldFrame);
        if (nested->follows)
            put(node, "follows", "1");
    } else if (const auto* fill = std::get_if<runtime::Fill>(&placement.content)) {
        put(node, "fill",
            number(fill->box.x) + " " + number(fill->box.y) + " " + number(fill->box.width) + " " +
                number(fill->box.height));
        put(node, "colour", static_cast<double>(fill->colour));
    } else {
        const auto& text = std::get<runtime::Text>(placement.content);
        put(node, "font", static_cast<double>(contents.fontIndex(text.font)));
        put(node, "text", text.text);
        put(node, "align", static_cast<double>(text.align));
    }
}

void writePlacement(pugi::xml_node clip, const Placement& placement, Contents& contents) {
    pugi::xml_node node = clip.append_child("place");
    put(node, "name", placement.name);
    writeContent(node, placement, contents);
    put(node, "spans", spansText(placement.spans));
    const runtime::Pose& pose = placement.pose;
    // Nine numbers told apart by position alone, so their order is part of the format. A placement
    // at 10, 20 with scales and alpha of 1 and the rest zero gives "10 20 1 1 0 1 0 0 0".
    put(node, "pose",
        number(pose.x) + " " + number(pose.y) + " " + number(pose.scaleX) + " " + number(pose.scaleY) + " " +
            number(pose.rotation) + " " + number(pose.alpha) + " " + number(pose.skew) + " " + number(pose.pivot.x) +
            " " + number(pose.pivot.y));
    if (placement.mask)
        put(node, "mask", static_cast<double>(*placement.mask));
    // Flags are written only when set; a missing attribute means no.
    if (placement.hidden)
        put(node, "hidden", "1");
    if (placement.ignoresPointer)
        put(node, "pointer", "none");
    for (const runtime::Track& track : placement.tracks) {
        pugi::xml_node trackNode = node.append_child("track");
        // The enum value is the index into the names, so the two must keep the same order.
        put(trackNode, "property", std::string(runtime::propertyNames[static_cast<int>(track.property)]));
        for (const runtime::Key& key : track.keys) {
            pugi::xml_node keyNode = trackNode.append_child("key");
            put(keyNode, "frame", key.frame);
            put(keyNode, "value", key.value);
            put(keyNode, "ease", std::string(runtime::nameOf(key.ease)));
        }
    }
}

// Labels, stops and placements are kept in the order the clip holds them.
void writeClip(pugi::xml_node movie, const runtime::ClipDefinition& clip, Contents& contents) {
    pugi::xml_node node = movie.append_child("clip");
    put(node, "class", clip.className);
    put(node, "frames", clip.frameCount);
    if (clip.button)
        put(node, "button", "1");
    for (const runtime::Label& label : clip.labels) {
        pugi::xml_node labelNode = node.append_child("label");
        put(labelNode, "name", label.name);
        put(labelNode, "frame", label.frame);
    }
    for (const int stop : clip.stops)
        put(node.append_child("stop"), "frame", stop);
    for (const Placement& placement : clip.placements)
        writePlacement(node, placement, contents);
}

std::string pictureFile(std::size_t index, const char* extension) {
    return "pictures/" + std::to_string(index) + extension;
}

// Numbers the pictures and fonts before anything is written. It has to look at each kind of
// content for which writeContent asks an index; a picture missed here would get a number in its
// clip but no picture node.
void collect(const runtime::Library& library, Contents& contents) {
    for (const runtime::ClipDefinition& clip : library.clips) {
        for (const Placement& placement : clip.placements) {
            if (const auto* picture = std::get_if<runtime::PicturePtr>(&placement.content))
                contents.pictureIndex(*picture);
            if (const auto* text = std::get_if<runtime::Text>(&placement.content))
                contents.fontIndex(text->font);
        }
    }
}

void writePictures(pugi::xml_node movie, const Contents& contents) {
    for (std::size_t i = 0; i < contents.pictures().size(); ++i) {
        const runtime::Picture& picture = *contents.pictures()[i];
        pugi::xml_node node = movie.append_child("picture");
        put(node, "name", picture.name);
        // The same function names the zip entries in writeMovie, so the index and the archive
        // agree on the paths.
        put(node, "file", pictureFile(i, ".png"));
        put(node, "mask", pictureFile(i, ".mask"));
        put(node, "bounds",
            number(picture.bounds.x) + " " + number(picture.bounds.y) + " " + number(picture.bounds.width) + " " +
                number(picture.bounds.height));
        put(node, "size", std::to_string(picture.size.width) + " " + std::to_string(picture.size.height));
        if (picture.opaque)
            put(node, "opaque", "1");
    }
}

// Asking for a glyph's index adds nothing here, since fontIndex entered those pictures along with
// the font.
void writeFonts(pugi::xml_node movie, Contents& contents) {
    for (const runtime::FontPtr& font : contents.fonts()) {
        pugi::xml_node node = movie.append_child("font");
        put(node, "name", font->name);
        for (const auto& [letter, glyph] : font->glyphs) {
            pugi::xml_node glyphNode = node.append_child("glyph");
            // Where char is signed, a letter above 127 would come out negative: 0xE9 must give
            // 233, not -23.
            put(glyphNode, "code", static_cast<unsigned char>(letter));
            put(glyphNode, "advance", glyph.advance);
            if (glyph.picture)
                put(glyphNode, "picture", static_cast<double>(contents.pictureIndex(glyph.picture)));
        }
    }
}

void writeSounds(pugi::xml_node movie, const runtime::Library& library) {
    for (std::size_t i = 0; i < library.sounds.size(); ++i) {
        pugi::xml_node node = movie.append_child("sound");
        put(node, "name", library.sounds[i]->name());
        put(node, "frames", static_cast<double>(library.sounds[i]->frameCount()));
        // Sounds are numbered by their place in the library, and writeMovie must count them the
        // same way.
        put(node, "file", "sounds/" + std::to_string(i) + ".ogg");
    }
}

std::string manifest(const runtime::Library& library, Contents& contents) {
    pugi::xml_document document;
    pugi::xml_node movie = document.append_child("movie");
    put(movie, "main", library.mainClass);
    // Has to come before the writers: writePictures and writeFonts list just what has been entered
    // by then.
    collect(library, contents);
    writePictures(movie, contents);
    writeFonts(movie, contents);
    writeSounds(movie, library);
    for (const runtime::ClipDefinition& clip : library.clips)
        writeClip(movie, clip, contents);
    std::ostringstream out;
    // The raw format leaves out indentation and line breaks.
    document.save(out, "", pugi::format_raw);
    return out.str();
}

/// Holds the bytes of each entry until the archive is written.
class ZipWriter {
public:
    explicit ZipWriter(const std::filesystem::path& file) {
        int error = 0;
        // Truncating drops the entries of a file left under this name, so nothing old gets into
        // the new archive.
        zip_ = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!zip_)
            throw std::runtime_error("cannot write " + file.string());
    }
    // Reached with an open archive only when something threw before close had succeeded; the
    // entries added are then dropped unwritten.
    ~ZipWriter() {
        if (zip_)
            zip_discard(zip_);
    }
    // A copy would discard the same archive a second time.
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void add(const std::string& name, runtime::Bytes bytes, bool compress) {
        // libzip reads the buffer when the archive is closed, not here, so the bytes must outlive
        // this call. The final 0 in the next call leaves freeing them to entries_.
        entries_.push_back(std::make_unique<runtime::Bytes>(std::move(bytes)));
        zip_source_t* source = zip_source_buffer(zip_, entries_.back()->data(), entries_.back()->size(), 0);
        const zip_int64_t index = zip_file_add(zip_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive takes over the source when adding succeeds; after a failure it is still ours
        // to free.
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error(std::string("cannot add ") + name + ": " + zip_strerror(zip_));
        }
        // A fixed time keeps the same movie byte for byte the same.
        zip_file_set_mtime(zip_, static_cast<zip_uint64_t>(index), 315532800, 0);
        // Level 9 applies to deflated entries. PNG and Ogg data are compressed already and would
        // hardly shrink, so writeMovie has them stored as they are.
        zip_set_file_compression(zip_, static_cast<zip_uint64_t>(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
    }

    void close() {
        // The data is written here, so a full disk shows up now. After a failure the archive stays
        // open, and zip_ stays set for the destructor to discard it.
        if (zip_close(zip_) != 0)
            throw std::runtime_error(std::string("cannot write the movie: ") + zip_strerror(zip_));
        zip_ = nullptr;
    }

private:
    zip_t* zip_ = nullptr;
    std::vector<std::unique_ptr<runtime::Bytes>> entries_;
};

} // namespace

void writeMovie(const runtime::Library& library, const std::filesystem::path& file) {
    Contents contents;
    // Must run before the loops below, because it fills the contents they go through.
    const std::string index = manifest(library, contents);
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path partial = file.string() + ".part";
    ZipWriter zip(partial);
    zip.add("movie.xml", runtime::Bytes(index.begin(), index.end()), true);
    for (std::size_t i = 0; i < contents.pictures().size(); ++i) {
        const runtime::Picture& picture = *contents.pictures()[i];
        // The picture has to hold encoded bytes; std::get throws if it holds its other form.
        zip.add(pictureFile(i, ".png"), std::get<runtime::Bytes>(picture.data), false);
        zip.add(pictureFile(i, ".mask"), picture.hitMask.bits, true);
    }
    for (std::size_t i = 0; i < library.sounds.size(); ++i)
        zip.add("sounds/" + std::to_string(i) + ".ogg", library.sounds[i]->encoded(), false);
    zip.close();
    // Comes after close, so a bake that fails earlier leaves the previous movie file untouched.
    std::filesystem::rename(partial, file);
}

} // namespace bake
