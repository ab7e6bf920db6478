/*
 * Plays the game's named sounds. Soundss keeps one Sounds2 wrapper per registered name along with
 * the on/off switches and volume factors, and each wrapper asks it for permission before starting.
 * A start makes a new channel whose end comes back to soundHandler, which begins the next round of
 * a loop or marks the sound as over. Resampled playback takes another path: pitchPlay opens a
 * stream that calls sampleData for each block, at a rate the owner sets meanwhile.
 */
#include "mall_dress_up/sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mall_dress_up {
namespace {

using runtime::Duration;
using runtime::StereoFrame;

constexpr std::string_view nullChannel = "We have a null sound channel!";

Duration ms(double milliseconds) {
    return Duration(static_cast<std::int64_t>(milliseconds));
}

} // namespace

// The kind is worked out from the member sound_, which is initialised first; the parameter has
// been moved from by then. Without a sound the kind is always effect, so the music loops of the
// registry pass it over.
Sounds2::Sounds2(runtime::Movie& movie, runtime::SoundPtr sound, bool music, Complete done)
    : movie_(movie), sound_(std::move(sound)), music_(sound_ && music), complete_(std::move(done)) {}

// Channels and streams can outlive the wrapper. Their callbacks hold a weak pointer to this flag
// and do nothing once it is false or gone, so they never use a dead this.
Sounds2::~Sounds2() {
    *alive_ = false;
}

// A wrapper with a sound has a channel from the start, idle until it plays, so that its volume and pan hold.
bool Sounds2::hasChannel() const {
    return sound_ != nullptr || channel_ != nullptr;
}

// The channel comes before the stream, which is why pitchPlay drops the channel. Null until
// something has been started.
runtime::Playback* Sounds2::playback() const {
    if (channel_)
        return channel_.get();
    return pitchStream_.get();
}

// Read at the moment of use: a factor changed in the registry does not touch a channel that is
// already playing until setVolume is called again.
double Sounds2::factor() const {
    const Soundss& registry = Soundss::singleton(movie_);
    return music_ ? registry.musicVolume : registry.soundVolume;
}

double Sounds2::position() const {
    if (!hasChannel()) {
        movie_.services().application->debug(nullChannel);
        return 0;
    }
    if (const auto* played = playback())
        return static_cast<double>(
            (played == channel_.get() ? channel_->position() : pitchStream_->position()).count());
    return 0;
}

void Sounds2::setVolume(double volume) {
    if (!hasChannel()) {
        movie_.services().application->debug(nullChannel);
        return;
    }
    // The wrapper keeps the plain volume and only the mix gets the factor: 0.5 with a factor of
    // 0.8 plays at 0.4, while volume() still answers 0.5.
    volume_ = volume;
    if (auto* played = playback())
        played->setMix({.volume = volume * factor(), .pan = played->mix().pan});
}

void Sounds2::setPan(double pan) {
    pan_ = pan;
    if (!hasChannel()) {
        movie_.services().application->debug(nullChannel);
        return;
    }
    if (auto* played = playback())
        played->setMix({.volume = played->mix().volume, .pan = pan});
}

// No value means an empty wrapper, zeros mean a sound that is not started; rightLevel, leftLevel
// and peak turn both into 0.
std::optional<Sounds2::Levels> Sounds2::levels() const {
    if (!hasChannel()) {
        movie_.services().application->debug(nullChannel);
        return std::nullopt;
    }
    const auto* played = playback();
    return played ? Levels{played->rightPeak(), played->leftPeak()} : Levels{};
}

double Sounds2::rightLevel() const {
    return levels().value_or(Levels{}).right;
}
double Sounds2::leftLevel() const {
    return levels().value_or(Levels{}).left;
}
double Sounds2::peak() const {
    const Levels now = levels().value_or(Levels{});
    return (now.left + now.right) / 2;
}

// Starting.

bool Sounds2::mayStart() {
    const Soundss& registry = Soundss::singleton(movie_);
    if (sound_ && (music_ ? registry.isMusicPlaying : registry.isSoundPlaying))
        return true;
    isPlaying = false;
    isLoop = false;
    return false;
}

// A channel still playing plays on; the wrapper follows the newest one.
// A new channel plays at full volume in the middle; the wrapper's own volume and pan are applied to it only where
// they differ from that, so a wrapper at volume 1 plays at 1 whatever its kind's factor.
void Sounds2::start(double fromMs) {
    // With a factor of 0.5, volume 0.4 starts at 0.2, but volume 1 starts at 1.
    const runtime::Mix mix{.volume = volume_ < 1 ? volume_ * factor() : 1, .pan = pan_};
    channel_ = movie_.play(sound_, {.from = ms(fromMs), .mix = mix});
    updateChannel();
}

void Sounds2::updateChannel() {
    // The movie may give no channel; the flags that the caller raised just before are then taken
    // back.
    if (!channel_) {
        isPlaying = false;
        isLoop = false;
        movie_.services().application->debug(nullChannel);
        return;
    }
    channel_->onComplete = [alive = std::weak_ptr<bool>(alive_), this] {
        if (auto living = alive.lock(); living && *living)
            soundHandler();
    };
}

void Sounds2::play(bool resume) {
    if (!mayStart())
        return;
    // Raised before start, since updateChannel must be able to clear it again if no channel comes.
    isPlaying = true;
    start(resume ? pos_ : 0);
}

void Sounds2::playFrom(double fromMs) {
    if (!mayStart())
        return;
    isPlaying = true;
    pos_ = static_cast<int>(fromMs);
    start(pos_);
}

void Sounds2::loop(double loopPoint, bool resume) {
    if (!mayStart())
        return;
    isPlaying = true;
    isLoop = true;
    loopPos_ = static_cast<int>(loopPoint);
    // Only the first round can begin at the paused position: loop(2000, true) after a pause at
    // 5000 starts at 5000 ms, and later rounds start at 2000 ms.
    start(resume ? pos_ : loopPos_);
}

void Sounds2::soundHandler() {
    pos_ = 0;
    if (isLoop) {
        pos_ = loopPos_;
        start(loopPos_);
    } else {
        isPlaying = false;
    }
    // Called last, so the owner sees the settled state and may start the sound again from here.
    // For a loop it runs at the end of each round, when the next has already begun.
    if (complete_)
        complete_(*this);
}

void Sounds2::pause() {
    // isLoop stays as it is, so a paused loop taken up with play(true) goes on looping.
    isPlaying = false;
    if (!hasChannel()) {
        movie_.services().application->debug(nullChannel);
        return;
    }
    // Read before the playback is stopped, as this is the place where a resume begins.
    pos_ = static_cast<int>(position());
    if (auto* played = playback())
        played->stop();
}

void Sounds2::stop() {
    // Both flags fall before the channel is stopped, so an end of playback reported after this
    // cannot begin another round.
    isPlaying = false;
    isLoop = false;
    pos_ = 0;
    loopPos_ = 0;
    if (!hasChannel()) {
        movie_.services().application->debug(nullChannel);
        return;
    }
    if (channel_)
        channel_->stop();
    if (pitchStream_)
        pitchStream_->stop();
    pitchStream_.reset();
    target_.clear();
}

void Sounds2::cleanup() {
    stop();
    if (channel_)
        channel_->onComplete = nullptr;
}

// Resampled playback: the source read at a rate that the owner turns while it plays, each output frame between
// two source frames.

void Sounds2::pitchPlay(std::uint32_t skipAtStart, std::uint32_t skipAtEnd) {
    if (!mayStart())
        return;
    skipAtStart_ = skipAtStart;
    skipAtEnd_ = skipAtEnd;
    target_.clear();
    position_ = 0;
    // The rate starts at 0, which holds the read position still; the owner must call setPitchRate
    // after this method, as a rate set earlier is lost.
    pitchRate_ = 0;
    if (pitchStream_)
        pitchStream_->stop();
    channel_.reset();
    pitchStream_ = movie_.generate([alive = std::weak_ptr<bool>(alive_), this](std::span<StereoFrame> block) {
        if (auto living = alive.lock(); living && *living)
            sampleData(block);
    });
    isPlaying = true;
}

void Sounds2::sampleData(std::span<StereoFrame> block) {
    // Taken once, so a block has one speed throughout and a new rate counts from the next block
    // on.
    const double rate = pitchRate_;
    const double scaled = BLOCK_SIZE * rate;
    const auto base = static_cast<std::int64_t>(position_);
    double frac = position_ - static_cast<double>(base);
    double src = frac;
    std::int64_t last = -1;
    // The two extra frames cover the fraction carried in and the right-hand neighbour of the last
    // frame read.
    const auto need = static_cast<std::int64_t>(std::ceil(scaled)) + 2;

    const runtime::Samples& source = sound_->samples();
    const std::int64_t got = std::clamp<std::int64_t>(source.frameCount() - base, 0, need);
    if (std::cmp_less(target_.size(), got))
        target_.resize(static_cast<std::size_t>(got));
    for (std::int64_t each = 0; each < got; ++each)
        target_[static_cast<std::size_t>(each)] = source.frame(base + each);

    // Where the source runs out, the block carries what is left of it, resampled, and never more than a block.
    std::int64_t count = BLOCK_SIZE;
    if (got != need)
        count = rate == 0 ? 0 : std::min<std::int64_t>(BLOCK_SIZE, static_cast<std::int64_t>(got / rate));
    const auto read = [this](std::int64_t index) {
        return std::cmp_less(index, target_.size()) ? target_[static_cast<std::size_t>(index)] : StereoFrame{};
    };
    const auto loopEnd = static_cast<double>(source.frameCount()) - skipAtEnd_;
    StereoFrame first;
    StereoFrame second;
    for (std::int64_t out = 0; out < count; ++out) {
        // Each output frame lies between source frames last and last + 1, counted from base. At
        // position 10.25 and rate 1.5 the first three fall at 10.25, 11.75 and 13.25. The pair is
        // fetched only when the whole part changes, so slow rates reuse it; starting last at -1
        // forces the first fetch.
        if (const auto whole = static_cast<std::int64_t>(src); whole != last) {
            last = whole;
            first = read(last);
            second = read(last + 1);
        }
        block[static_cast<std::size_t>(out)] = {static_cast<float>(first.left + frac * (second.left - first.left)),
                                                static_cast<float>(first.right + frac * (second.right - first.right))};
        src += rate;
        if (position_ > loopEnd)
            position_ = skipAtStart_;
        frac += rate;
        frac -= std::floor(frac);
    }
    // Frames that the source could not fill are written as silence.
    for (auto out = static_cast<std::size_t>(count); out < block.size(); ++out)
        block[out] = {};
    // The fraction is kept, so the next block goes on exactly where this one ended.
    position_ += scaled;
}

// The registry.

Soundss& Soundss::singleton(runtime::Movie& movie) {
    auto& registry = movie.state<Soundss>();
    // addSound and getSound build wrappers from this pointer, so the registry must be reached
    // through singleton and not straight from the movie's state.
    registry.movie_ = &movie;
    return registry;
}

Sounds2& Soundss::addSound(const runtime::SoundPtr& sound, const std::string& name, bool music, double volume) {
    const auto found = std::ranges::find(instanceVector_, name);
    Sounds2* wrapper = nullptr;
    if (found == instanceVector_.end()) {
        // Names and wrappers share an index, so both lists must grow together and keep the same
        // order. The wrappers are held by pointer, so references handed out stay valid when the
        // list grows.
        instanceVector_.push_back(name);
        wrapper = soundVector_.emplace_back(std::make_unique<Sounds2>(*movie_, sound, music)).get();
    } else {
        wrapper = soundVector_.at(static_cast<std::size_t>(found - instanceVector_.begin())).get();
    }
    wrapper->setVolume(volume);
    return *wrapper;
}

Sounds2& Soundss::getSound(const std::string& name) {
    const auto found = std::ranges::find(instanceVector_, name);
    if (found != instanceVector_.end())
        return *soundVector_.at(static_cast<std::size_t>(found - instanceVector_.begin()));
    // Kept by the registry so that the returned reference stays valid after the call.
    return *empties_.emplace_back(std::make_unique<Sounds2>(*movie_));
}

void Soundss::stopMusic(bool keepPosition) {
    isMusicPlaying = false;
    for (const auto& wrapper : soundVector_)
        if (wrapper->type())
            keepPosition ? wrapper->pause() : wrapper->stop();
}

void Soundss::playMusic(bool fromPosition) {
    if (isMusicPlaying)
        return;
    // Must be set before the wrappers loop, because mayStart refuses music while the switch is
    // off.
    isMusicPlaying = true;
    for (const auto& wrapper : soundVector_)
        if (wrapper->type())
            wrapper->loop(0, fromPosition);
}

void Soundss::stopSounds() {
    isSoundPlaying = false;
    for (const auto& wrapper : soundVector_)
        if (!wrapper->type())
            wrapper->stop();
}

void Soundss::playSounds() {
    // Only lifts the ban: effects that stopSounds cut off do not come back, and the next play call
    // is heard again.
    isSoundPlaying = true;
}

void Soundss::changeMusicStatus(runtime::Clip* toggle) {
    if (isMusicPlaying) {
        if (toggle)
            toggle->gotoAndStop(2);
        stopMusic(true);
    } else {
        if (toggle)
            toggle->gotoAndStop(1);
        playMusic(true);
    }
}

void Soundss::changeSoundsStatus(runtime::Clip* toggle) {
    if (isSoundPlaying) {
        if (toggle)
            toggle->gotoAndStop(2);
        stopSounds();
    } else {
        if (toggle)
            toggle->gotoAndStop(1);
        playSounds();
    }
}

void Soundss::handleGlobalChange(runtime::Clip* toggle) {
    // Without a toggle clip each switch flips by itself, so music on with effects off becomes the
    // reverse. With a clip, its frame decides and both switches end up alike.
    if (toggle == nullptr) {
        changeMusicStatus();
        changeSoundsStatus();
    } else if (toggle->frame() == 1) {
        toggle->gotoAndStop(2);
        stopMusic();
        stopSounds();
    } else {
        toggle->gotoAndStop(1);
        playMusic();
        playSounds();
    }
}

void Soundss::mouseOver() {
    Sounds2& over = getSound(overSound);
    // A new start does not silence the channel before it, so without this test quick passes over
    // buttons would pile up copies of the sound.
    if (!over.isPlaying)
        over.play();
}

} // namespace mall_dress_up
