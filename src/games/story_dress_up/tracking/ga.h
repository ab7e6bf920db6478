#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class DisplayObject;
class Movie;
} // namespace runtime

namespace story_dress_up::tracking {

/// The game's analytics tracker. It sends nothing off the device: it keeps the events it was given, in order.
class Tracker {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        friend bool operator==(const Event&, const Event&) = default;
    };

    Tracker(const runtime::DisplayObject& root, std::string property, bool debug)
        : root_(&root), property_(std::move(property)), debug_(debug) {}

    void trackEvent(std::string category, std::string action, std::string label);

    const runtime::DisplayObject& root() const { return *root_; }
    const std::string& property() const { return property_; }
    bool debug() const { return debug_; }
    const std::vector<Event>& events() const { return events_; }

private:
    const runtime::DisplayObject* root_;
    std::string property_;
    bool debug_;
    std::vector<Event> events_;
};

/// Asked for the tracker before `GA::init` made one.
class TrackerNotInitialised : public std::logic_error {
public:
    TrackerNotInitialised();
};

/// The one tracker of a running game. It lives with the game's movie, which a root of that movie names.
class GA {
public:
    static constexpr std::string_view ERROR_MSG =
        "Tracker not initialised. Please use GA.init(..) before accessing the analytics tracker.";

    /// Makes the tracker for the root's movie and property, in place of any earlier one.
    static void init(const runtime::DisplayObject& root, std::string property, bool debug = false);
    /// Throws `TrackerNotInitialised` until `init` has run for the movie.
    static Tracker& tracker(runtime::Movie& movie);
};

} // namespace story_dress_up::tracking
