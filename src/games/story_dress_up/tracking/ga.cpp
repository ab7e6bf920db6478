#include "story_dress_up/tracking/ga.h"

#include "runtime/movie.h"

#include <memory>

namespace story_dress_up::tracking {
namespace {

/// Held by the movie, so that a game opened again starts without a tracker.
struct Held {
    std::unique_ptr<Tracker> tracker;
};

} // namespace

void Tracker::trackEvent(std::string category, std::string action, std::string label) {
    events_.push_back({std::move(category), std::move(action), std::move(label)});
}

TrackerNotInitialised::TrackerNotInitialised() : std::logic_error(std::string(GA::ERROR_MSG)) {}

void GA::init(const runtime::DisplayObject& root, std::string property, bool debug) {
    root.movie()->state<Held>().tracker = std::make_unique<Tracker>(root, std::move(property), debug);
}

Tracker& GA::tracker(runtime::Movie& movie) {
    auto& held = movie.state<Held>().tracker;
    if (!held)
        throw TrackerNotInitialised();
    return *held;
}

} // namespace story_dress_up::tracking
