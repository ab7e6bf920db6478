/*
 * Plays a salon's music and effects under two toggles. The toggles' frames are the only record of
 * what is switched on: frame 1 is on, frame 2 off. Starting a sound reads that frame first, and a
 * press on a toggle changes it and stops or starts sound to match. Channels are held as one for
 * music, one for the last one-shot effect and one for each named loop, so that a loop can be
 * stopped by name.
 */
#include "salon_template/sound_board.h"

#include "runtime/movie.h"
#include "salon_template/lookup.h"

#include <algorithm>

namespace salon {
namespace {

void stopChannel(const std::shared_ptr<runtime::Channel>& channel) {
    if (channel)
        channel->stop();
}

/// The press lands on the toggle's own pressable child, named after it.
bool pressed(const runtime::Event& event, std::string_view name) {
    return event.target().name() == name;
}

} // namespace

void SoundBoard::make() {
    music_.reset();
    oneShot_.reset();
    loops_.clear();
    // The main object hears every press inside the movie; adding the handlers again at a later start changes nothing.
    timeline_.on(runtime::EventType::pointerDown, runtime::Handler(this, &SoundBoard::musicToggle));
    timeline_.on(runtime::EventType::pointerDown, runtime::Handler(this, &SoundBoard::effectsToggle));
    stopMusic();
    toggle("snd_mc").gotoAndStop(2);
    if (values_.startPageSilencesEffects)
        toggle("snd_mc1").gotoAndStop(2);
}

// The old tune stops even when the music is switched off, so a change of screen does not leave it
// playing.
void SoundBoard::startMusic(std::string_view tune) {
    stopMusic();
    if (!musicOn())
        return;
    music_ = timeline_.movie()->play(tune, {.repeats = musicRepeats, .mix = {.volume = musicVolume}});
}

void SoundBoard::stopMusic() {
    stopChannel(music_);
}

void SoundBoard::play(const Effect& effect) {
    if (!effectsOn())
        return;
    auto channel = timeline_.movie()->play(effect.sound, {.repeats = effect.repeats});
    if (effect.loop.empty())
        oneShot_ = std::move(channel);
    else
        loops_.insert_or_assign(std::string(effect.loop), std::move(channel));
}

// A name that was never started is ignored.
void SoundBoard::stop(std::string_view loop) {
    if (const auto found = loops_.find(loop); found != loops_.end())
        stopChannel(found->second);
}

bool SoundBoard::musicOn() const {
    return toggle("snd_mc").frame() == 1;
}

bool SoundBoard::effectsOn() const {
    return toggle("snd_mc1").frame() == 1;
}

void SoundBoard::musicToggle(runtime::Event& event) {
    if (!pressed(event, "snd1_mc"))
        return;
    runtime::Clip& music = toggle("snd_mc");
    if (music.frame() == 1) {
        stopMusic();
        music.gotoAndStop(2);
        return;
    }
    // The frame must change before the music starts, because `startMusic` plays nothing while the
    // toggle stands on frame 2.
    music.gotoAndStop(1);
    const bool onMenu = std::ranges::find(values_.menuScreens, timeline_.label()) != values_.menuScreens.end();
    startMusic(onMenu ? "bg1" : "bg2");
}

void SoundBoard::effectsToggle(runtime::Event& event) {
    if (!pressed(event, "snd1_mc1"))
        return;
    runtime::Clip& effects = toggle("snd_mc1");
    if (effects.frame() == 2) {
        effects.gotoAndStop(1);
        return;
    }
    effects.gotoAndStop(2);
    // Only the loops listed in the values are stopped; other effects already sounding play out,
    // and turning effects on again restarts none.
    for (const std::string_view loop : values_.loopsSilencedByEffectsOff)
        stop(loop);
}

// Looked up afresh at each use and throws when missing, so a screen that plays or toggles sound
// must hold the toggle asked for.
runtime::Clip& SoundBoard::toggle(std::string_view name) const {
    return below(timeline_, name);
}

} // namespace salon
