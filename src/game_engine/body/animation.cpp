/*
 * Drives a clip and the clips inside it as one animation, with a playing flag that makes a second
 * start a no-op. Starting and stopping walk the tree of children, but hand over to any nested
 * animation, which then looks after its own inside. Events from frame scripts arrive at two
 * handlers, which update the state first, then run the virtual hook, then the callbacks. A timed
 * play waits for creation, starts a frame timer and ends in a reset.
 */
#include "game_engine/body/animation.h"

#include "game_engine/events/events.h"
#include "game_engine/main/class_names.h"

namespace game_engine {
namespace {

// Games find it by name among the framework's utilities, though it stands here beside the body it animates.
const bool named = nameClass<Animation, Entity>("game_engine.util::Animation");

template <class Each>
void forChildClips(runtime::DisplayObject& clip, Each each) {
    // Walks a copy of the child list, since playing or moving a clip may change the list; the
    // copied pointers also keep each child alive until the walk ends.
    for (const auto& child : std::vector(clip.children().begin(), clip.children().end()))
        if (auto* inner = dynamic_cast<runtime::Clip*>(child.get()))
            each(*inner);
}

} // namespace

void Animation::setDefaults() {
    stop_at_destroy = DEFAULT_STOP_AT_DESTROY;
    play_children_after_done = DEFAULT_PLAY_CHILDREN_AFTER_DONE;
}

void Animation::setUp() {
    (void)named;
    Entity::setUp();
    setDefaults();
    // The signatures given here must match those that addCB and the calls below name for the same
    // types.
    cm.addTypes<Animation&>({CB_TYPE_DONE, CB_TYPE_PLAY_TIME});
    cm.addTypes<Animation&, const std::string&>({CB_TYPE_INFO});
    stopAnimation();
    listenWhileVisible(this, AnimationEvent::ANIMATION_DONE, Listener(this, &Animation::handleDone));
    listenWhileVisible(this, AnimationEvent::ANIMATION_INFO, Listener(this, &Animation::handleInfo));
    aware_after_children_created = false;
    recursive_awareness = true;
}

void Animation::destroy() {
    Entity::destroy();
    if (stop_at_destroy)
        stopAnimation();
}

void Animation::addCB(std::string_view type, Callback<Animation&> function, CallbackInfo info, bool lock) {
    cm.addCB<Animation&>(type, std::move(function), std::move(info), lock);
}

void Animation::addCB(std::string_view type, Callback<Animation&, const std::string&> function, CallbackInfo info,
                      bool lock) {
    cm.addCB<Animation&, const std::string&>(type, std::move(function), std::move(info), lock);
}

void Animation::showAnim(runtime::Clip& clip, bool play) {
    clip.show();
    if (play)
        clip.play();
}

void Animation::hideAnim(runtime::Clip& clip) {
    clip.stop();
    clip.hide();
}

void Animation::announceDone(runtime::DisplayObject& clip) {
    AnimationEvent(AnimationEvent::ANIMATION_DONE).dispatch(clip);
}

void Animation::announceInfo(runtime::DisplayObject& clip, const std::string& info) {
    auto params = std::make_shared<AnimationEventParam>(AnimationEventParam::TYPE_INFO);
    params->info = info;
    AnimationEvent(AnimationEvent::ANIMATION_INFO, params).dispatch(clip);
}

void Animation::stopChildren(runtime::DisplayObject& clip) {
    forChildClips(clip, [](runtime::Clip& child) {
        if (auto* animation = dynamic_cast<Animation*>(&child))
            animation->stopAnimation();
        else {
            child.stop();
            stopChildren(child);
        }
    });
}

void Animation::playChildren(runtime::DisplayObject& clip, int depth) {
    // Depth counts down by one a level, so 1 plays the direct children and stops at 0 below them.
    // From -1 it never meets 0, and the walk ends where the clips do. A nested animation ignores
    // the depth left and plays whole.
    if (depth == 0)
        return;
    forChildClips(clip, [depth](runtime::Clip& child) {
        if (auto* animation = dynamic_cast<Animation*>(&child))
            animation->playAnimation();
        else {
            child.play();
            playChildren(child, depth - 1);
        }
    });
}

void Animation::resetChildren(runtime::DisplayObject& clip) {
    forChildClips(clip, [](runtime::Clip& child) {
        child.gotoAndStop(1);
        resetChildren(child);
    });
}

void Animation::playAnimation(int depth) {
    if (playing_)
        return;
    playing_ = true;
    // Must be read before show(), or the animation would forget that it was hidden and stay on
    // screen after a stop. The early return above protects it too: a second start would record the
    // clip as visible.
    wasInvisible_ = !visible();
    show();
    Entity::play();
    playChildren(*this, depth);
}

void Animation::stopAnimation(bool restoreVisibility) {
    playing_ = false;
    Entity::stop();
    stopChildren(*this);
    if (restoreVisibility && wasInvisible_)
        hide();
}

void Animation::resetAnimation() {
    playing_ = false;
    if (wasInvisible_)
        hide();
    gotoAndStop(1);
    Entity::stop();
    resetChildren(*this);
}

void Animation::playTime(double seconds) {
    // Set before the callback is filed, because for an animation already created that may start
    // the play at once.
    playTime_ = seconds;
    addCB(CB_TYPE_AFTER_CREATE, Callback<>(this, &Animation::timedPlay));
}

void Animation::timedPlay() {
    if (!playTimer_)
        playTimer_ = std::make_unique<FrameTimer>(*this);
    // Drops the countdown of an earlier timed play, so that the old time can't cut the new one
    // short. An animation already playing isn't restarted, only timed afresh.
    playTimer_->clear();
    playTimer_->delayedCall([this] { timeUp(); }, playTime_);
    if (!playing_)
        playAnimation();
}

void Animation::timeUp() {
    // Resets before the callbacks run, so that one of them can start the animation again without
    // the reset undoing it.
    resetAnimation();
    cm.call<Animation&>(CB_TYPE_PLAY_TIME, *this);
}

void Animation::handleDone() {
    if (play_children_after_done) {
        // Done, though its clips play on: it no longer counts as playing, so that it can be played again.
        playing_ = false;
        Entity::stop();
    } else
        stopAnimation(false);
    // By now the animation no longer counts as playing, so the hook or a callback may play it
    // again. It also stays visible on its last picture, since neither branch above restores the
    // visibility.
    animationDone();
    cm.call<Animation&>(CB_TYPE_DONE, *this);
}

void Animation::handleInfo(runtime::Event& event) {
    const auto params = FrameworkEvent::paramsOf<AnimationEventParam>(event);
    // An event without parameters still reaches the hook and the callbacks, with an empty text.
    const std::string info = params ? params->info : std::string();
    animationInfo(info);
    cm.call<Animation&, const std::string&>(CB_TYPE_INFO, *this, info);
}

} // namespace game_engine
