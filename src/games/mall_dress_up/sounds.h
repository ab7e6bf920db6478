#pragma once

#include "runtime/movie.h"

#include <any>

namespace mall_dress_up {

/// One library sound, played once, from a position, or looped from a loop point; paused and resumed where it was;
/// with its own volume and pan, and a resampled playback whose rate its owner turns while it plays.
class Sounds2 {
public:
    static constexpr int BLOCK_SIZE = static_cast<int>(runtime::Stream::blockFrames);
    using Complete = std::function<void(Sounds2&)>;

    /// Without a sound it is an empty wrapper, an effect whose every start is refused.
    explicit Sounds2(runtime::Movie& movie, runtime::SoundPtr sound = nullptr, bool music = true, Complete done = {});
    Sounds2(const Sounds2&) = delete;
    Sounds2& operator=(const Sounds2&) = delete;
    ~Sounds2();

    bool type() const { return music_; }
    void setType(bool music) { music_ = music; }
    const runtime::SoundPtr& sound() const { return sound_; }
    void setOnComplete(Complete done) { complete_ = std::move(done); }
    /// Of the channel started last, in milliseconds.
    double position() const;
    double volume() const { return volume_; }
    void setVolume(double volume);
    double pan() const { return pan_; }
    void setPan(double pan);
    struct Levels {
        double right = 0;
        double left = 0;
    };
    std::optional<Levels> levels() const;
    double rightLevel() const;
    double leftLevel() const;
    double peak() const;
    double pitchRate() const { return pitchRate_; }
    void setPitchRate(double rate) { pitchRate_ = std::max(rate, 0.0); }

    void play(bool resume = false);
    void playFrom(double ms);
    void loop(double loopPoint = 0, bool resume = false);
    void pause();
    void stop();
    void cleanup();
    void pitchPlay(std::uint32_t skipAtStart = 0, std::uint32_t skipAtEnd = 0);

    bool isLoop = false;
    bool isPlaying = false;
    std::any UserData;

    /// For the registry's tests: the read position of the resampled playback, in source frames.
    double pitchPosition() const { return position_; }
    /// Answers one request of the resampled playback.
    void sampleData(std::span<runtime::StereoFrame> block);

private:
    bool mayStart();
    void start(double fromMs);
    void updateChannel();
    void soundHandler();
    bool hasChannel() const;
    runtime::Playback* playback() const;
    double factor() const;

    runtime::Movie& movie_;
    runtime::SoundPtr sound_;
    bool music_;
    Complete complete_;
    std::shared_ptr<runtime::Channel> channel_;
    std::shared_ptr<runtime::Stream> pitchStream_;
    /// Every channel it started, so that each end of playback reaches it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int pos_ = 0;
    int loopPos_ = 0;
    double volume_ = 1;
    double pan_ = 0;
    std::vector<runtime::StereoFrame> target_;
    double position_ = 0;
    double pitchRate_ = 0;
    std::uint32_t skipAtStart_ = 0;
    std::uint32_t skipAtEnd_ = 0;
};

/// The movie's registry of named sounds, with a switch and a volume factor for the music and for the effects.
class Soundss {
public:
    /// The one registry of the movie, made on first use and gone with it.
    static Soundss& singleton(runtime::Movie& movie);

    bool isMusicPlaying = true;
    bool isSoundPlaying = true;
    double musicVolume = 1;
    double soundVolume = 1;
    std::string overSound = "Over";

    /// A name registered already keeps its first sound and kind; only its volume changes.
    Sounds2& addSound(const runtime::SoundPtr& sound, const std::string& name, bool music = true, double volume = 1);
    /// An empty wrapper, not registered, for a name that is not.
    Sounds2& getSound(const std::string& name);
    void stopMusic(bool keepPosition = true);
    void playMusic(bool fromPosition = true);
    void stopSounds();
    void playSounds();
    /// Toggles on a two-frame toggle clip, frame 1 meaning on.
    void changeMusicStatus(runtime::Clip* toggle = nullptr);
    void changeSoundsStatus(runtime::Clip* toggle = nullptr);
    void handleGlobalChange(runtime::Clip* toggle = nullptr);
    void mouseOver();

    const std::vector<std::string>& names() const { return instanceVector_; }

private:
    friend class Sounds2;
    runtime::Movie* movie_ = nullptr;
    std::vector<std::string> instanceVector_;
    std::vector<std::unique_ptr<Sounds2>> soundVector_;
    std::vector<std::unique_ptr<Sounds2>> empties_;
};

} // namespace mall_dress_up
