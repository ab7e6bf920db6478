/*
 * Plays one sound with pause, looping, muting and properties lent to a single play. play() saves
 * the sound's own values in Memory before overriding them, and start() opens a channel whose end
 * comes back to completed(). That either plays again from the beginning or calls stop(), which
 * brings the saved values back. The object must be owned by a shared pointer for the end of a
 * channel to reach it.
 */
#include "game_engine/sound/ext_sound.h"

#include "game_engine/global/memory.h"

namespace game_engine {
namespace {

constexpr const char* VOLUME = "volume";
constexpr const char* LOOP = "loop";
constexpr const char* OVERLAP = "overlap";

} // namespace

ExtSound::ExtSound(runtime::Movie& movie, runtime::SoundPtr sound)
    : movie_(&movie), sound_(std::move(sound)), mem_id_(Memory::of(movie).registerId(movie)) {}

ExtSound::~ExtSound() {
    if (channel_)
        channel_->onComplete = nullptr;
}

void ExtSound::play(const std::optional<PlayProperties>& properties) {
    const bool overlapping = properties && properties->overlap ? *properties->overlap : overlap_;
    // A loop restart must skip stop(), which would restore the lent values after the first pass. A
    // paused sound is not playing, so it also skips it and resumes from its saved position.
    if (playing_ && !loopRestart_ && !overlapping)
        stop();
    if (properties) {
        // A play with properties while another's are still in force first brings back the sound's own values, so
        // that what it remembers is never a value lent to a single play.
        if (changed_)
            restore();
        Memory& memory = Memory::of(*movie_);
        // Cleared so that restore() later finds only the values that this play overrides.
        memory.clear(mem_id_);
        if (properties->volume && valid(*properties->volume)) {
            memory.storeValue(mem_id_, VOLUME, baseVolume());
            setBaseVolume(*properties->volume);
        }
        if (properties->loop) {
            memory.storeValue(mem_id_, LOOP, loop_);
            loop_ = *properties->loop;
        }
        if (properties->overlap) {
            memory.storeValue(mem_id_, OVERLAP, overlap_);
            overlap_ = *properties->overlap;
        }
        changed_ = true;
    }
    start();
}

void ExtSound::start() {
    // An overlapped channel may still be running; its end must not be taken for the end of the new
    // one.
    if (channel_)
        channel_->onComplete = nullptr;
    channel_ = movie_->play(sound_, {.from = position_, .mix = {.volume = volume_}});
    channel_->onComplete = [self = weak_from_this()] {
        if (const auto sound = self.lock())
            sound->completed();
    };
    playing_ = true;
    paused_ = false;
}

void ExtSound::completed() {
    if (!loop_) {
        stop();
        return;
    }
    // The next pass starts at the beginning, not where an earlier pause left the position.
    position_ = runtime::Duration(0);
    loopRestart_ = true;
    play();
    loopRestart_ = false;
}

void ExtSound::pause() {
    if (!channel_)
        return;
    // Lent properties stay in force through a pause, as only stop() or a later play with
    // properties restores them.
    position_ = channel_->position();
    channel_->stop();
    paused_ = true;
    playing_ = false;
}

void ExtSound::stop() {
    if (!channel_)
        return;
    channel_->stop();
    position_ = runtime::Duration(0);
    playing_ = false;
    paused_ = false;
    if (changed_)
        restore();
}

void ExtSound::restore() {
    // A value missing from Memory was not overridden, so the current one stays.
    changed_ = false;
    const Memory& memory = Memory::of(*movie_);
    if (const auto volume = memory.getValue<double>(mem_id_, VOLUME))
        setBaseVolume(*volume);
    if (const auto loop = memory.getValue<bool>(mem_id_, LOOP))
        loop_ = *loop;
    if (const auto overlap = memory.getValue<bool>(mem_id_, OVERLAP))
        overlap_ = *overlap;
}

void ExtSound::setBaseVolume(double volume) {
    // While muted, the volume to come back to is held in remembered_, so that is the one to
    // change.
    if (mute_)
        remembered_ = volume;
    else
        this->volume(volume);
}

void ExtSound::volume(double volume) {
    if (!valid(volume))
        return;
    // A new volume given while muted waits for unmuting and the channel stays silent.
    if (mute_) {
        remembered_ = volume;
        if (volume == 0)
            volume_ = 0;
        return;
    }
    volume_ = volume;
    if (channel_)
        channel_->setMix({.volume = volume_});
}

void ExtSound::mute(bool on) {
    if (on == mute_)
        return;
    if (on) {
        // The flag is set last: with it already on, volume(0) would overwrite remembered_ with 0.
        // From 0.8, muting keeps 0.8 and plays at 0; volume(0.5) then changes what is kept, and
        // unmuting plays at 0.5.
        remembered_ = volume_;
        volume(0);
        mute_ = true;
    } else {
        // Cleared first, so that volume() reaches the channel instead of storing the value again.
        mute_ = false;
        volume(remembered_);
    }
}

} // namespace game_engine
