/*
 * Compiles XML clip elements into runtime clip definitions that refer to each other by index. A
 * first pass over the files gives each clip with a class its index, so a second pass can define
 * clips in any order and let them place each other. Defining a clip recurses into the clips,
 * buttons and groups written inside it, which get definitions of their own. On the way it notes
 * which clip contains which and which placements are held on a frame. Those notes are used once
 * every definition is filled in, first to reject loops and then to resolve the held frames. A
 * mistake in the content throws with the place of the element to blame.
 */
#include "clips.h"

#include "expressions.h"
#include "placing.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

using runtime::ClipDefinition;
using runtime::Placement;

// Accepted on anything placed inside a clip, on top of what the element takes itself. A top-level
// clip is not placed, so there these are rejected.
const std::set<std::string, std::less<>> poseAttributes{
    "name", "on", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "pivot", "mask", "hidden", "pointer"};

// The keys double as the list of elements that can be placed: `addPlacement` rejects a name that
// is missing here before it looks at the attributes.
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

// The name must be a key of `timelineAttributes`, since `at` throws otherwise; `collectLabels`
// tests that before it calls. As that pass sees each direct child of the clip, `fillTimeline` need
// not check them again.
void checkTimelineAttributes(const Element& element) {
    for (const Attribute& a : element.attributes)
        if (!timelineAttributes.at(element.name).contains(a.name))
            element.fail("<" + element.name + "> has no attribute '" + a.name + "'");
}

/// A nested clip held on a frame, which may be a label of the clip that it shows.
struct Held {
    // The index in `clips_` of the clip that holds the placement.
    std::size_t clip;
    // An index rather than a pointer, because the placement is not yet in its list when this is
    // recorded and is moved later with its clip.
    std::size_t placement;
    const Element* at;
    // The index of the clip that is shown, whose labels and frame count `show` is read against.
    std::size_t shown;
};

/// Where each placement was written, to blame a clip that contains itself.
struct Written {
    // The index of the outer clip; `contains` is the index of the one placed in it.
    std::size_t clip;
    const Element* at;
    std::size_t contains;
};

// Holds the state of one compilation. It keeps references to its arguments and pointers to the
// elements, so all of them must outlive `run`, which empties `clips_` into its result and so
// serves for a single call.
class Compiler {
public:
    Compiler(const PictureLookup& pictures, const Fonts& fonts) : pictures_(pictures), fonts_(fonts) {}

    std::vector<ClipDefinition> run(const std::vector<Element>& files) {
        // All files are registered before any is defined, so that a `<place>` can name a class
        // from a later file or further down its own.
        for (const Element& file : files)
            for (const Element& child : file.children)
                registerClasses(child);
        for (const Element& file : files)
            for (const Element& child : file.children)
                topLevel(child);
        // Both steps need the finished list: an edge or a held frame may point to a clip that was
        // defined after the one that refers to it.
        checkNoClipContainsItself();
        resolveHeldFrames();
        return std::move(clips_);
    }

private:
    // Reserves an empty definition for each class, at any depth, so a clip written inside another
    // can also be placed by its class. `define` later fills the slot at the same index.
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

    // Text and `<font>` elements are skipped here, while anything else that is not a clip or
    // button fails. A class is required because a top-level clip can only be placed by its class.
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

    // The element's name must be a key of `ownAttributes`, as the iterator is used without a test;
    // both callers make sure of that first.
    void checkAttributes(const Element& element, bool placed) {
        const auto own = ownAttributes.find(element.name);
        for (const Attribute& a : element.attributes)
            if (!own->second.contains(a.name) && !(placed && poseAttributes.contains(a.name)) &&
                !(element.name == "area" && (a.name == "x" || a.name == "y")))
                element.fail("<" + element.name + "> has no attribute '" + a.name + "'");
    }

    /// Defines a clip from its element; `enclosingFrames` is given for a group, which runs on its parent's timeline.
    std::size_t define(const Element& element, int enclosingFrames) {
        // A clip with a class takes the slot that `registerClasses` reserved; one without is
        // appended now. Either way the index is fixed before the children are read, since they
        // record it in `nesting_` and `held_`.
        std::size_t index = 0;
        if (const std::string* name = element.find("class"))
            index = classes_.at(*name);
        else {
            index = clips_.size();
            clips_.emplace_back();
        }
        // Built as a local and moved into its slot at the end: clips nested in this one append to
        // `clips_`, which can reallocate and would leave a reference into it dangling.
        ClipDefinition clip{.className = element.get("class"), .button = element.name == "button"};
        // Frame count, labels and timeline are filled in this order because each step reads the
        // one before: labels are checked against the count, and the timeline passes the clip on to
        // the helpers that read frames.
        clip.frameCount = enclosingFrames > 0 ? enclosingFrames : frameCountOf(element);
        collectLabels(element, clip);
        fillTimeline(element, clip, index);
        clips_[index] = std::move(clip);
        return index;
    }

    /// The number of a `<frame>` that follows `previous`: the next, or the one that `at` skips ahead to.
    static int nextFrame(const Element& frame, int previous) {
        // Counts on from the previous frame. Starting from 0, `<frame/>`, `<frame at="5"/>`,
        // `<frame/>` are numbered 1, 5 and 6. Counting, labelling and placing all go through this
        // method, so they agree on the numbers.
        if (!frame.find("at"))
            return previous + 1;
        const double at = numberOf(frame, "at");
        if (at <= previous || at > 100000)
            frame.fail("'at' skips ahead, past frame " + std::to_string(previous));
        return static_cast<int>(at);
    }

    static bool isFrameList(const Element& element) {
        return std::ranges::any_of(element.children, [](const Element& c) { return c.name == "frame"; });
    }

    // An explicit `frames` wins over the children. Without it, a clip with `<frame>` children is
    // as long as the number of its last one, a button without them has 3 frames and any other clip
    // has 1.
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

    // Gathers labels from both spellings, `<label name frame>` and `<frame label>`, and fails if
    // one lies outside 1 to the frame count.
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
        // Being stable, the sort keeps labels on the same frame in the order in which they were
        // written.
        std::ranges::stable_sort(clip.labels, {}, &runtime::Label::frame);
    }

    // Turns the children into stops and placements in document order. `written` gets one element
    // for each placement, at the same index, which `linkMasks` relies on.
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
                // Can happen when `frames` is given as well, since it is not compared with the
                // list: `frames="2"` with three `<frame>` children fails at the third.
                if (frame > clip.frameCount)
                    child.fail("frame " + std::to_string(frame) + " lies outside the clip's " +
                               std::to_string(clip.frameCount) + " frames");
                for (const Element& inner : child.children) {
                    if (inner.find("on"))
                        inner.fail("what a <frame> holds stands on that frame only");
                    // The span covers this one frame, from `frame` to `frame`. Only elements that
                    // can be placed are accepted here, so a `<label>` or `<stop>` inside a
                    // `<frame>` fails in `addPlacement`.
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
        // Comes last because a mask may be a sibling written after the element that it masks.
        linkMasks(clip, written);
    }

    // Empty `spans` means that the element's own attributes decide when it shows; a `<frame>`
    // passes its single frame instead.
    void addPlacement(const Element& element, ClipDefinition& clip, std::size_t index,
                      std::vector<runtime::FrameSpan> spans, std::vector<const Element*>& written) {
        if (!ownAttributes.contains(element.name))
            element.fail("<" + element.name + "> is not known in a clip");
        checkAttributes(element, true);
        Placement placement{.name = element.get("name")};
        placement.spans = spans.empty() ? spansOf(element, clip) : std::move(spans);
        // Must run before the placement is appended: `placed` takes the current size of
        // `clip.placements` as the index that this placement will get.
        placement.content = contentOf(element, clip, index);
        placement.pose = poseOf(element);
        placement.tracks = tracksOf(element, clip);
        placement.hidden = flagOf(element, "hidden");
        placement.ignoresPointer = flagOf(element, "pointer", "none", "auto");
        clip.placements.push_back(std::move(placement));
        written.push_back(&element);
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
        // A group gets the frame count of the clip around it and follows that clip's timeline. For
        // a nested clip or button the 0 makes `define` work out a count of its own.
        const std::size_t nested = define(element, element.name == "group" ? clip.frameCount : 0);
        nesting_.push_back({index, &element, nested});
        return runtime::NestedClip{.definition = nested, .follows = element.name == "group"};
    }

    decltype(Placement::content) placed(const Element& element, const ClipDefinition& clip, std::size_t index) {
        if (element.find("picture") == element.find("clip"))
            element.fail("<place> takes a picture or a clip");
        if (element.find("picture"))
            return pictures_(element.get("picture"), element);
        // Finds classes that are not defined yet too, as only the index is needed here.
        const auto found = classes_.find(element.get("clip"));
        if (found == classes_.end())
            element.fail("no clip of class " + element.get("clip"));
        nesting_.push_back({index, &element, found->second});
        runtime::NestedClip nested{.definition = found->second, .follows = flagOf(element, "follow")};
        // The frame stays unresolved for now, because the clip shown may still be an empty slot
        // without labels.
        if (element.find("show"))
            held_.push_back({index, clip.placements.size(), &element, found->second});
        return nested;
    }

    runtime::Text textOf(const Element& element) {
        const auto font = fonts_.find(element.get("font"));
        if (font == fonts_.end())
            element.fail("no font '" + element.get("font") + "'");
        runtime::Text text{.font = font->second, .text = element.get("text")};
        // Each character needs a glyph, so a gap in the font fails here with the character named
        // instead of reaching the runtime.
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

    // Replaces the name in `mask` with the index of the first placement of that name in the same
    // clip. A name that is not found, or whose first match is the element itself, fails.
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
        // `placed` adds to `held_` only when it returns a `NestedClip`, so `std::get` finds that
        // alternative.
        for (const Held& held : held_)
            std::get<runtime::NestedClip>(clips_[held.clip].placements[held.placement].content).heldFrame =
                frameOf(*held.at, "show", clips_[held.shown]);
    }

    /// One walk of the clips, depth first: an edge back to a clip on the path closes a loop.
    void checkNoClipContainsItself() {
        // Groups the edges by outer clip. The pointers stay valid because `nesting_` no longer
        // grows at this point.
        std::vector<std::vector<const Written*>> edges(clips_.size());
        for (const Written& edge : nesting_)
            edges[edge.clip].push_back(&edge);
        enum class Seen : std::uint8_t { no, onPath, done };
        std::vector<Seen> seen(clips_.size(), Seen::no);
        // An explicit stack in place of recursion. Each entry is a clip and the number of its
        // edges already followed.
        std::vector<std::pair<std::size_t, std::size_t>> path;
        for (std::size_t root = 0; root < clips_.size(); ++root) {
            if (seen[root] != Seen::no)
                continue;
            seen[root] = Seen::onPath;
            path.emplace_back(root, 0);
            while (!path.empty()) {
                auto& [clip, next] = path.back();
                if (next == edges[clip].size()) {
                    // A finished clip is not entered again, so each edge is followed once even
                    // when many clips place the same one.
                    seen[clip] = Seen::done;
                    path.pop_back();
                    continue;
                }
                // `next` is advanced before anything is pushed, since `emplace_back` can move the
                // stack and invalidate `clip` and `next`.
                const Written& edge = *edges[clip][next++];
                // With A placing B and B placing A, the walk goes from A to B and finds A still on
                // the path, so the `<place>` inside B is blamed. Meeting a clip that is done is no
                // loop, only a second use.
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
