#pragma once

#include "runtime/sound/channel.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class Clip;
class Event;
} // namespace runtime

namespace salon {

/// A sound effect: a library sound played once on the one-shot channel, or looped on a named loop channel.
struct Effect {
    std::string_view sound;
    /// Empty for a one-shot.
    std::string_view loop = {};
    int repeats = 0;
};

/// What differs between the two salons' boards.
struct BoardValues {
    /// Screens on which switching the music on plays the menu tune; elsewhere it plays the level tune.
    std::vector<std::string_view> menuScreens;
    /// Loops that switching the effects off silences.
    std::vector<std::string_view> loopsSilencedByEffectsOff;
    /// Whether each start page switches the effects off as well as the music.
    bool startPageSilencesEffects = true;
};

/// Plays every sound of a salon: one music channel switched by the music toggle `snd_mc`, and effects, heard only
/// while the effects toggle `snd_mc1` is on. The toggles' frames (1 on, 2 off) are the only record of the settings.
class SoundBoard {
public:
    static constexpr double musicVolume = 0.4;
    static constexpr int musicRepeats = 1000;

    SoundBoard(runtime::Clip& timeline, BoardValues values) : timeline_(timeline), values_(std::move(values)) {}

    /// Fresh, empty channels, and the toggles wired to every press in the movie. The music is left off.
    void make();
    /// Stops the music and, while the music toggle is on, starts the tune from its beginning.
    void menuMusic() { startMusic("bg1"); }
    void levelMusic() { startMusic("bg2"); }
    void stopMusic();
    /// Plays the effect while effects are on, keeping its channel in the effect's field.
    void play(const Effect& effect);
    /// Stops the latest sound started on the loop.
    void stop(std::string_view loop);

    bool musicOn() const;
    bool effectsOn() const;

    /// The toggles' press handlers, heard by the main object for every press inside the movie.
    void musicToggle(runtime::Event& event);
    void effectsToggle(runtime::Event& event);

private:
    void startMusic(std::string_view tune);
    runtime::Clip& toggle(std::string_view name) const;

    runtime::Clip& timeline_;
    BoardValues values_;
    std::shared_ptr<runtime::Channel> music_;
    std::shared_ptr<runtime::Channel> oneShot_;
    std::map<std::string, std::shared_ptr<runtime::Channel>, std::less<>> loops_;
};

} // namespace salon
