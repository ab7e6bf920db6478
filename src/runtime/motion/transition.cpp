#include "runtime/motion/transition.h"

#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// How present the object is, 0 (away) to 1 (at rest), at the share of the transition given.
double presence(const Transition& transition, double share) {
    const double eased = runtime::eased(transition.ease, share);
    return transition.direction == Direction::in ? eased : 1 - eased;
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

void Transitions::start(Transition transition, Duration now) {
    DisplayObject* target = target_.get();
    if (target == nullptr)
        return;
    if (running_.empty())
        rest_ = target->pose();
    std::erase_if(running_, [&](const Running& running) { return running.transition.kind == transition.kind; });
    if (transition.direction == Direction::in)
        target->show();
    Point away;
    if (transition.kind == TransitionKind::fly) {
        // The flight is worked out from the place at rest.
        const Pose now = target->pose();
        target->moveTo({rest_.x, rest_.y});
        away = gridPoint(*target, transition.from);
        target->moveTo({now.x, now.y});
    }
    running_.push_back({std::move(transition), now, away});
    update(now);
}

void Transitions::update(Duration now) {
    DisplayObject* target = target_.get();
    if (target == nullptr) {
        running_.clear();
        return;
    }
    Pose pose = rest_;
    double brightness = 0;
    std::vector<Transition> ended;
    for (const Running& running : running_) {
        const Transition& transition = running.transition;
        const double share =
            transition.duration.count() > 0 ? std::clamp((now - running.start) / transition.duration, 0.0, 1.0) : 1;
        const double p = presence(transition, share);
        switch (transition.kind) {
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
        if (share >= 1)
            ended.push_back(transition);
    }
    std::erase_if(running_, [&](const Running& running) {
        return running.transition.duration.count() <= 0 || now - running.start >= running.transition.duration;
    });
    if (running_.empty())
        pose = rest_, brightness = 0;
    for (const Property property : {Property::x, Property::y, Property::scaleX, Property::scaleY, Property::alpha})
        target->set(property, pose[property]);
    target->setBrightness(brightness);
    for (const Transition& transition : ended) {
        if (transition.direction == Direction::out)
            target->hide();
        if (transition.done)
            transition.done();
    }
}

} // namespace runtime
