#pragma once

#include "game_engine/entity/entity.h"

#include <memory>
#include <optional>

namespace game_engine {

/// A timeline animation and every clip inside it, played and stopped together to a chosen depth. It shows itself
/// while it plays, can play for a set time and then go back to its start, and turns what its frame scripts announce,
/// done or a piece of information, into hooks and callbacks.
class Animation : public Entity {
public:
    static constexpr const char* CB_TYPE_DONE = "CB_TYPE_DONE";
    static constexpr const char* CB_TYPE_PLAY_TIME = "CB_PLAY_TIME";
    static constexpr const char* CB_TYPE_INFO = "CB_TYPE_INFO";

    using Entity::addCB;
    /// Done and the end of a timed play call back with the animation.
    void addCB(std::string_view type, Callback<Animation&> function, CallbackInfo info = {}, bool lock = false);
    /// Information calls back with the animation and the text.
    void addCB(std::string_view type, Callback<Animation&, const std::string&> function, CallbackInfo info = {},
               bool lock = false);

    static void showAnim(runtime::Clip& clip, bool play = false);
    static void hideAnim(runtime::Clip& clip);
    /// For frame scripts: the end of the animation that holds the clip, or a text for the game.
    static void announceDone(runtime::DisplayObject& clip);
    static void announceInfo(runtime::DisplayObject& clip, const std::string& info);

    /// Depth -1 reaches every clip inside, 0 none, 1 the direct children; animations inside play whole.
    void playAnimation(int depth = -1);
    void stopAnimation(bool restoreVisibility = true);
    /// Everything inside back on frame 1, still.
    void resetAnimation();
    /// Plays, and after that time goes back to its start; at once when created, else at each creation.
    void playTime(double seconds);

    bool stop_at_destroy = DEFAULT_STOP_AT_DESTROY;
    bool play_children_after_done = DEFAULT_PLAY_CHILDREN_AFTER_DONE;
    bool animating() const { return playing_; }

protected:
    static constexpr bool DEFAULT_STOP_AT_DESTROY = true;
    static constexpr bool DEFAULT_PLAY_CHILDREN_AFTER_DONE = false;

    virtual void animationDone() {}
    virtual void animationInfo(const std::string& /*info*/) {}

    void setUp() override;
    void setDefaults() override;
    void destroy() override;

private:
    static void stopChildren(runtime::DisplayObject& clip);
    static void playChildren(runtime::DisplayObject& clip, int depth);
    static void resetChildren(runtime::DisplayObject& clip);
    void handleDone();
    void handleInfo(runtime::Event& event);
    void timedPlay();
    void timeUp();

    bool wasInvisible_ = false;
    bool playing_ = false;
    std::unique_ptr<FrameTimer> playTimer_;
    double playTime_ = 0;
};

} // namespace game_engine
