#pragma once

#include "game_engine/main/base_singleton.h"
#include "game_engine/sound/ext_sound.h"

#include <map>
#include <optional>
#include <string>

namespace game_engine {

/// Every sound of the game by the name of its library class: sound effects, and music tracks of which one is
/// current. The user's two switches, sounds on and music on, hold over the temporary mutes. One for each running
/// game, from `singleton`.
class SoundManager : public BaseSingleton {
public:
    /// Only the getter builds it; anything else is fatal error 2.
    explicit SoundManager(runtime::Movie& movie);

    static SoundManager& singleton(runtime::Movie& movie) { return singletonOf<SoundManager>(movie); }

    /// At the volume when it is from 0 to 1, else at 1. A sound registered again under its name takes the place of
    /// the old one, which stops.
    bool addSound(const runtime::SoundPtr& sound, double volume = 1);
    /// A looping track; the current track registered again plays on as the new one.
    bool addMusic(const runtime::SoundPtr& sound, double volume = -1);

    const std::optional<std::string>& music() const { return music_; }
    /// Switches to a registered track that is not the current one.
    void music(const std::string& name);
    bool music_on() const { return music_on_; }
    void music_on(bool on);
    bool sounds_on() const { return sounds_on_; }
    void sounds_on(bool on);

    void removeWarning();
    void resumeWarning();

    /// A volume outside 0 to 1 leaves the sound's own.
    void playSound(const std::string& name, double volume = -1, bool overlap = false);
    void loopSound(const std::string& name, double volume = -1, bool overlap = false);

    /// Sound effects only: music tracks do not count.
    bool isRegistered(const std::string& name) const { return sounds_.contains(name); }
    std::shared_ptr<ExtSound> getSound(const std::string& name) const;
    std::shared_ptr<ExtSound> getMusic(const std::string& name) const;

    /// The effects; the music plays on.
    void stopAllSounds();
    void muteSounds();
    void unMuteSounds();
    void muteMusic();
    void unMuteMusic();
    void changeMusicVolume(double volume);

private:
    using Collection = std::map<std::string, std::shared_ptr<ExtSound>>;

    std::shared_ptr<ExtSound> made(const runtime::SoundPtr& sound, double volume);
    void play(const std::string& name, double volume, bool loop, bool overlap);
    ExtSound* current() const;

    std::optional<std::string> music_;
    bool music_on_ = true;
    bool sounds_on_ = true;
    bool warning_ = true;
    bool savedWarning_ = true;
    Collection sounds_;
    Collection musics_;
};

} // namespace game_engine
