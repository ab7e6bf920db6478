/*
 * Reads numbers, colours, frames, spans, poses and keys from an element's attributes and children,
 * and fails at the element on text that does not fit. Keys take the longest path: their attributes
 * become values on the tracks of the properties they name, tracks are made when first needed, and
 * the keys are sorted once all have been read. Frames count from 1, and the clip's frame count and
 * labels must be set before any frame is read.
 */
#include "placing.h"

#include "expressions.h"

#include <algorithm>
#include <charconv>

namespace bake {
namespace {

using runtime::Property;

// Adds the key to the property's track, making the track on its first key. Keys stay in the order
// written until tracksOf sorts them.
void keyTrack(const Element& at, std::vector<runtime::Track>& tracks, Property property, runtime::Key key) {
    auto track = std::ranges::find(tracks, property, &runtime::Track::property);
    if (track == tracks.end()) {
        tracks.push_back({property, {}});
        track = std::prev(tracks.end());
    }
    // A scale counts for both axes, so a scale and a scaleX on the same frame clash here.
    if (std::ranges::find(track->keys, key.frame, &runtime::Key::frame) != track->keys.end())
        at.fail("a second key of " + std::string(runtime::propertyNames[static_cast<int>(property)]) + " on frame " +
                std::to_string(key.frame));
    track->keys.push_back(key);
}

void addKey(const Element& key, const runtime::ClipDefinition& clip, std::vector<runtime::Track>& tracks) {
    const int frame = frameOf(key, "frame", clip);
    const std::optional<runtime::Ease> ease = runtime::easeNamed(key.get("ease", "linear"));
    if (!ease)
        key.fail("no ease '" + key.get("ease") + "'");
    for (const Attribute& a : key.attributes) {
        if (a.name == "frame" || a.name == "ease")
            continue;
        // The place of a name in propertyNames is cast to a Property below, so both must keep the
        // same order. scale is let through apart, as it keys both scaleX and scaleY.
        const auto property = std::ranges::find(runtime::propertyNames, a.name);
        if (a.name != "scale" && property == runtime::propertyNames.end())
            key.fail("<key> has no attribute '" + a.name + "'");
        const runtime::Key value{frame, numberOf(key, a.name), *ease};
        if (a.name == "scale") {
            keyTrack(key, tracks, Property::scaleX, value);
            keyTrack(key, tracks, Property::scaleY, value);
        } else {
            keyTrack(key, tracks, static_cast<Property>(property - runtime::propertyNames.begin()), value);
        }
    }
}

/// A clip, a button or a group, whose children other than keys make a timeline.
bool isContainer(const Element& element) {
    return element.name == "clip" || element.name == "button" || element.name == "group";
}

} // namespace

// An absent attribute gives false, the same as the no word.
bool flagOf(const Element& element, std::string_view attribute, std::string_view yes, std::string_view no) {
    const std::string* value = element.find(attribute);
    if (value && *value != yes && *value != no)
        element.fail("'" + std::string(attribute) + "' is " + std::string(yes) + " or " + std::string(no) + ", not '" +
                     *value + "'");
    return value && *value == yes;
}

double numberOf(const Element& at, std::string_view attribute) {
    const std::optional<double> n = toNumber(at.get(attribute));
    if (!n)
        at.fail("'" + std::string(attribute) + "' must be a number, not '" + at.get(attribute) + "'");
    return *n;
}

// Text without a leading # leaves hex empty and so fails the length check.
runtime::Colour colourOf(const Element& at, const std::string& text) {
    std::string hex = text.starts_with('#') ? text.substr(1) : "";
    if (hex.size() == 6)
        hex += "ff";
    unsigned value = 0;
    // from_chars stops quietly at the first character that is no hex digit, so the end is checked
    // below as well as the error.
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.size() != 8 || error != std::errc() || end != hex.data() + hex.size())
        at.fail("'" + text + "' is not a colour like #rrggbbaa");
    // Moves alpha from the lowest byte to the highest: 11223344 becomes 44112233.
    return value >> 8 | (value & 255) << 24;
}

int frameOf(const Element& at, std::string_view attribute, const runtime::ClipDefinition& clip) {
    const std::string text = at.get(attribute);
    // A number is tried first, so a label that reads as a number is never looked up. The range is
    // checked before the cast drops any fraction.
    if (const std::optional<double> n = toNumber(text)) {
        if (*n < 1 || *n > clip.frameCount)
            at.fail("frame " + text + " lies outside the clip's " + std::to_string(clip.frameCount) + " frames");
        return static_cast<int>(*n);
    }
    const auto label = std::ranges::find(clip.labels, text, &runtime::Label::name);
    if (label == clip.labels.end())
        at.fail("no label '" + text + "'");
    return label->frame;
}

std::vector<runtime::FrameSpan> spansOf(const Element& element, const runtime::ClipDefinition& clip) {
    if (!element.find("on"))
        return {{1, clip.frameCount}};
    std::vector<runtime::FrameSpan> spans;
    for (const std::string& span : splitList(element.get("on"))) {
        const std::size_t dash = span.find('-');
        const std::optional<double> first = toNumber(span.substr(0, dash));
        // With 20 frames, 2-5 9 12- gives 2 to 5, 9 to 9 and 12 to 20: no dash repeats the first
        // frame, and a dash at the end runs to the clip's last.
        const std::optional<double> last = dash == std::string::npos ? first
                                           : dash + 1 == span.size() ? std::optional<double>(clip.frameCount)
                                                                     : toNumber(span.substr(dash + 1));
        if (!first || !last || *first < 1 || *last < *first || *last > clip.frameCount)
            element.fail("'" + span + "' is not a span of the clip's " + std::to_string(clip.frameCount) + " frames");
        spans.push_back({static_cast<int>(*first), static_cast<int>(*last)});
    }
    return spans;
}

runtime::Pose poseOf(const Element& element) {
    runtime::Pose pose;
    // An area's x and y are not read into its pose.
    if (element.name != "area") {
        pose.x = element.find("x") ? numberOf(element, "x") : 0;
        pose.y = element.find("y") ? numberOf(element, "y") : 0;
    }
    // Sets both axes first, so that scaleX or scaleY can then replace one: scale 2 with scaleY 3
    // gives 2 and 3.
    pose.scaleX = pose.scaleY = element.find("scale") ? numberOf(element, "scale") : 1;
    if (element.find("scaleX"))
        pose.scaleX = numberOf(element, "scaleX");
    if (element.find("scaleY"))
        pose.scaleY = numberOf(element, "scaleY");
    pose.rotation = element.find("rotation") ? numberOf(element, "rotation") : 0;
    pose.alpha = element.find("alpha") ? numberOf(element, "alpha") : 1;
    if (element.find("pivot")) {
        const std::vector<std::string> pivot = splitList(element.get("pivot"));
        const std::optional<double> px = pivot.size() == 2 ? toNumber(pivot[0]) : std::nullopt;
        const std::optional<double> py = pivot.size() == 2 ? toNumber(pivot[1]) : std::nullopt;
        if (!px || !py)
            element.fail("'pivot' is two numbers");
        // A pivot of 10 20 with neither x nor y puts the pose at 10, 20, while a given x of 50
        // stays 50.
        pose.pivot = {*px, *py};
        // Unless told where to go, it stays where it was drawn.
        if (!element.find("x"))
            pose.x += *px;
        if (!element.find("y"))
            pose.y += *py;
    }
    return pose;
}

std::vector<runtime::Track> tracksOf(const Element& element, const runtime::ClipDefinition& clip) {
    std::vector<runtime::Track> tracks;
    for (const Element& key : element.children) {
        // The other children of a clip or group are its own timeline's.
        if (key.isText() || (key.name != "key" && isContainer(element)))
            continue;
        if (key.name != "key")
            element.fail("<" + key.name + "> does not go inside <" + element.name + ">");
        addKey(key, clip, tracks);
    }
    // Keys may be written in any order. keyTrack has refused two on one frame, so within a track
    // the sorted frames strictly rise.
    for (runtime::Track& track : tracks)
        std::ranges::stable_sort(track.keys, {}, &runtime::Key::frame);
    return tracks;
}

} // namespace bake
