/*
 * Learns, for each labelled screen of a loaded movie, which pictures may stand on it, and later
 * names those of the screens about to come. Learning walks the library's placements down through
 * nested clips; asking finds the main object on the stage, turns its frame into a label and
 * collects the pictures of the labels after it. Pictures and the main object are held weakly, so a
 * timeline keeps neither alive.
 */
#include "render/look_ahead.h"

#include "runtime/display/clip.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

namespace render {
namespace {

using runtime::PicturePtr;

/// Every picture that a clip of the library may show, on any of its frames, in clips within it too.
class PicturesOf {
public:
    explicit PicturesOf(const runtime::Library& library) : library_(library), found_(library.clips.size()) {}

    // The set keeps out repeats while the vector keeps the order in which pictures were first met.
    // Content that is neither a picture nor a nested clip adds nothing.
    void add(const runtime::Placement& placement, std::set<const runtime::Picture*>& seen,
             std::vector<PicturePtr>& into) {
        if (const auto* picture = std::get_if<PicturePtr>(&placement.content); picture && *picture) {
            if (seen.insert(picture->get()).second)
                into.push_back(*picture);
        } else if (const auto* nested = std::get_if<runtime::NestedClip>(&placement.content)) {
            for (const PicturePtr& inner : of(nested->definition))
                if (seen.insert(inner.get()).second)
                    into.push_back(inner);
        }
    }

private:
    // Each clip is walked once and its list kept, however often it is nested.
    const std::vector<PicturePtr>& of(std::size_t definition) {
        auto& found = found_.at(definition);
        if (!found) {
            // No clip contains itself, so this ends.
            std::vector<PicturePtr> pictures;
            std::set<const runtime::Picture*> seen;
            for (const runtime::Placement& placement : library_.clips.at(definition).placements)
                add(placement, seen, pictures);
            found = std::move(pictures);
        }
        return *found;
    }

    const runtime::Library& library_;
    // An unset slot has not been walked, while an empty list is a clip without pictures. The size
    // is fixed at construction, so references into it survive the recursion.
    std::vector<std::optional<std::vector<PicturePtr>>> found_;
};

/// The movie's main object on the stage: the clip of that class nearest the stage.
std::shared_ptr<const runtime::DisplayObject> findShown(const runtime::DisplayObject& stage,
                                                        const std::string& mainClass) {
    // A queue visits the tree level by level, so the first match is the nearest.
    std::deque<const runtime::DisplayObject*> waiting{&stage};
    while (!waiting.empty()) {
        const runtime::DisplayObject* object = waiting.front();
        waiting.pop_front();
        if (const auto* clip = dynamic_cast<const runtime::Clip*>(object); clip && clip->className() == mainClass)
            return clip->shared_from_this();
        for (const auto& child : object->children())
            waiting.push_back(child.get());
    }
    return nullptr;
}

} // namespace

// This also holds for a timeline that has no pictures at all.
bool LookAhead::Timeline::gone() const {
    return std::ranges::all_of(pictures, [](const auto& onLabel) {
        return std::ranges::all_of(onLabel, [](const auto& picture) { return picture.expired(); });
    });
}

void LookAhead::learn(const runtime::Library& library) {
    std::erase_if(timelines_, [](const Timeline& timeline) { return timeline.gone(); });
    const runtime::ClipDefinition* main = library.findClip(library.mainClass);
    if (main == nullptr || main->labels.empty())
        return;
    PicturesOf picturesOf(library);
    Timeline timeline{.mainClass = library.mainClass};
    for (const runtime::Label& label : main->labels) {
        std::vector<PicturePtr> pictures;
        std::set<const runtime::Picture*> seen;
        for (const runtime::Placement& placement : main->placements)
            if (placement.standsOn(label.frame))
                picturesOf.add(placement, seen, pictures);
        // The largest first: it takes longest to decode, and a screen waits for its longest.
        std::ranges::stable_sort(pictures, std::greater{}, [](const PicturePtr& picture) {
            // Widened before multiplying, so that a large area does not overflow an int. Equal
            // areas keep the order in which they were found.
            return static_cast<long long>(picture->size.width) * picture->size.height;
        });
        timeline.labelFrames.push_back(label.frame);
        // The shared pointers become weak ones here.
        timeline.pictures.emplace_back(pictures.begin(), pictures.end());
    }
    // A movie loaded again replaces what was known of its main class.
    std::erase_if(timelines_, [&](const Timeline& known) { return known.mainClass == library.mainClass; });
    timelines_.push_back(std::move(timeline));
}

std::vector<PicturePtr> LookAhead::next(const runtime::DisplayObject& stage) {
    std::vector<PicturePtr> ahead;
    for (Timeline& timeline : timelines_) {
        // The tree is searched only when the main object found earlier has gone.
        auto shown = timeline.shown.lock();
        if (!shown) {
            shown = findShown(stage, timeline.mainClass);
            if (!shown) {
                timeline.anyLabel = timeline.anyLabel && !timeline.gone();
                continue;
            }
            timeline.shown = shown;
            // A new main object starts afresh, so its first label counts as new even when it
            // equals the last one seen.
            timeline.anyLabel = false;
        }
        const int frame = static_cast<const runtime::Clip&>(*shown).frame();
        // This finds the first label past the frame, and the one before it is showing. With labels
        // at 1, 10 and 20, frame 12 gives label 1, counted from 0. The label frames must be in
        // ascending order.
        const auto after = std::ranges::upper_bound(timeline.labelFrames, frame);
        // The frame lies before the first label, so no screen is showing yet.
        if (after == timeline.labelFrames.begin())
            continue;
        const auto label = static_cast<std::size_t>(after - timeline.labelFrames.begin() - 1);
        if (timeline.anyLabel && label == timeline.lastLabel)
            continue;
        timeline.anyLabel = true;
        timeline.lastLabel = label;
        for (std::size_t coming = label + 1; coming <= label + reach && coming < timeline.pictures.size(); ++coming)
            for (const auto& picture : timeline.pictures[coming])
                if (PicturePtr alive = picture.lock())
                    ahead.push_back(std::move(alive));
    }
    return ahead;
}

} // namespace render
