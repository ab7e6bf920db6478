/*
 * Drives movies on a clock that moves only when the host calls `advance`, and turns pointer
 * positions into events on the objects under them. Time goes in steps, each one a timer or a tick,
 * and after each step streams are filled and ended things swept. A pointer event first moves
 * dragged objects, then picks a target, then updates what is rolled over and how clips look, and
 * last sends the event itself. Game code may add, remove or drop things while it runs, so loops
 * that call it mostly walk copies and hold shared pointers.
 */
#include "runtime/player.h"

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

/// What a press at the stage point lands on below `object`: nothing when it misses, a null object when it hits
/// something that the object's parent must answer for (a part seen through), or the target.
std::optional<DisplayObject*> pickIn(DisplayObject& object, const Matrix& toStage, Point at,
                                     const std::vector<DisplayObject*>& dragged) {
    // Dragged objects are passed over with all their children, so that a press or release finds
    // what lies beneath them.
    if (!object.visible() || object.isMask() || std::ranges::find(dragged, &object) != dragged.end())
        return std::nullopt;
    if (const DisplayObject* mask = object.mask(); mask != nullptr && !mask->hitTest(at, true))
        return std::nullopt;
    bool hit = false;
    const auto children = object.children();
    // The last child is asked first, and the first child that gives an answer ends the search.
    for (auto child = children.rbegin(); child != children.rend() && !hit; ++child) {
        const auto below = pickIn(**child, (*child)->matrix().then(toStage), at, dragged);
        // With `pointerChildren` off, a target found below is not handed up; it only counts as a
        // hit on this object.
        if (below && *below != nullptr && object.pointerChildren())
            return below;
        hit = below.has_value();
    }
    if (!hit) {
        // A matrix without an inverse, such as one scaled to zero, gives no point to test, so the
        // object is missed.
        const auto fromStage = toStage.inverted();
        hit = fromStage && object.inkedAt(fromStage->map(at));
    }
    // `pointerEnabled` keeps only the object itself from being a target; a child found above has
    // already been returned.
    if (!hit || !object.pointerEnabled())
        return std::nullopt;
    // A null pointer here is still a value in the optional: it tells the parent that something was
    // hit, where `nullopt` would let the search go on to what lies behind.
    return object.seenThrough() ? nullptr : &object;
}

/// The object and its ancestors below the stage, innermost first.
std::vector<std::shared_ptr<DisplayObject>> lineage(DisplayObject& object) {
    std::vector<std::shared_ptr<DisplayObject>> line;
    // An object without a parent is left out, which is how the stage stays off the line.
    for (DisplayObject* each = &object; each != nullptr && each->parent() != nullptr; each = each->parent())
        line.push_back(each->shared_from_this());
    if (line.empty() || dynamic_cast<Stage*>(&object) != nullptr)
        line.clear();
    return line;
}

void forEachObject(DisplayObject& root, const std::function<void(DisplayObject&)>& visit) {
    visit(root);
    for (const auto& child : root.children())
        forEachObject(*child, visit);
}

} // namespace

Player::Player(Services services, ClassRegistry classes, std::uint64_t seed, Size stageSize)
    : services_(std::move(services)), classes_(std::move(classes)), random_(seed),
      stage_(std::make_shared<Stage>(*this)) {
    stage_->setSize(stageSize);
}

Player::~Player() {
    // The movies take their stage listeners off the stage, which must still be there.
    movie_.reset();
    while (stage_->childCount() > 0)
        stage_->removeChild(*stage_->childAt(stage_->childCount() - 1));
}

void Player::start(LibraryPtr library) {
    // The movie is stored and enrolled before its code runs, so that code can reach it through the
    // player and the timers it makes are served.
    movie_ = std::make_shared<Movie>(*this, std::move(library));
    enrol(movie_);
    guarded([this] { movie_->start(*stage_); });
}

void Player::enrol(const std::shared_ptr<Movie>& movie) {
    // The list holds weak pointers and keeps no movie alive; dead entries are cleared when a new
    // movie comes.
    std::erase_if(movies_, [](const auto& each) { return each.expired(); });
    movies_.push_back(movie);
}

// The pointers returned hold their movies while the caller loops, even if code called in the loop
// drops one.
std::vector<std::shared_ptr<Movie>> Player::movies() const {
    std::vector<std::shared_ptr<Movie>> live;
    for (const auto& movie : movies_)
        if (auto held = movie.lock())
            live.push_back(std::move(held));
    return live;
}

void Player::guarded(const std::function<void()>& code) const {
    try {
        code();
    } catch (const std::exception& fault) {
        services_.application->fault(fault.what());
    } catch (...) {
        services_.application->fault("an unknown fault");
    }
}

double Player::random() {
    // The top 53 of 64 bits fill a double's precision exactly, so the largest result is 1 - 2^-53
    // and never rounds up to 1.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

void Player::advance(Duration time) {
    const Duration end = now_ + std::max(time, Duration(0));
    for (;;) {
        // Worked out from the tick count rather than by adding up periods, so rounding doesn't
        // build up. At 25 ticks a second the third tick would fall at 120 ms.
        const Duration nextTick(static_cast<double>(ticks_ + 1) * 1000.0 / ticksPerSecond);
        std::shared_ptr<Timer> timer;
        // Searched afresh for each step, because the last one may have added or cancelled timers.
        // Of timers due together, the first found goes first.
        for (const auto& movie : movies())
            for (const auto& each : movie->timers_)
                if (each->pending() && (!timer || each->due() < timer->due()))
                    timer = each;
        // At the same moment the tick goes before the timer. With both at 40 ms the timer is not
        // before `nextTick`, so the tick runs; the next round has a later tick, and the timer
        // fires with the clock still at 40.
        if (timer && timer->due() < nextTick && timer->due() <= end) {
            // A timer already overdue fires now and doesn't turn the clock back.
            now_ = std::max(now_, timer->due());
            guarded([&] { timer->fire(); });
        } else if (nextTick <= end) {
            now_ = nextTick;
            tick();
        } else {
            break;
        }
        settle();
    }
    now_ = end;
    settle();
}

void Player::settle() {
    for (const auto& movie : movies()) {
        // Copied, since the code that fills a stream may start another one.
        for (const auto& stream : std::vector(movie->streams_))
            guarded([&] { stream->fillAhead(); });
        movie->sweep();
    }
}

void Player::tick() {
    ++ticks_;
    // Off the stage, what listens is found through its movie, so that two players never tick each other's objects.
    auto listening = DisplayObject::ticking();
    // Keeps an object that is on this stage, or that belongs to a movie of this player while off
    // it.
    std::erase_if(listening, [this](const auto& object) {
        const Movie* movie = object->movie();
        return object->stage() != stage_.get() && (movie == nullptr || &movie->player() != this);
    });
    forEachObject(*stage_, [&](DisplayObject& object) {
        if (object.listens(EventType::enterFrame) &&
            std::ranges::find(listening, object.shared_from_this()) == listening.end())
            listening.push_back(object.shared_from_this());
    });
    // The list is complete before the first handler runs, so an object that starts to listen
    // during this tick is first told at the next.
    for (const auto& object : listening) {
        Event event(EventType::enterFrame, object);
        event.enter(Phase::target, object);
        guarded([&] { object->notify(event); });
    }
    // The order decides who has the last word on a property: enterFrame handlers, then the tree,
    // then for each movie its tweens, then its transitions.
    guarded([this] { tickTree(*stage_); });
    for (const auto& movie : movies()) {
        for (const auto& tween : std::vector(movie->tweens_))
            guarded([&] { tween->update(now_); });
        for (const auto& transitions : std::vector(movie->transitions_))
            guarded([&] { transitions->update(now_); });
    }
}

std::shared_ptr<DisplayObject> Player::pick(Point at) const {
    std::vector<DisplayObject*> dragged;
    for (const auto& movie : movies())
        if (DisplayObject* object = movie->dragged())
            dragged.push_back(object);
    // A miss and a hit that nobody took both end at the stage, so callers always get an object.
    const auto found = pickIn(*stage_, stage_->matrix(), at, dragged);
    if (found && *found != nullptr)
        return (*found)->shared_from_this();
    return stage_;
}

// The shared pointer from `pick` ends here, so the reference lasts only while something else, such
// as the tree, holds the object.
DisplayObject& Player::target(Point at) const {
    return *pick(at);
}

void Player::follow() {
    for (const auto& movie : movies()) {
        DisplayObject* object = movie->dragged();
        if (object == nullptr)
            continue;
        const DisplayObject* parent = object->parent();
        // The pointer is in stage units and has to be brought into the parent's, or an object in a
        // scaled or shifted parent would land elsewhere.
        object->moveTo(parent != nullptr ? parent->toLocal(pointer_) : pointer_);
    }
}

void Player::pointerMove(Point at) {
    pointer_ = at;
    follow();
    const auto target = pick(at);
    hover(target);
    showButtons();
    dispatchPointer(EventType::pointerMove, target);
}

void Player::pointerDown(Point at) {
    pointer_ = at;
    follow();
    const auto target = pick(at);
    // Set before `showButtons`, which reads both to tell a held button from one merely under the
    // pointer.
    pressed_ = true;
    pressTarget_ = Ref<DisplayObject>(target);
    hover(target);
    showButtons();
    dispatchPointer(EventType::pointerDown, target);
}

void Player::pointerUp(Point at) {
    pointer_ = at;
    follow();
    const auto target = pick(at);
    // Read before the press is cleared below. Press and release must pick the very same object:
    // pressing one child of a button and releasing over another makes no click.
    const bool click = pressed_ && pressTarget_.get() == target.get();
    pressed_ = false;
    pressTarget_ = {};
    hover(target);
    showButtons();
    dispatchPointer(EventType::pointerUp, target);
    if (click)
        dispatchPointer(EventType::click, target);
}

void Player::dispatchPointer(EventType type, const std::shared_ptr<DisplayObject>& target) {
    Event event(type, target);
    event.stagePoint = pointer_;
    guarded([&] { target->dispatch(event); });
}

void Player::hover(const std::shared_ptr<DisplayObject>& target) {
    if (overTarget_.get() == target.get())
        return;
    // The stage is where the pointer is when it is over nothing: it is never rolled over or out.
    if (const auto old = overTarget_.lock(); old && old != stage_)
        dispatchPointer(EventType::pointerOut, old);
    overTarget_ = Ref<DisplayObject>(target);
    const auto line = lineage(*target);
    // The new line is in place before any handler runs, and the old one is kept for comparison.
    // Moving from B to C, both inside A, gives the lines B, A and C, A: B is rolled out, C is
    // rolled over, and A, being in both, hears nothing.
    const auto before = std::exchange(rolledOver_, {line.begin(), line.end()});
    const auto among = [](const auto& objects, const DisplayObject* object) {
        return std::ranges::any_of(objects, [object](const auto& each) { return each.get() == object; });
    };
    for (const auto& left : before) {
        const auto object = left.lock();
        if (!object || among(line, object.get()))
            continue;
        if (auto* clip = dynamic_cast<Clip*>(object.get()))
            guarded([clip] { clip->pointerState(1); });
        roll(EventType::rollOut, object);
    }
    // Outer ones are rolled over first.
    for (const auto& entered : std::vector(line.rbegin(), line.rend()))
        if (!among(before, entered.get()))
            roll(EventType::rollOver, entered);
    if (target != stage_)
        dispatchPointer(EventType::pointerOver, target);
}

void Player::noticeRemoval() {
    const auto offStage = [this](const DisplayObject& object) { return object.stage() != stage_.get(); };
    if (const auto over = overTarget_.lock(); over && offStage(*over)) {
        // Cleared before the event goes out, so a handler that removes more objects doesn't bring
        // a second out for this one.
        overTarget_ = {};
        dispatchPointer(EventType::pointerOut, over);
    }
    // Walks a copy, because entries are erased on the way and a handler may come back in here.
    for (const auto& rolled : std::vector(rolledOver_)) {
        const auto object = rolled.lock();
        if (!object || !offStage(*object))
            continue;
        std::erase(rolledOver_, rolled);
        roll(EventType::rollOut, object);
    }
}

// Tells this one object only, with the target phase entered by hand: `hover` works out by itself
// which ancestors are to hear.
void Player::roll(EventType type, const std::shared_ptr<DisplayObject>& object) {
    Event event(type, object);
    event.stagePoint = pointer_;
    event.enter(Phase::target, object);
    guarded([&] { object->notify(event); });
}

void Player::showButtons() {
    // A button is down while a press that began on it, or inside it, is held over it; over it otherwise.
    const auto pressed = pressed_ ? pressTarget_.lock() : nullptr;
    const auto pressedOn = [&pressed](const DisplayObject* button) {
        // Climbs from the pressed object, so a press on a label inside a button holds the button
        // down. Dragged on to another button, that one gets 2, since the press did not begin
        // inside it.
        for (const DisplayObject* object = pressed.get(); object != nullptr; object = object->parent())
            if (object == button)
                return true;
        return false;
    };
    for (const auto& over : std::vector(rolledOver_))
        if (auto* clip = dynamic_cast<Clip*>(over.get()))
            guarded([&] { clip->pointerState(pressedOn(clip) ? 3 : 2); });
}

// Keys go to the stage's own listeners, whatever the pointer is over.
void Player::key(DeviceKey key) {
    Event event(EventType::keyDown, stage_);
    event.key = key;
    event.enter(Phase::target, stage_);
    guarded([&] { stage_->notify(event); });
}

void Player::resize(Size size) {
    stage_->setSize(size);
}

bool Player::pointerShown() const {
    const auto live = movies();
    // One movie that hides the pointer is enough to hide it for all.
    return std::ranges::none_of(live, &Movie::hidesPointer);
}

bool Player::overButton() const {
    const auto over = overTarget_.lock();
    for (const DisplayObject* object = over.get(); object != nullptr; object = object->parent())
        if (object->buttonMode())
            return true;
    return false;
}

void Player::stopAllSounds() {
    for (const auto& movie : movies()) {
        for (const auto& channel : movie->channels_)
            channel->stop();
        for (const auto& stream : movie->streams_)
            stream->stop();
    }
}

Stats Player::stats() const {
    // The object count comes from `DisplayObject` as a whole and isn't limited to this player,
    // while listeners are counted only on what is on the stage now.
    Stats stats{.objects = DisplayObject::aliveCount(), .pointerShown = pointerShown()};
    forEachObject(*stage_, [&](DisplayObject& object) { stats.listeners += object.listenerCount(); });
    for (const auto& movie : movies()) {
        stats.tweens += movie->tweenCount();
        stats.channels += movie->channelCount();
    }
    return stats;
}

} // namespace runtime
