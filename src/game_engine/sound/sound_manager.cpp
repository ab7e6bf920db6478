/*
 * Keeps effects and music tracks in two maps by name and turns the user's two switches into mutes
 * on them. Registration fills the maps, and playing or switching looks the name up there. The
 * current track is held as a name, not a pointer, so it stays current when that track is
 * registered again. Temporary mutes leave the switches as they are, and unmuting checks the switch
 * first.
 */
#include "game_engine/sound/sound_manager.h"

#include "game_engine/warnings/warning.h"

namespace game_engine {
namespace {

const bool named = nameClass<SoundManager, Object>("game_engine.sound::SoundManager");

void stopReplaced(std::shared_ptr<ExtSound>& slot) {
    if (slot)
        slot->stop();
}

} // namespace

SoundManager::SoundManager(runtime::Movie& movie) : BaseSingleton(movie) {
    (void)named;
    checkSingleton(*this);
}

std::shared_ptr<ExtSound> SoundManager::made(const runtime::SoundPtr& sound, double volume) {
    auto ext = std::make_shared<ExtSound>(movie(), sound);
    ext->volume(volume >= 0 && volume <= 1 ? volume : 1);
    return ext;
}

bool SoundManager::addSound(const runtime::SoundPtr& sound, double volume) {
    if (!sound)
        return false;
    // Indexing makes an empty slot for a new name, which is why stopReplaced tests for null.
    auto& slot = sounds_[sound->name()];
    // What it replaces would play on where no switch or stop reaches it.
    stopReplaced(slot);
    slot = made(sound, volume);
    return true;
}

bool SoundManager::addMusic(const runtime::SoundPtr& sound, double volume) {
    if (!sound)
        return false;
    auto& slot = musics_[sound->name()];
    stopReplaced(slot);
    slot = made(sound, volume);
    slot->loop(true);
    // The replacement has to be started here, because music() returns early for a name that is
    // already current.
    if (music_ == sound->name()) {
        slot->play();
        // With music off the track still plays, only muted, so music_on(true) needs to do no more
        // than unmute it.
        slot->mute(!music_on_);
    }
    return true;
}

void SoundManager::music(const std::string& name) {
    const auto found = musics_.find(name);
    if (found == musics_.end() || music_ == name)
        return;
    // Must come before music_ changes, since current() finds the old track through it.
    if (ExtSound* playing = current())
        playing->stop();
    found->second->play();
    found->second->mute(!music_on_);
    music_ = name;
}

ExtSound* SoundManager::current() const {
    // The lookup cannot throw: music_ is set only to names found in musics_, and no entry is
    // removed from that map.
    return music_ ? musics_.at(*music_).get() : nullptr;
}

void SoundManager::music_on(bool on) {
    if (ExtSound* track = current())
        track->mute(!on);
    music_on_ = on;
}

void SoundManager::sounds_on(bool on) {
    // Reaches only the effects registered so far; play() mutes later ones when they are used.
    for (const auto& [name, sound] : sounds_)
        sound->mute(!on);
    sounds_on_ = on;
}

void SoundManager::removeWarning() {
    // There is one saved value, so each call needs its resumeWarning before the next; the pairs do
    // not nest.
    savedWarning_ = warning_;
    warning_ = false;
}

void SoundManager::resumeWarning() {
    warning_ = savedWarning_;
}

void SoundManager::play(const std::string& name, double volume, bool loop, bool overlap) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        if (warning_)
            Warning::show(movie(), "SoundManager", "Attempted to play an unregistered sound \"" + name + "\"");
        return;
    }
    // Loop and overlap are always filled in, so they override the sound's own settings for this
    // play.
    PlayProperties properties{.loop = loop, .overlap = overlap};
    if (volume >= 0 && volume <= 1)
        properties.volume = volume;
    found->second->play(properties);
    if (!sounds_on_)
        found->second->mute(true);
}

void SoundManager::playSound(const std::string& name, double volume, bool overlap) {
    play(name, volume, false, overlap);
}

void SoundManager::loopSound(const std::string& name, double volume, bool overlap) {
    play(name, volume, true, overlap);
}

std::shared_ptr<ExtSound> SoundManager::getSound(const std::string& name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : found->second;
}

std::shared_ptr<ExtSound> SoundManager::getMusic(const std::string& name) const {
    const auto found = musics_.find(name);
    return found == musics_.end() ? nullptr : found->second;
}

void SoundManager::stopAllSounds() {
    for (const auto& [name, sound] : sounds_)
        sound->stop();
}

void SoundManager::muteSounds() {
    for (const auto& [name, sound] : sounds_)
        sound->mute(true);
}

void SoundManager::unMuteSounds() {
    if (sounds_on_)
        for (const auto& [name, sound] : sounds_)
            sound->mute(false);
}

void SoundManager::muteMusic() {
    if (ExtSound* track = current())
        track->mute(true);
}

void SoundManager::unMuteMusic() {
    if (ExtSound* track = current(); track != nullptr && music_on_)
        track->mute(false);
}

void SoundManager::changeMusicVolume(double volume) {
    if (ExtSound* track = current())
        track->volume(volume);
}

} // namespace game_engine
