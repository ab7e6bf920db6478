#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace runtime {
class Event;
}

namespace game_engine {

class Entity;

/// Delayed and repeating calls in time units of a tenth of a second, each counted in ticks of its owner: floor(frame
/// rate / 10) ticks, 2 at 24 frames a second. It counts only while its owner is created and something is pending.
class FrameTimer {
public:
    static constexpr double TIME_UNIT = 0.1;
    static constexpr std::string_view TYPE_DELAY = "TYPE_DELAY";
    static constexpr std::string_view TYPE_PERIODIC = "TYPE_PERIODIC";

    /// Starts at once when the owner is on the stage, else at each of its creations.
    explicit FrameTimer(Entity& owner);
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    /// Calls once, `seconds` from now in whole units; under one unit, at the next unit boundary.
    void delayedCall(std::function<void()> function, double seconds);
    /// Calls every `seconds` (every unit when that is under one), first one period from now, or at once with
    /// `nextTime` false when registered during a step; with a `duration` it ends once that has passed, after its last
    /// call.
    void periodicCall(std::function<void()> function, double seconds, bool nextTime = true, double duration = 0);
    void clear();
    /// No time passes for the entries meanwhile.
    void freeze();
    void unFreeze();

    bool initialized() const { return _initialized; }
    std::size_t pending() const { return _registered.size(); }

private:
    struct Entry {
        std::uint32_t added;
        std::function<void()> function;
        std::string_view type;
        std::uint32_t delay = 0;
        std::uint32_t period = 0;
        bool nextTime = true;
        std::uint32_t duration = 0;
        /// Rises with each registration, so that the walk knows where it stands whatever is removed meanwhile.
        std::uint64_t serial = 0;
    };

    void start();
    bool warnBeforeStart(std::string_view operation) const;
    void add(Entry entry);
    void count();
    void step(runtime::Event& tick);
    static std::uint32_t units(double seconds);

    std::uint32_t _frame_count = 0;
    std::uint32_t _frame_unit = 0;
    std::uint32_t _frame_unit_count = 0;
    std::uint32_t _frame_rate = 0;
    std::vector<Entry> _registered;
    Entity& _ed;
    bool _initialized = false;
    std::uint64_t serial_ = 0;
};

} // namespace game_engine
