#pragma once

#include "runtime/movie.h"

#include <memory>
#include <optional>
#include <string>

namespace game_engine {

/// What one play may change for its own length: each entry counts when it is valid, a volume from 0 to 1.
struct PlayProperties {
    std::optional<double> volume;
    std::optional<bool> loop;
    std::optional<bool> overlap;
};

/// A library sound that plays from a position, loops, pauses, overlaps itself, and mutes keeping its volume. A play
/// with properties changes them until it stops.
class ExtSound : public std::enable_shared_from_this<ExtSound> {
public:
    ExtSound(runtime::Movie& movie, runtime::SoundPtr sound);
    ExtSound(const ExtSound&) = delete;
    ExtSound& operator=(const ExtSound&) = delete;
    ~ExtSound();

    const runtime::Sound& sound() const { return *sound_; }

    /// Ends the running play unless it overlaps; resumes where a pause left it. Must be owned by a shared pointer.
    void play(const std::optional<PlayProperties>& properties = std::nullopt);
    void pause();
    void stop();

    bool loop() const { return loop_; }
    void loop(bool on) { loop_ = on; }
    double volume() const { return volume_; }
    /// Ignored outside 0 to 1. While muted it is what unmuting brings back.
    void volume(double volume);
    bool overlap() const { return overlap_; }
    void overlap(bool on) { overlap_ = on; }
    bool mute() const { return mute_; }
    void mute(bool on);
    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    /// The newest play's channel, if it has played.
    const runtime::Channel* channel() const { return channel_.get(); }

private:
    static bool valid(double volume) { return volume >= 0 && volume <= 1; }

    void start();
    void completed();
    /// Puts back what the latest play with properties changed.
    void restore();
    /// The volume that the sound has when it is not muted.
    double baseVolume() const { return mute_ ? remembered_ : volume_; }
    void setBaseVolume(double volume);

    runtime::Movie* movie_;
    runtime::SoundPtr sound_;
    runtime::Duration position_{0};
    std::shared_ptr<runtime::Channel> channel_;
    bool loop_ = false;
    double volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    bool overlap_ = false;
    bool mute_ = false;
    double remembered_ = 1;
    std::string mem_id_;
    bool loopRestart_ = false;
    /// A play with properties has changed them, and its stop has not put them back yet.
    bool changed_ = false;
};

} // namespace game_engine
