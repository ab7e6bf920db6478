#pragma once

#include "runtime/display/pose.h"
#include "runtime/library/picture.h"
#include "runtime/motion/ease.h"

#include <map>
#include <optional>

namespace runtime {

/// Letters are baked like any other picture, so the app needs no fonts.
struct Font {
    struct Glyph {
        /// Drawn with the pen at the origin, on the baseline; none for a blank.
        PicturePtr picture;
        double advance = 0;
    };

    std::string name;
    std::map<char, Glyph> glyphs;
};

using FontPtr = std::shared_ptr<const Font>;

enum class Align : std::uint8_t { left, center, right };

struct Text {
    FontPtr font;
    std::string text;
    Align align = Align::left;
};

/// A box of one colour. It takes presses even when it is transparent.
struct Fill {
    Rect box;
    Colour colour = transparent;
};

struct NestedClip {
    /// An index into the library's clips.
    std::size_t definition = 0;
    /// Made on this frame and stopped there, instead of playing from its first.
    std::optional<int> heldFrame;
    /// Always shows the frame that its parent shows.
    bool follows = false;
};

struct Key {
    int frame = 1;
    double value = 0;
    /// How the value gets here from the key before.
    Ease ease = Ease::linear;
};

/// One property over time. Before the first key and after the last it keeps their values.
struct Track {
    Property property = Property::x;
    /// At least one, by rising frame.
    std::vector<Key> keys;

    double valueAt(int frame) const;
};

/// Both ends included.
struct FrameSpan {
    int first = 1;
    int last = 1;
};

/// One child of a clip, over the frames it stands on.
struct Placement {
    std::string name;
    std::variant<PicturePtr, NestedClip, Fill, Text> content;
    std::vector<FrameSpan> spans;
    Pose pose;
    std::vector<Track> tracks;
    /// The index of the sibling placement that masks this one.
    std::optional<std::size_t> mask;
    bool hidden = false;
    bool ignoresPointer = false;

    bool standsOn(int frame) const;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct ClipDefinition {
    /// Binds the clip to its code; empty for a clip that was defined on the spot without one.
    std::string className;
    bool button = false;
    int frameCount = 1;
    /// By rising frame.
    std::vector<Label> labels;
    /// The frames on which it stops by itself.
    std::vector<int> stops;
    /// From the back to the front.
    std::vector<Placement> placements;
};

} // namespace runtime
