#include "runtime/motion/transition.h"

#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// What each kind moves. Only these are held and given back, so a tween of another property runs undisturbed.
std::vector<Property> moves(TransitionKind kind) {
    switch (kind) {
    case TransitionKind::zoom:
        return {Property::scaleX, Property::scaleY};
    case TransitionKind::fly:
        return {Property::x, Property::y};
    case TransitionKind::fade:
    case TransitionKind::photo:
        return {Property::alpha};
    }
    return {};
}

/// How present the object is, 0 (away) to 1 (at rest), at the share of the transition given.
double presence(const Transition& transition, double share) {
    const double eased = runtime::eased(transition.ease, share);
    return transition.direction == Direction::in ? eased : 1 - eased;
}

double shareOf(const Transition& transition, Duration elapsed) {
    return transition.duration.count() > 0 ? std::clamp(elapsed / transition.duration, 0.0, 1.0) : 1;
}

/// Where a flight starts or ends: a point of the stage's three by three grid, pushed off the edge by the
/// object's own size, so that it comes from out of sight.
Point gridPoint(const DisplayObject& object, int point) {
    const Stage* stage = object.stage();
    const Size size = stage != nullptr ? stage->size() : Size{};
    const int column = (std::clamp(point, 1, 9) - 1) % 3;
    const int row = (std::clamp(point, 1, 9) - 1) / 3;
    const Rect box = object.bounds();
    const Point origin = object.toStage({});
    const double x = column == 0   ? -(box.right() - origin.x)
                     : column == 1 ? size.width / 2.0
                                   : size.width + (origin.x - box.x);
    const double y = row == 0   ? -(box.bottom() - origin.y)
                     : row == 1 ? size.height / 2.0
                                : size.height + (origin.y - box.y);
    const DisplayObject* parent = object.parent();
    return parent != nullptr ? parent->toLocal({x, y}) : Point{x, y};
}

} // namespace

bool Transitions::holds(Property property) const {
    return std::ranges::any_of(running_, [property](const Running& running) {
        const auto moved = moves(running.transition.kind);
        return std::ranges::find(moved, property) != moved.end();
    });
}

void Transitions::start(Transition transition, Duration now) {
    const auto target = target_.lock();
    if (target == nullptr)
        return;
    // One that takes over from a running one of its kind keeps the place at rest that that one held.
    for (const Property property : moves(transition.kind))
        if (!holds(property))
            rest_[property] = target->get(property);
    std::erase_if(running_, [&](const Running& running) { return running.transition.kind == transition.kind; });
    if (transition.direction == Direction::in)
        target->show();
    Point away;
    if (transition.kind == TransitionKind::fly) {
        // The flight is worked out from the place at rest.
        const Point now{target->x(), target->y()};
        target->moveTo({rest_.x, rest_.y});
        away = gridPoint(*target, transition.from);
        target->moveTo(now);
    }
    running_.push_back({std::move(transition), now, away});
    update(now);
}

void Transitions::update(Duration now) {
    const auto target = target_.lock();
    if (target == nullptr) {
        running_.clear();
        return;
    }
    Pose pose = rest_;
    double brightness = 0;
    std::vector<Property> moved;
    for (const Running& running : running_) {
        const double p = presence(running.transition, shareOf(running.transition, now - running.start));
        switch (running.transition.kind) {
        case TransitionKind::zoom:
            pose.scaleX *= p;
            pose.scaleY *= p;
            break;
        case TransitionKind::fly:
            pose.x = std::lerp(running.away.x, rest_.x, p);
            pose.y = std::lerp(running.away.y, rest_.y, p);
            break;
        case TransitionKind::fade:
            pose.alpha *= p;
            break;
        case TransitionKind::photo:
            pose.alpha *= std::min(1.0, 2 * p);
            brightness = std::max(brightness, 1 - p);
            break;
        }
        std::ranges::copy(moves(running.transition.kind), std::back_inserter(moved));
    }
    std::vector<Transition> ended;
    std::erase_if(running_, [&](const Running& running) {
        const bool done = shareOf(running.transition, now - running.start) >= 1;
        if (done)
            ended.push_back(running.transition);
        return done;
    });
    // What nothing holds any more goes back to its place at rest.
    for (const Property property : moved)
        target->set(property, holds(property) ? pose[property] : rest_[property]);
    target->setBrightness(running_.empty() ? 0 : brightness);
    for (const Transition& transition : ended) {
        if (transition.direction == Direction::out)
            target->hide();
        if (transition.done)
            transition.done();
    }
}

} // namespace runtime
