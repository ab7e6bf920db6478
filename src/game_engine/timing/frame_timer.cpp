/*
 * Counts the owner's enterFrame ticks into units and runs the calls that are due at each unit
 * boundary. start() must have run before a call can be registered; add() then stamps the entry
 * with the current unit and makes step() listen. When the last entry ends, step() stops listening
 * until something is added or unFreeze() is called.
 */
#include "game_engine/timing/frame_timer.h"

#include "game_engine/entity/entity.h"
#include "game_engine/warnings/warning.h"

#include <algorithm>
#include <cmath>

namespace game_engine {

FrameTimer::FrameTimer(Entity& owner) : _ed(owner) {
    if (owner.stage() != nullptr)
        start();
    else
        owner.addCB(Entity::CB_TYPE_AFTER_CREATE, Callback<>(this, &FrameTimer::start));
}

void FrameTimer::start() {
    _frame_rate = static_cast<std::uint32_t>(runtime::ticksPerSecond);
    _frame_unit = static_cast<std::uint32_t>(std::floor(_frame_rate * TIME_UNIT));
    _registered.clear();
    _initialized = true;
}

std::uint32_t FrameTimer::units(double seconds) {
    // Rounds down, so 0.25 seconds gives 2 units. A negative time becomes 0, as converting a
    // negative number to unsigned would be undefined.
    return static_cast<std::uint32_t>(std::max(0.0, std::floor(seconds / TIME_UNIT)));
}

bool FrameTimer::warnBeforeStart(std::string_view operation) const {
    if (!_initialized)
        Warning::show(*_ed.movie(), "FrameTimer", "Function \"", operation, "\" called before object initialization.");
    return !_initialized;
}

void FrameTimer::add(Entry entry) {
    entry.added = _frame_unit_count;
    // Starts at 1, so the walk in step(), which begins from 0, reaches the first entry too.
    entry.serial = ++serial_;
    count();
    _registered.push_back(std::move(entry));
}

void FrameTimer::delayedCall(std::function<void()> function, double seconds) {
    if (!warnBeforeStart("delayedCall"))
        add({.function = std::move(function), .type = TYPE_DELAY, .delay = units(seconds)});
}

void FrameTimer::periodicCall(std::function<void()> function, double seconds, bool nextTime, double duration) {
    if (!warnBeforeStart("periodicCall"))
        add({.function = std::move(function),
             .type = TYPE_PERIODIC,
             .period = units(seconds),
             .nextTime = nextTime,
             .duration = units(duration)});
}

void FrameTimer::clear() {
    if (warnBeforeStart("clear"))
        return;
    _registered.clear();
    _frame_count = 0;
    _frame_unit_count = 0;
    freeze();
}

void FrameTimer::count() {
    _ed.listenWhileVisible(&_ed, runtime::EventType::enterFrame, Entity::Listener(this, &FrameTimer::step));
}

void FrameTimer::freeze() {
    _ed.stopListening(&_ed, runtime::EventType::enterFrame, Entity::Listener(this, &FrameTimer::step));
}

void FrameTimer::unFreeze() {
    count();
}

void FrameTimer::step(runtime::Event& /*tick*/) {
    ++_frame_count;
    // The zero test has to come first: a rate under 10 gives a unit of 0 ticks, and a remainder by
    // 0 is undefined.
    if (_frame_unit == 0 || _frame_count % _frame_unit != 0)
        return;
    ++_frame_unit_count;
    _frame_count = 0;
    const std::uint32_t now = _frame_unit_count;
    // By registration order, also reaching entries added meanwhile; an entry removed meanwhile makes the walk skip
    // none of the others.
    for (std::uint64_t passed = 0;;) {
        // Searched afresh each round, because a called function may add or clear entries and so
        // invalidate iterators. Entries are only appended, so the first higher serial is the next
        // one in order.
        const auto next =
            std::ranges::find_if(_registered, [passed](const Entry& each) { return each.serial > passed; });
        if (next == _registered.end())
            break;
        passed = next->serial;
        const std::uint32_t since = now - next->added;
        bool due = false;
        bool done = false;
        // A time under one unit is the shortest the timer can wait: the next boundary, or every one.
        if (next->type == TYPE_PERIODIC) {
            // With period 3 and duration 7 the calls come at 3 and 6 units, and the entry goes at
            // 7 without a call; with duration 6 the call at 6 is still made.
            due = (!next->nextTime || since > 0) && since % std::max<std::uint32_t>(next->period, 1) == 0;
            done = next->duration != 0 && since == next->duration;
        } else
            due = done = since >= next->delay;
        // Copied because the erase below destroys the entry before its function is called.
        const std::function<void()> function = next->function;
        if (done)
            _registered.erase(next);
        // Stops listening before the call, not after it, so that an entry which the function adds
        // keeps the listener that add() sets.
        if (_registered.empty() && done)
            freeze();
        if (due)
            function();
    }
}

} // namespace game_engine
