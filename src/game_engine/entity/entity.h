#pragma once

#include "game_engine/callback/call_back_manager.h"
#include "game_engine/entity/container.h"
#include "game_engine/entity/event_name.h"
#include "game_engine/timing/frame_timer.h"

#include "runtime/movie.h"

#include <memory>
#include <optional>

namespace game_engine {

class GameData;

/// A clip with a life on the stage: `create` once it stands on the stage, `destroy` when it leaves it, a children
/// pass after creation and one tick after each change of frame, callbacks after creation or after a number of
/// ticks, and listeners that go by themselves at destruction. It watches ticks while it is aware; its three flags
/// say how long.
///
/// An entity sets itself up when the clip is built (`setUp`), where its hooks can be overridden; a subclass's
/// constructor runs before that, so flags it sets hold from the first creation.
class Entity : public runtime::Clip, public ICallBack<> {
public:
    static constexpr std::string_view CB_TYPE_DELAY_FRAMES = "CB_TYPE_DELAY_FRAMES";
    static constexpr std::string_view CB_TYPE_AFTER_CREATE = "CB_TYPE_AFTER_CREATE";

    using Listener = runtime::Handler;

    Entity();
    ~Entity() override;

    /// Adds the listener to the dispatcher and keeps a record of it, so that destruction takes it off again. The
    /// stage's listeners belong to the entity's movie.
    void listenWhileVisible(runtime::DisplayObject* dispatcher, const EventName& type, Listener listener,
                            bool capture = false, int priority = 0);
    /// Hears one event and then stops.
    void listenOnceWhileVisible(runtime::DisplayObject* dispatcher, const EventName& type,
                                std::function<void(runtime::Event&)> listener, bool capture = false, int priority = 0);
    /// Only when the dispatcher has no listener at all for that type, or for a custom event, for that name.
    void listenWhileVisibleEx(runtime::DisplayObject* dispatcher, const EventName& type, Listener listener,
                              bool capture = false, int priority = 0);
    /// Hears n events, told how many it heard before, and then stops.
    void listenNTimesWhileVisible(int n, runtime::DisplayObject* dispatcher, const EventName& type,
                                  std::function<void(runtime::Event&, int)> listener, bool capture = false,
                                  int priority = 0);
    void stopListening(runtime::DisplayObject* dispatcher, const EventName& type, const Listener& listener,
                       bool capture = false);
    void removeAllListeners();
    void removeListenersFrom(runtime::DisplayObject* dispatcher, const std::optional<EventName>& type = std::nullopt);
    std::size_t trackedListeners() const { return _listeningTo.size(); }

    /// Stops, turns unaware unless told to stay so, and leaves its parent; off the stage that destroys it.
    void remove(bool stopTimeline = true, bool keepAware = false);
    void setPos(runtime::Point point);
    /// Degrees brought into [0, 360).
    void setRot(double degrees);
    /// Steps one frame back each tick, from the first to the last.
    void playReverse();
    void play();
    void stop();

    bool created() const { return _created; }
    void setToCreate(bool value) { setAware(value); }
    bool aware() const { return _aware; }
    void setAware(bool value);
    bool aware_after_destroy = false;
    bool aware_after_children_created = true;
    bool recursive_awareness = false;

    /// After creation: at once while created, else at each later creation. After frames: the info is a tick count,
    /// a whole number from 0 to 2^32 - 1; 0 calls at once, 1 at the next tick. Other types go to `cm` as they are.
    void addCB(std::string_view type, Callback<> function, CallbackInfo info = {}, bool lock = false) override;
    void removeCB(std::string_view type, const std::optional<Callback<>>& function = std::nullopt) override;

    Container container{*this};

protected:
    /// The game's data of the nearest screen unit around it, if any.
    virtual GameData* getUnitGameData();
    virtual void create() {}
    virtual void childrenCreated() {}
    virtual void siblingsCreated() {}
    virtual void destroy() {}
    /// Once, before the callbacks exist; children can be looked up.
    virtual void initChildren() {}
    /// Once, before anything else of the entity exists.
    virtual void setDefaults() {}

    void setUp() override;
    /// Files the function one tick ahead.
    void delayCallOneFrame(Callback<> function) { addCB(CB_TYPE_DELAY_FRAMES, std::move(function), std::int64_t{1}); }

    CallBackManager cm;
    std::string mem_id;
    std::unique_ptr<FrameTimer> timer;

private:
    struct Record {
        runtime::Ref<runtime::DisplayObject> dispatcher;
        const runtime::DisplayObject* identity;
        EventName type;
        Listener listener;
        bool capture;
    };

    void handlerExecAfterNoFramesEF();
    void handlerCheckFrameChangeEF();
    void checkCreate();
    void ensureCreated();
    void ensureDestroyed();
    void triggerChildrenCreated();
    void setAwareRec(bool value);
    void applyAware(bool value);
    void reverseEF();
    void endReverse();
    void dropDelayed();
    void attach(runtime::DisplayObject& dispatcher, const EventName& type, const Listener& listener, bool capture,
                int priority);
    void detach(const Record& record);
    /// The stage's listeners belong to the movie, which takes them off when it goes.
    bool isMoviesStage(const runtime::DisplayObject& dispatcher) const;
    std::string freshKey(std::string_view kind);

    bool _created = false;
    std::uint32_t _frame_counter = 0;
    std::uint32_t _old_frame = 0;
    bool _aware = false;
    bool _waiting = false;
    /// The tracked listeners, one for each dispatcher, type, listener and capture flag.
    std::vector<Record> _listeningTo;
    std::uint64_t lastKey_ = 0;
};

/// An entity that stands for a zone of the game, and tells it to whatever asks from inside.
class ZonedEntity : public Entity {
public:
    const std::optional<std::string>& zone() const { return game_zone; }

protected:
    void setUp() override;
    virtual void handlerChildEvent(runtime::Event& event);

    std::optional<std::string> game_zone;
};

/// A new object of a clip class made by code, in the movie, built and standing on its first frame, not yet in the
/// tree.
template <std::derived_from<runtime::Clip> T, class... Args>
std::shared_ptr<T> make(runtime::Movie& movie, Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    made->joinMovie(movie.shared_from_this());
    made->build();
    return made;
}

} // namespace game_engine
