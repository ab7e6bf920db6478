/*
 * Keeps each object's listeners and carries events through the tree. dispatch() fixes the path
 * from the target to its topmost parent, then calls notify() on each object: capture from the top
 * down, then the target, then bubbling up. Objects that listen for enterFrame also enter one list
 * shared by the whole program, from which ticking() picks those still alive and listening.
 */
#include "runtime/display/display_object.h"

#include <algorithm>

namespace runtime {
namespace {

std::uint64_t lastListener = 0;

/// Everything that has listened to ticks, in the order it began, so that ticks reach it off the stage too.
std::vector<std::weak_ptr<DisplayObject>>& tickListeners() {
    // Weak entries, so listening to ticks does not keep an object alive.
    static std::vector<std::weak_ptr<DisplayObject>> listeners;
    return listeners;
}

} // namespace

void DisplayObject::on(EventType type, Handler handler, ListenOptions options) {
    listen(type, {}, std::move(handler), options);
}

void DisplayObject::on(std::string name, Handler handler, ListenOptions options) {
    listen(EventType::custom, std::move(name), std::move(handler), options);
}

void DisplayObject::off(EventType type, const Handler& handler, bool capture) {
    unlisten(type, {}, handler, capture);
}

void DisplayObject::off(std::string_view name, const Handler& handler, bool capture) {
    unlisten(EventType::custom, name, handler, capture);
}

void DisplayObject::listen(EventType type, std::string name, Handler handler, ListenOptions options) {
    // Adding the same handler again for the same event and phase only updates its options; it
    // keeps its place and still runs once. The capture flag is part of the match, so one handler
    // can listen in both phases.
    const auto same = std::ranges::find_if(listeners_, [&](const Listener& listener) {
        return listener.type == type && listener.name == name && listener.options.capture == options.capture &&
               listener.handler.sameAs(handler);
    });
    if (same != listeners_.end())
        same->options = options;
    else
        listeners_.push_back({type, std::move(name), std::move(handler), options, ++lastListener});
    // Needs a shared owner: weak_from_this() is empty while a constructor runs. Dead entries are
    // cleared on the way, and an object is entered once however many tick listeners it has.
    if (type == EventType::enterFrame && !weak_from_this().expired()) {
        auto& ticking = tickListeners();
        std::erase_if(ticking, [](const auto& each) { return each.expired(); });
        if (std::ranges::none_of(ticking, [this](const auto& each) { return each.lock().get() == this; }))
            ticking.push_back(weak_from_this());
    }
}

void DisplayObject::unlisten(EventType type, std::string_view name, const Handler& handler, bool capture) {
    std::erase_if(listeners_, [&](const Listener& listener) {
        return listener.type == type && listener.name == name && listener.options.capture == capture &&
               listener.handler.sameAs(handler);
    });
}

void DisplayObject::emit(std::string name, std::any detail, bool bubbles) {
    // The object must be owned by a shared_ptr, or shared_from_this() throws.
    Event event(std::move(name), shared_from_this(), std::move(detail), bubbles);
    dispatch(event);
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::ticking() {
    std::vector<std::shared_ptr<DisplayObject>> live;
    // unlisten() leaves objects in the list, so those with no tick listener left are passed over
    // here. The result owns its objects, which keeps them alive while the caller works through it.
    for (const auto& each : tickListeners())
        if (auto object = each.lock(); object && object->listens(EventType::enterFrame))
            live.push_back(std::move(object));
    return live;
}

bool DisplayObject::listens(EventType type) const {
    return std::ranges::any_of(listeners_, [type](const Listener& listener) { return listener.type == type; });
}

bool DisplayObject::listens(std::string_view name) const {
    return std::ranges::any_of(listeners_, [name](const Listener& listener) {
        return listener.type == EventType::custom && listener.name == name;
    });
}

void DisplayObject::notify(Event& event) {
    const bool capture = event.phase() == Phase::capture;
    std::vector<Listener> due;
    // Handlers may change listeners_, so the loop runs over a copy; a listener added during the
    // event is not called for it here. At the target only listeners without the capture option
    // match.
    std::ranges::copy_if(listeners_, std::back_inserter(due), [&](const Listener& listener) {
        return listener.type == event.type() && listener.name == event.name() && listener.options.capture == capture;
    });
    // Higher priorities go first and equal ones keep their order: A, B and C with priorities 0, 5
    // and 0 run as B, A, C.
    std::ranges::stable_sort(due, std::greater<>(), [](const Listener& listener) { return listener.options.priority; });
    for (const Listener& listener : due) {
        if (event.stoppedNow())
            return;
        // A listener that an earlier one took off no longer hears the event.
        const bool still =
            std::ranges::any_of(listeners_, [&](const Listener& each) { return each.order == listener.order; });
        if (still)
            listener.handler(event);
    }
}

void DisplayObject::dispatch(Event& event) {
    // Owning pointers taken up front keep the path alive and unchanged even if a handler moves or
    // removes objects on it.
    std::vector<std::shared_ptr<DisplayObject>> line;
    for (DisplayObject* object = &event.target(); object != nullptr; object = object->parent_)
        line.push_back(object->shared_from_this());
    // Walks from the topmost parent and ends before the target, which is line[0]. Here stopped()
    // is checked between objects, while stoppedNow() in notify() also cuts off the remaining
    // listeners of the same object.
    for (auto above = line.rbegin(); above + 1 < line.rend() && !event.stopped(); ++above) {
        event.enter(Phase::capture, *above);
        (*above)->notify(event);
    }
    // An event that does not bubble reaches just the target in this loop; its capture pass above
    // has still run.
    const std::size_t reach = event.bubbles() ? line.size() : 1;
    for (std::size_t step = 0; step < reach && !event.stopped(); ++step) {
        event.enter(step == 0 ? Phase::target : Phase::bubble, line[step]);
        line[step]->notify(event);
    }
}

std::string Handler::freshKey() {
    static std::uint64_t last = 0;
    // Counts up before use, so the keys run "#1", "#2" and so on without repeating.
    return "#" + std::to_string(++last);
}

} // namespace runtime
