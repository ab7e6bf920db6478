#include "clips.h"

#include "expressions.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace bake {
namespace {

using runtime::ClipDefinition;
using runtime::Placement;
using runtime::Property;

const std::set<std::string, std::less<>> poseAttributes{
    "name", "on", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "pivot", "mask", "hidden", "pointer"};

const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> ownAttributes{
    {"place", {"picture", "clip", "show", "follow"}},
    {"clip", {"class", "frames"}},
    {"button", {"class", "frames"}},
    {"group", {}},
    {"area", {"width", "height", "fill"}},
    {"text", {"font", "text", "align"}},
};

/// The parts of a timeline that are not placed, with what each takes.
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> timelineAttributes{
    {"label", {"name", "frame"}},
    {"stop", {"frame"}},
    {"frame", {"label", "at"}},
};

void checkTimelineAttributes(const Element& element) {
    for (const Attribute& a : element.attributes)
        if (!timelineAttributes.at(element.name).contains(a.name))
            element.fail("<" + element.name + "> has no attribute '" + a.name + "'");
}

/// A flag is `true` or `false`; `pointer` is `none` or `auto`.
bool flagOf(const Element& element, std::string_view attribute, std::string_view yes = "true",
            std::string_view no = "false") {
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

runtime::Colour colourOf(const Element& at, const std::string& text) {
    std::string hex = text.starts_with('#') ? text.substr(1) : "";
    if (hex.size() == 6)
        hex += "ff";
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.size() != 8 || error != std::errc() || end != hex.data() + hex.size())
        at.fail("'" + text + "' is not a colour like #rrggbbaa");
    return value >> 8 | (value & 255) << 24;
}

/// A nested clip held on a frame, which may be a label of the clip that it shows.
struct Held {
    std::size_t clip;
    std::size_t placement;
    const Element* at;
    std::size_t shown;
};

/// Where each placement was written, to blame a clip that contains itself.
struct Written {
    std::size_t clip;
    const Element* at;
    std::size_t contains;
};

class Compiler {
public:
    Compiler(const PictureLookup& pictures, const Fonts& fonts) : pictures_(pictures), fonts_(fonts) {}

    std::vector<ClipDefinition> run(const std::vector<Element>& files) {
        for (const Element& file : files)
            for (const Element& child : file.children)
                registerClasses(child);
        for (const Element& file : files)
            for (const Element& child : file.children)
                topLevel(child);
        checkNoClipContainsItself();
        resolveHeldFrames();
        return std::move(clips_);
    }

private:
    void registerClasses(const Element& element) {
        if ((element.name == "clip" || element.name == "button") && element.find("class")) {
            const std::string name = element.get("class");
            if (!classes_.emplace(name, clips_.size()).second)
                element.fail("a second clip of class " + name);
            clips_.emplace_back();
        }
        for (const Element& child : element.children)
            registerClasses(child);
    }

    void topLevel(const Element& element) {
        if (element.isText() || element.name == "font")
            return;
        if (element.name != "clip" && element.name != "button")
            element.fail("<" + element.name + "> is not a clip");
        if (!element.find("class"))
            element.fail("a clip in a file of clips needs a class");
        checkAttributes(element, false);
        define(element, 0);
    }

    void checkAttributes(const Element& element, bool placed) {
        const auto own = ownAttributes.find(element.name);
        for (const Attribute& a : element.attributes)
            if (!own->second.contains(a.name) && !(placed && poseAttributes.contains(a.name)) &&
                !(element.name == "area" && (a.name == "x" || a.name == "y")))
                element.fail("<" + element.name + "> has no attribute '" + a.name + "'");
    }

    /// Defines a clip from its element; `enclosingFrames` is given for a group, which runs on its parent's timeline.
    std::size_t define(const Element& element, int enclosingFrames) {
        std::size_t index = 0;
        if (const std::string* name = element.find("class"))
            index = classes_.at(*name);
        else {
            index = clips_.size();
            clips_.emplace_back();
        }
        ClipDefinition clip{.className = element.get("class"), .button = element.name == "button"};
        clip.frameCount = enclosingFrames > 0 ? enclosingFrames : frameCountOf(element);
        collectLabels(element, clip);
        fillTimeline(element, clip, index);
        clips_[index] = std::move(clip);
        return index;
    }

    /// The number of a `<frame>` that follows `previous`: the next, or the one that `at` skips ahead to.
    static int nextFrame(const Element& frame, int previous) {
        if (!frame.find("at"))
            return previous + 1;
        const double at = numberOf(frame, "at");
        if (at <= previous || at > 100000)
            frame.fail("'at' skips ahead, past frame " + std::to_string(previous));
        return static_cast<int>(at);
    }

    static bool isContainer(const Element& element) {
        return element.name == "clip" || element.name == "button" || element.name == "group";
    }

    static bool isFrameList(const Element& element) {
        return std::ranges::any_of(element.children, [](const Element& c) { return c.name == "frame"; });
    }

    int frameCountOf(const Element& element) {
        if (element.find("frames")) {
            const double frames = numberOf(element, "frames");
            if (frames < 1 || frames > 100000)
                element.fail("'frames' must be from 1 to 100000");
            return static_cast<int>(frames);
        }
        if (!isFrameList(element))
            return element.name == "button" ? 3 : 1;
        int frame = 0;
        for (const Element& child : element.children)
            if (child.name == "frame")
                frame = nextFrame(child, frame);
        return std::max(frame, 1);
    }

    void collectLabels(const Element& element, ClipDefinition& clip) {
        int frame = 0;
        for (const Element& child : element.children) {
            if (timelineAttributes.contains(child.name))
                checkTimelineAttributes(child);
            if (child.name == "label")
                clip.labels.push_back({child.get("name"), static_cast<int>(numberOf(child, "frame"))});
            if (child.name == "frame") {
                frame = nextFrame(child, frame);
                if (child.find("label"))
                    clip.labels.push_back({child.get("label"), frame});
            }
        }
        for (const runtime::Label& label : clip.labels)
            if (label.frame < 1 || label.frame > clip.frameCount)
                element.fail("label " + label.name + " lies outside the clip's " + std::to_string(clip.frameCount) +
                             " frames");
        std::ranges::stable_sort(clip.labels, {}, &runtime::Label::frame);
    }

    /// A frame by number or by one of the clip's labels.
    static int frameOf(const Element& at, std::string_view attribute, const ClipDefinition& clip) {
        const std::string text = at.get(attribute);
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

    void fillTimeline(const Element& element, ClipDefinition& clip, std::size_t index) {
        std::vector<const Element*> written;
        int frame = 0;
        for (const Element& child : element.children) {
            // Labels were read already, and keys move this clip in its parent.
            if (child.isText() || child.name == "label" || child.name == "key")
                continue;
            if (child.name == "stop") {
                clip.stops.push_back(frameOf(child, "frame", clip));
            } else if (child.name == "frame") {
                frame = nextFrame(child, frame);
                if (frame > clip.frameCount)
                    child.fail("frame " + std::to_string(frame) + " lies outside the clip's " +
                               std::to_string(clip.frameCount) + " frames");
                for (const Element& inner : child.children) {
                    if (inner.find("on"))
                        inner.fail("what a <frame> holds stands on that frame only");
                    if (!inner.isText())
                        addPlacement(inner, clip, index, {{frame, frame}}, written);
                }
            } else {
                addPlacement(child, clip, index, {}, written);
            }
        }
        // A clip of frames waits on its first until the code moves it on; a button's frames follow the pointer.
        if (isFrameList(element) && !clip.button && std::ranges::find(clip.stops, 1) == clip.stops.end())
            clip.stops.push_back(1);
        std::ranges::sort(clip.stops);
        linkMasks(clip, written);
    }

    void addPlacement(const Element& element, ClipDefinition& clip, std::size_t index,
                      std::vector<runtime::FrameSpan> spans, std::vector<const Element*>& written) {
        if (!ownAttributes.contains(element.name))
            element.fail("<" + element.name + "> is not known in a clip");
        checkAttributes(element, true);
        Placement placement{.name = element.get("name")};
        placement.spans = spans.empty() ? spansOf(element, clip) : std::move(spans);
        placement.content = contentOf(element, clip, index);
        poseOf(element, placement);
        tracksOf(element, clip, placement);
        placement.hidden = flagOf(element, "hidden");
        placement.ignoresPointer = flagOf(element, "pointer", "none", "auto");
        clip.placements.push_back(std::move(placement));
        written.push_back(&element);
    }

    std::vector<runtime::FrameSpan> spansOf(const Element& element, const ClipDefinition& clip) {
        if (!element.find("on"))
            return {{1, clip.frameCount}};
        std::vector<runtime::FrameSpan> spans;
        for (const std::string& span : splitList(element.get("on"))) {
            const std::size_t dash = span.find('-');
            const std::optional<double> first = toNumber(span.substr(0, dash));
            const std::optional<double> last = dash == std::string::npos ? first
                                               : dash + 1 == span.size() ? std::optional<double>(clip.frameCount)
                                                                         : toNumber(span.substr(dash + 1));
            if (!first || !last || *first < 1 || *last < *first || *last > clip.frameCount)
                element.fail("'" + span + "' is not a span of the clip's " + std::to_string(clip.frameCount) +
                             " frames");
            spans.push_back({static_cast<int>(*first), static_cast<int>(*last)});
        }
        return spans;
    }

    decltype(Placement::content) contentOf(const Element& element, const ClipDefinition& clip, std::size_t index) {
        if (element.name == "place")
            return placed(element, clip, index);
        if (element.name == "area")
            return runtime::Fill{{numberOf(element, "x"), numberOf(element, "y"), numberOf(element, "width"),
                                  numberOf(element, "height")},
                                 element.find("fill") ? colourOf(element, element.get("fill")) : runtime::transparent};
        if (element.name == "text")
            return textOf(element);
        const std::size_t nested = define(element, element.name == "group" ? clip.frameCount : 0);
        nesting_.push_back({index, &element, nested});
        return runtime::NestedClip{.definition = nested, .follows = element.name == "group"};
    }

    decltype(Placement::content) placed(const Element& element, const ClipDefinition& clip, std::size_t index) {
        if (element.find("picture") == element.find("clip"))
            element.fail("<place> takes a picture or a clip");
        if (element.find("picture"))
            return pictures_(element.get("picture"), element);
        const auto found = classes_.find(element.get("clip"));
        if (found == classes_.end())
            element.fail("no clip of class " + element.get("clip"));
        nesting_.push_back({index, &element, found->second});
        runtime::NestedClip nested{.definition = found->second, .follows = flagOf(element, "follow")};
        if (element.find("show"))
            held_.push_back({index, clip.placements.size(), &element, found->second});
        return nested;
    }

    runtime::Text textOf(const Element& element) {
        const auto font = fonts_.find(element.get("font"));
        if (font == fonts_.end())
            element.fail("no font '" + element.get("font") + "'");
        runtime::Text text{.font = font->second, .text = element.get("text")};
        for (const char c : text.text)
            if (!font->second->glyphs.contains(c))
                element.fail(std::string("font ") + font->first + " has no '" + c + "'");
        const std::string align = element.get("align", "left");
        if (align != "left" && align != "center" && align != "right")
            element.fail("'align' is left, center or right");
        text.align = align == "center"  ? runtime::Align::center
                     : align == "right" ? runtime::Align::right
                                        : runtime::Align::left;
        return text;
    }

    static void poseOf(const Element& element, Placement& placement) {
        runtime::Pose& pose = placement.pose;
        if (element.name != "area") {
            pose.x = element.find("x") ? numberOf(element, "x") : 0;
            pose.y = element.find("y") ? numberOf(element, "y") : 0;
        }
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
            pose.pivot = {*px, *py};
            // Unless told where to go, it stays where it was drawn.
            if (!element.find("x"))
                pose.x += *px;
            if (!element.find("y"))
                pose.y += *py;
        }
    }

    void tracksOf(const Element& element, const ClipDefinition& clip, Placement& placement) {
        for (const Element& key : element.children) {
            // The other children of a clip or group are its own timeline's.
            if (key.isText() || (key.name != "key" && isContainer(element)))
                continue;
            if (key.name != "key")
                element.fail("<" + key.name + "> does not go inside <" + element.name + ">");
            addKey(key, clip, placement);
        }
        for (runtime::Track& track : placement.tracks)
            std::ranges::stable_sort(track.keys, {}, &runtime::Key::frame);
    }

    void addKey(const Element& key, const ClipDefinition& clip, Placement& placement) {
        const int frame = frameOf(key, "frame", clip);
        const std::optional<runtime::Ease> ease = runtime::easeNamed(key.get("ease", "linear"));
        if (!ease)
            key.fail("no ease '" + key.get("ease") + "'");
        for (const Attribute& a : key.attributes) {
            if (a.name == "frame" || a.name == "ease")
                continue;
            const double value = numberOf(key, a.name);
            if (a.name == "scale") {
                keyTrack(key, placement, Property::scaleX, {frame, value, *ease});
                keyTrack(key, placement, Property::scaleY, {frame, value, *ease});
                continue;
            }
            const auto property = std::ranges::find(runtime::propertyNames, a.name);
            if (property == runtime::propertyNames.end())
                key.fail("<key> has no attribute '" + a.name + "'");
            keyTrack(key, placement, static_cast<Property>(property - runtime::propertyNames.begin()),
                     {frame, value, *ease});
        }
    }

    static void keyTrack(const Element& at, Placement& placement, Property property, runtime::Key key) {
        auto track = std::ranges::find(placement.tracks, property, &runtime::Track::property);
        if (track == placement.tracks.end()) {
            placement.tracks.push_back({property, {}});
            track = std::prev(placement.tracks.end());
        }
        if (std::ranges::find(track->keys, key.frame, &runtime::Key::frame) != track->keys.end())
            at.fail("a second key of " + std::string(runtime::propertyNames[static_cast<int>(property)]) +
                    " on frame " + std::to_string(key.frame));
        track->keys.push_back(key);
    }

    static void linkMasks(ClipDefinition& clip, const std::vector<const Element*>& written) {
        for (std::size_t i = 0; i < written.size(); ++i) {
            const std::string* mask = written[i]->find("mask");
            if (!mask)
                continue;
            const auto found = std::ranges::find(clip.placements, *mask, &Placement::name);
            if (found == clip.placements.end() || found == clip.placements.begin() + static_cast<std::ptrdiff_t>(i))
                written[i]->fail("no sibling '" + *mask + "' to mask it");
            clip.placements[i].mask = static_cast<std::size_t>(found - clip.placements.begin());
        }
    }

    /// `show` may name a label of the clip it places, so it is read once all clips are known.
    void resolveHeldFrames() {
        for (const Held& held : held_)
            std::get<runtime::NestedClip>(clips_[held.clip].placements[held.placement].content).heldFrame =
                frameOf(*held.at, "show", clips_[held.shown]);
    }

    /// One walk of the clips, depth first: an edge back to a clip on the path closes a loop.
    void checkNoClipContainsItself() {
        std::vector<std::vector<const Written*>> edges(clips_.size());
        for (const Written& edge : nesting_)
            edges[edge.clip].push_back(&edge);
        enum class Seen : std::uint8_t { no, onPath, done };
        std::vector<Seen> seen(clips_.size(), Seen::no);
        std::vector<std::pair<std::size_t, std::size_t>> path;
        for (std::size_t root = 0; root < clips_.size(); ++root) {
            if (seen[root] != Seen::no)
                continue;
            seen[root] = Seen::onPath;
            path.emplace_back(root, 0);
            while (!path.empty()) {
                auto& [clip, next] = path.back();
                if (next == edges[clip].size()) {
                    seen[clip] = Seen::done;
                    path.pop_back();
                    continue;
                }
                const Written& edge = *edges[clip][next++];
                if (seen[edge.contains] == Seen::onPath)
                    edge.at->fail("this makes a clip contain itself");
                if (seen[edge.contains] == Seen::no) {
                    seen[edge.contains] = Seen::onPath;
                    path.emplace_back(edge.contains, 0);
                }
            }
        }
    }

    const PictureLookup& pictures_;
    const Fonts& fonts_;
    std::vector<ClipDefinition> clips_;
    std::map<std::string, std::size_t, std::less<>> classes_;
    std::vector<Written> nesting_;
    std::vector<Held> held_;
};

} // namespace

std::vector<runtime::ClipDefinition> compileClips(const std::vector<Element>& files, const PictureLookup& pictures,
                                                  const Fonts& fonts) {
    return Compiler(pictures, fonts).run(files);
}

} // namespace bake
