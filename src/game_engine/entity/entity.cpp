/*
 * Runs an entity's life cycle on frame events: once aware, it waits for the stage, creates itself
 * and announces its children, and it drops its recorded listeners when taken off the stage.
 * Delayed calls are filed in cm under a tick of _frame_counter and run by an enterFrame handler,
 * so they advance only while the entity is aware. Listeners added through listenWhileVisible are
 * recorded in _listeningTo for joint removal; those added directly with on stay outside it. setUp
 * has to come first, with a movie present.
 */
#include "game_engine/entity/entity.h"

#include "game_engine/entity/auto_mouse_event_disable.h"
#include "game_engine/entity/bitmap_smooth.h"
#include "game_engine/events/events.h"
#include "game_engine/global/memory.h"
#include "game_engine/main/class_names.h"
#include "game_engine/util/placement.h"

#include "runtime/display/stage.h"
#include "runtime/movie.h"

#include <limits>

namespace game_engine {
namespace {

const bool named = nameClass<Entity, runtime::Clip>("game_engine.entity::Entity") &&
                   nameClass<ZonedEntity, Entity>("game_engine.entity::ZonedEntity");

bool sameTick(const CallbackInfo& filed, std::uint32_t tick) {
    const auto* number = std::get_if<std::int64_t>(&filed);
    return number != nullptr && *number == tick;
}

} // namespace

Entity::Entity() = default;

Entity::~Entity() {
    // Whatever it still listens to outlives it: an entity gone before its creation, or before its destruction ran,
    // takes its listeners with it.
    removeAllListeners();
}

void Entity::setUp() {
    (void)named;
    // Defaults and children come before setAware, so a change they make to recursive_awareness
    // already counts there.
    setDefaults();
    initChildren();
    cm.addTypes<>({CB_TYPE_AFTER_CREATE, CB_TYPE_DELAY_FRAMES});
    mem_id = Memory::of(*movie()).registerId(*movie());
    setAware(true);
    timer = std::make_unique<FrameTimer>(*this);
}

// Listening

bool Entity::isMoviesStage(const runtime::DisplayObject& dispatcher) const {
    return movie() != nullptr && &dispatcher == static_cast<runtime::DisplayObject*>(&movie()->stage());
}

void Entity::attach(runtime::DisplayObject& dispatcher, const EventName& type, const Listener& listener, bool capture,
                    int priority) {
    // There are three routes: built-in events of the movie's stage go through the movie, custom
    // events go by name, and the rest go by type. detach has to choose the same route, or the
    // listener stays on.
    const runtime::ListenOptions options{.capture = capture, .priority = priority};
    if (isMoviesStage(dispatcher) && type.type != runtime::EventType::custom)
        movie()->onStage(type.type, listener, options);
    else if (type.type == runtime::EventType::custom)
        dispatcher.on(type.name, listener, options);
    else
        dispatcher.on(type.type, listener, options);
}

void Entity::detach(const Record& record) {
    runtime::DisplayObject* dispatcher = record.dispatcher.get();
    // A dispatcher that no longer exists has nothing to be taken off from, so its record is simply
    // passed over.
    if (dispatcher == nullptr)
        return;
    if (isMoviesStage(*dispatcher) && record.type.type != runtime::EventType::custom)
        movie()->offStage(record.type.type, record.listener, record.capture);
    else if (record.type.type == runtime::EventType::custom)
        dispatcher->off(record.type.name, record.listener, record.capture);
    else
        dispatcher->off(record.type.type, record.listener, record.capture);
}

void Entity::listenWhileVisible(runtime::DisplayObject* dispatcher, const EventName& type, Listener listener,
                                bool capture, int priority) {
    if (dispatcher == nullptr)
        return;
    attach(*dispatcher, type, listener, capture, priority);
    // A listener filed again with the same dispatcher, type and phase keeps its one record, so a
    // single stopListening leaves none behind. Priority plays no part in the match.
    const bool known = std::ranges::any_of(_listeningTo, [&](const Record& each) {
        return each.identity == dispatcher && each.type == type && each.capture == capture &&
               each.listener.sameAs(listener);
    });
    if (!known)
        _listeningTo.push_back({dispatcher->ref(), dispatcher, type, std::move(listener), capture});
}

std::string Entity::freshKey(std::string_view kind) {
    return std::string(kind) + std::to_string(++lastKey_);
}

void Entity::listenOnceWhileVisible(runtime::DisplayObject* dispatcher, const EventName& type,
                                    std::function<void(runtime::Event&)> listener, bool capture, int priority) {
    listenNTimesWhileVisible(
        1, dispatcher, type, [listener = std::move(listener)](runtime::Event& event, int) { listener(event); }, capture,
        priority);
}

void Entity::listenWhileVisibleEx(runtime::DisplayObject* dispatcher, const EventName& type, Listener listener,
                                  bool capture, int priority) {
    // The dispatcher itself is asked, not _listeningTo, so a listener that someone else put there
    // also keeps this one from being added.
    const auto heard = [&] {
        return type.type == runtime::EventType::custom ? dispatcher->listens(type.name)
                                                       : dispatcher->listens(type.type);
    };
    if (dispatcher != nullptr && !heard())
        listenWhileVisible(dispatcher, type, std::move(listener), capture, priority);
}

void Entity::listenNTimesWhileVisible(int n, runtime::DisplayObject* dispatcher, const EventName& type,
                                      std::function<void(runtime::Event&, int)> listener, bool capture, int priority) {
    if (n <= 0 || dispatcher == nullptr)
        return;
    // The wrapper is known by a key of its own, which is how it takes itself off after its last call.
    const std::string key = freshKey("times:");
    // The count is shared, so that copies of the wrapper all count on the same number.
    auto heard = std::make_shared<int>(0);
    runtime::Ref<runtime::DisplayObject> from = dispatcher->ref();
    listenWhileVisible(
        dispatcher, type,
        Listener(this, key,
                 [this, key, heard, n, from, type, capture, listener = std::move(listener)](runtime::Event& event) {
                     // With n = 2 the first event passes 0 to the listener; the second takes the
                     // wrapper off and then passes 1. Should a further event still arrive, earlier
                     // is 2 and the listener is not run.
                     const int earlier = (*heard)++;
                     if (earlier + 1 >= n)
                         stopListening(from.get(), type, Listener(this, key, {}), capture);
                     if (earlier < n)
                         listener(event, earlier);
                 }),
        capture, priority);
}

void Entity::stopListening(runtime::DisplayObject* dispatcher, const EventName& type, const Listener& listener,
                           bool capture) {
    const auto found = std::ranges::find_if(_listeningTo, [&](const Record& each) {
        return each.identity == dispatcher && each.type == type && each.capture == capture &&
               each.listener.sameAs(listener);
    });
    if (found == _listeningTo.end()) {
        // A listener without a record may have been added directly with on, so the dispatcher is
        // still told to drop it.
        if (dispatcher != nullptr)
            detach({dispatcher->ref(), dispatcher, type, listener, capture});
        return;
    }
    // Erasing ends the life of the found record, so a copy is kept for detach. By then the list is
    // already up to date.
    const Record record = *found;
    _listeningTo.erase(found);
    detach(record);
}

void Entity::removeAllListeners() {
    // Each record once, whatever the listeners that run meanwhile add or take off.
    const auto records = std::move(_listeningTo);
    _listeningTo.clear();
    for (const Record& record : records)
        detach(record);
}

void Entity::removeListenersFrom(runtime::DisplayObject* dispatcher, const std::optional<EventName>& type) {
    // Matches are collected first and detached after erase_if has finished, so nothing that
    // detaching sets off can change the list in the middle of the pass. Without a type, every
    // record of the dispatcher matches.
    std::vector<Record> matching;
    std::erase_if(_listeningTo, [&](const Record& each) {
        const bool match = each.identity == dispatcher && (!type || each.type == *type);
        if (match)
            matching.push_back(each);
        return match;
    });
    for (const Record& record : matching)
        detach(record);
}

// Pose and timeline

void Entity::remove(bool stopTimeline, bool keepAware) {
    if (stopTimeline)
        stop();
    if (!keepAware)
        setAware(false);
    Util::remove(this);
}

void Entity::setPos(runtime::Point point) {
    Util::setPos(*this, point);
}

void Entity::setRot(double degrees) {
    Util::setRot(*this, degrees);
}

void Entity::playReverse() {
    // stop also ends a reverse run, so it must come before the new listener is added. It makes a
    // repeated playReverse start over with a single listener.
    stop();
    listenWhileVisible(this, runtime::EventType::enterFrame, Listener(this, &Entity::reverseEF));
}

void Entity::reverseEF() {
    // Stepping back from frame 1 wraps to the last: a clip of three frames shows 3, 2, 1, 3.
    gotoAndStop(frame() == 1 ? frameCount() : frame() - 1);
}

void Entity::endReverse() {
    stopListening(this, runtime::EventType::enterFrame, Listener(this, &Entity::reverseEF));
}

void Entity::play() {
    // The reverse listener would otherwise go on setting the frame back while the clip plays
    // forward.
    endReverse();
    Clip::play();
}

void Entity::stop() {
    endReverse();
    Clip::stop();
}

// Awareness

void Entity::setAware(bool value) {
    if (recursive_awareness)
        setAwareRec(value);
    else
        applyAware(value);
}

// Child entities follow whatever their own recursive_awareness says. Only direct children are
// reached, so an entity inside a plain clip is passed over.
void Entity::setAwareRec(bool value) {
    applyAware(value);
    for (Entity* child : container.getChildrenByType<Entity>())
        child->setAwareRec(value);
}

void Entity::applyAware(bool value) {
    // Setting the same value again must do nothing: it would restart _frame_counter and so shift
    // the calls already filed by tick.
    if (value == _aware)
        return;
    _aware = value;
    if (value) {
        on(runtime::EventType::enterFrame, Listener(this, &Entity::handlerExecAfterNoFramesEF));
        _frame_counter = 0;
        on(runtime::EventType::enterFrame, Listener(this, &Entity::handlerCheckFrameChangeEF));
        // Turning unaware forgets this type, so it has to be made known again before anything is
        // filed under it. A list that a lock preserved is kept.
        cm.addTypes<>({CB_TYPE_DELAY_FRAMES});
        delayCallOneFrame(Callback<>(this, &Entity::checkCreate));
        return;
    }
    off(runtime::EventType::enterFrame, Listener(this, &Entity::handlerExecAfterNoFramesEF));
    off(runtime::EventType::enterFrame, Listener(this, &Entity::handlerCheckFrameChangeEF));
    dropDelayed();
    // An entity turned unaware while it waits for the stage must not create itself on arrival.
    if (_waiting) {
        _waiting = false;
        stopListening(this, runtime::EventType::addedToStage, Listener(this, &Entity::ensureCreated));
    }
}

void Entity::dropDelayed() {
    // A locked call keeps the type and every call filed under it.
    cm.removeCB(CB_TYPE_DELAY_FRAMES);
}

void Entity::handlerExecAfterNoFramesEF() {
    // The counter is raised before the calls run, so a call filed by one of them with a delay of 1
    // falls on the next tick and not on this one.
    const std::uint32_t tick = _frame_counter++;
    if (_frame_counter == 0) {
        dropDelayed();
        cm.addTypes<>({CB_TYPE_DELAY_FRAMES});
    }
    // Each call filed under this tick runs once, in filing order, also those filed while they run.
    while (auto* list = cm.listOf<>(CB_TYPE_DELAY_FRAMES)) {
        // The list is looked up anew for each call, because a call may turn the entity unaware and
        // so destroy the list. The lookup then gives nothing and the loop ends.
        auto due = list->take([tick](const CallbackInfo& info) { return sameTick(info, tick); });
        if (!due)
            break;
        due->func();
    }
}

void Entity::handlerCheckFrameChangeEF() {
    const auto shown = static_cast<std::uint32_t>(frame());
    if (shown != _old_frame) {
        _old_frame = shown;
        delayCallOneFrame(Callback<>(this, &Entity::triggerChildrenCreated));
    }
}

// Life cycle

void Entity::checkCreate() {
    if (stage() != nullptr) {
        ensureCreated();
        return;
    }
    // Marks that the listener below is in place, so that ensureCreated or applyAware can take it
    // off.
    _waiting = true;
    listenWhileVisible(this, runtime::EventType::addedToStage, Listener(this, &Entity::ensureCreated));
}

void Entity::ensureCreated() {
    if (_waiting) {
        _waiting = false;
        stopListening(this, runtime::EventType::addedToStage, Listener(this, &Entity::ensureCreated));
    }
    if (_created)
        return;
    // Set before create runs, so a nested ensureCreated returns at once and an after-create
    // callback added inside create is called immediately.
    _created = true;
    create();
    // Read after create, so a frame chosen there does not count as a change and announce the
    // children a second time.
    _old_frame = static_cast<std::uint32_t>(frame());
    cm.call(CB_TYPE_AFTER_CREATE);
    triggerChildrenCreated();
    // This can only turn awareness off: an entity that create left unaware stays so.
    setAware(_aware && aware_after_children_created);
    // Added with on and therefore not in _listeningTo, so removeAllListeners does not take it off.
    on(runtime::EventType::removedFromStage, Listener(this, &Entity::ensureDestroyed));
}

void Entity::ensureDestroyed() {
    // Leaving the stage before creation, or a second removal event, finds nothing to destroy.
    if (!_created)
        return;
    _created = false;
    _waiting = false;
    removeAllListeners();
    destroy();
    setAware(_aware && aware_after_destroy);
    Memory::of(*movie()).clear(mem_id);
    // The entity gets another checkCreate this way only if it stayed aware, since the handler that
    // runs delayed calls is off otherwise. It can then be created anew when it returns to the
    // stage.
    delayCallOneFrame(Callback<>(this, &Entity::checkCreate));
}

void Entity::triggerChildrenCreated() {
    // Both passes are repeated on each announcement, because a new frame may bring children that
    // have not had them yet.
    BitmapSmooth(*this).activate();
    AutoMouseEventDisable(*this).activate();
    childrenCreated();
    // Child entities hear of their siblings only after this entity's own childrenCreated has
    // finished.
    for (Entity* child : container.getChildrenByType<Entity>())
        child->siblingsCreated();
}

// Callbacks

void Entity::addCB(std::string_view type, Callback<> function, CallbackInfo info, bool lock) {
    if (type == CB_TYPE_DELAY_FRAMES) {
        // The info must be a whole number of ticks from 0 up to the 32-bit limit; a filing with
        // anything else is ignored.
        const auto* ticks = std::get_if<std::int64_t>(&info);
        if (ticks == nullptr || *ticks < 0 || *ticks > std::numeric_limits<std::uint32_t>::max())
            return;
        if (*ticks == 0) {
            function();
            return;
        }
        // With _frame_counter at 4, a delay of 1 is due at tick 4, which the next enterFrame
        // handles, and a delay of 3 at tick 6.
        const auto due = static_cast<std::uint32_t>(_frame_counter + static_cast<std::uint32_t>(*ticks) - 1);
        cm.addCB(type, std::move(function), std::int64_t{due}, lock);
    } else if (type == CB_TYPE_AFTER_CREATE) {
        // The moment has already passed for a created entity, so the function runs at once and is
        // not filed.
        if (_created)
            function();
        else
            cm.addCB(type, std::move(function), std::move(info), lock);
    } else
        cm.addCB(type, std::move(function), std::move(info));
}

void Entity::removeCB(std::string_view type, const std::optional<Callback<>>& function) {
    // Without a function the type itself is forgotten, and later filings under it are ignored
    // until it is added again.
    if (function)
        cm.removeCB(type, *function);
    else
        cm.removeCB(type);
}

// Zones

void ZonedEntity::setUp() {
    Entity::setUp();
    on(ChildEvent::CHILD, Listener(this, &ZonedEntity::handlerChildEvent));
}

void ZonedEntity::handlerChildEvent(runtime::Event& event) {
    const auto query = FrameworkEvent::paramsOf<ChildEventParam>(event);
    // Answers travel in the same kind of event, so anything but a query that brings a callback is
    // left alone.
    if (!query || query->type != ChildEventParam::TYPE_QUERY || !query->call_back)
        return;
    // The zone goes straight to the asker through its callback, in a parameter of its own; no
    // further event is sent.
    ChildEventParam answer(ChildEventParam::TYPE_ANSWER);
    answer.zone = game_zone;
    query->call_back(answer);
}

} // namespace game_engine
