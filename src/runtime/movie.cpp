/*
 * Builds clips from a library and keeps what a running movie starts in lists, so that destroying
 * the movie can undo it. Timers, tweens, transitions and sounds are made here with times taken
 * from the player's clock, and then wait in those lists. The player goes through the lists as it
 * advances and calls `sweep` to drop what has ended. Code that is called back, such as a request's
 * answer or a sound's completion, runs through the player's `guarded`.
 */
#include "runtime/movie.h"

#include "runtime/player.h"

#include <algorithm>

namespace runtime {
Movie::Movie(Player& player, LibraryPtr library, std::string url)
    : player_(player), library_(library ? std::move(library) : std::make_shared<const Library>()),
      url_(std::move(url)) {
    // Reads the member, since the parameter has been moved from by now; a null library has become
    // an empty one.
    codeOnlyMain_.className = library_->mainClass;
}

// Works from the outside in: stage listeners first, then sounds, then the tree. `letGo` has to run
// while the children still hang under the main object, because it finds them through it.
Movie::~Movie() {
    for (const StageHandler& handler : stageHandlers_)
        player_.stage().off(handler.type, handler.handler, handler.capture);
    for (const auto& channel : channels_)
        channel->stop();
    for (const auto& stream : streams_)
        stream->stop();
    if (main_) {
        letGo(*main_);
        main_->removeFromParent();
    }
}

// Goes down the whole tree, since a closure on a deep child can hold an object as well as one on
// the main clip can. Only clips have scripts and a set-up function to drop; other objects just
// lose their listeners.
void Movie::letGo(DisplayObject& object) {
    object.listeners_.clear();
    if (auto* clip = dynamic_cast<Clip*>(&object)) {
        clip->scripts_.clear();
        clip->classSetUp_ = nullptr;
    }
    for (const auto& child : object.children())
        letGo(*child);
}

Stage& Movie::stage() const {
    return player_.stage();
}

const Services& Movie::services() const {
    return player_.services();
}

// Needs the movie to be held by a shared pointer already, because of `shared_from_this`, so it
// can't be called from the constructor. The set-up function is only stored here; callers call
// `build` themselves.
std::shared_ptr<Clip> Movie::instantiate(const ClipDefinition& definition) {
    auto made = player_.classes().make(library_->mainClass, definition.className);
    made.clip->bind(definition, shared_from_this());
    made.clip->classSetUp_ = std::move(made.setUp);
    return made.clip;
}

void Movie::start(DisplayObject& parent) {
    const ClipDefinition* definition = library_->findClip(library_->mainClass);
    // `main_` is set and placed under the parent before `build`, so whatever runs during the build
    // can already reach both.
    main_ = instantiate(definition != nullptr ? *definition : codeOnlyMain_);
    parent.addChild(main_);
    main_->build();
}

std::shared_ptr<Clip> Movie::make(std::string_view className) {
    const ClipDefinition* definition = library_->findClip(className);
    if (definition == nullptr)
        throw std::runtime_error("no clip class " + std::string(className));
    auto clip = instantiate(*definition);
    clip->build();
    return clip;
}

// Pictures are found through the placements that show them: one that no clip places is not found,
// and of two with the same name the first placed wins.
std::shared_ptr<DisplayObject> Movie::picture(std::string_view name) {
    for (const ClipDefinition& clip : library_->clips)
        for (const Placement& placement : clip.placements)
            if (const auto* picture = std::get_if<PicturePtr>(&placement.content); picture && (*picture)->name == name)
                return std::make_shared<DisplayObject>(Content(*picture));
    throw std::runtime_error("no picture " + std::string(name));
}

// A period of 0 with a count of 1 makes it fire once. While a timer fires, the clock stands at its
// due time, so a delay of 100 ms made by a timer due at 250 falls due at 350, however long the
// step being advanced.
Ref<Timer> Movie::after(Duration delay, std::function<void()> action) {
    return timers_.emplace_back(std::make_shared<Timer>(player_.now() + delay, Duration(0), 1, std::move(action)));
}

Ref<Timer> Movie::every(Duration period, std::function<void()> action, int repeats) {
    return timers_.emplace_back(std::make_shared<Timer>(player_.now() + period, period, repeats, std::move(action)));
}

// The old tween is stopped before the new one reads its start value, so the motion carries on from
// where it stands: a move from 0 to 100 replaced at 40 starts again from 40 unless `from` is
// given. The old tween's `done` doesn't run.
Ref<Tween> Movie::tween(DisplayObject& target, TweenOptions options) {
    for (const auto& running : tweens_)
        if (running->target() == &target && running->property() == options.property)
            running->stop();
    return tweens_.emplace_back(std::make_shared<Tween>(target, std::move(options), player_.now()));
}

// One `Transitions` serves all the transitions of an object, because it keeps the resting pose
// they share; a second one would take a half-moved state for the rest.
void Movie::transition(DisplayObject& target, Transition transition) {
    auto found = std::ranges::find_if(transitions_, [&](const auto& each) { return each->target() == &target; });
    auto& transitions =
        found != transitions_.end() ? *found : transitions_.emplace_back(std::make_shared<Transitions>(target));
    transitions->start(std::move(transition), player_.now());
}

std::shared_ptr<Channel> Movie::play(std::string_view sound, PlayOptions options) {
    SoundPtr found = library_->findSound(sound);
    if (!found)
        throw std::runtime_error("no sound " + std::string(sound));
    return play(std::move(found), options);
}

std::shared_ptr<Channel> Movie::play(SoundPtr sound, PlayOptions options) {
    return channels_.emplace_back(
        std::make_shared<Channel>(std::move(sound), options, player_.clock(), services().audio, player_.nextVoice()));
}

std::shared_ptr<Stream> Movie::generate(Stream::Fill fill, Mix mix) {
    auto& stream = streams_.emplace_back(
        std::make_shared<Stream>(std::move(fill), mix, player_.clock(), services().audio, player_.nextVoice()));
    stream->fillAhead();
    return stream;
}

void Movie::send(const HttpRequest& request, std::function<void(std::optional<std::string>)> done) {
    // Only a weak pointer waits with the request, so a pending answer doesn't keep the movie
    // alive. Once locked, it holds the movie until `done` returns.
    services().http->send(request, [movie = weak_from_this(), done = std::move(done)](std::optional<std::string> text) {
        if (const auto alive = movie.lock())
            alive->player_.guarded([&] { done(std::move(text)); });
    });
}

void Movie::onStage(EventType type, Handler handler, ListenOptions options) {
    const auto same = std::ranges::find_if(stageHandlers_, [&](const StageHandler& each) {
        return each.type == type && each.capture == options.capture && each.handler.sameAs(handler);
    });
    // The same handler added twice is recorded once, so a single `offStage` or the destructor's
    // pass clears the record.
    if (same == stageHandlers_.end())
        stageHandlers_.push_back({type, handler, options.capture});
    stage().on(type, std::move(handler), options);
}

void Movie::offStage(EventType type, const Handler& handler, bool capture) {
    std::erase_if(stageHandlers_, [&](const StageHandler& each) {
        return each.type == type && each.capture == capture && each.handler.sameAs(handler);
    });
    stage().off(type, handler, capture);
}

void Movie::startDrag(DisplayObject& object) {
    dragged_ = Ref<DisplayObject>(object);
    // Puts the object on the pointer at once instead of at the next pointer event.
    player_.follow();
}

void Movie::stopDrag() {
    dragged_ = {};
}

void Movie::hidePointer() {
    hidesPointer_ = true;
}

void Movie::showPointer() {
    hidesPointer_ = false;
}

double Movie::random() {
    return player_.random();
}

Bitmap Movie::draw(const DisplayObject& object, const Matrix& toBitmap, Size size, Colour background) {
    return services().imaging->draw(object, toBitmap, size, background);
}

std::size_t Movie::tweenCount() const {
    // Stopped tweens stay in the list until the next sweep, so the count asks each one whether it
    // runs.
    return static_cast<std::size_t>(std::ranges::count_if(tweens_, &Tween::running) +
                                    std::ranges::count_if(transitions_, &Transitions::running));
}

std::size_t Movie::channelCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(channels_, &Channel::playing) +
                                    std::ranges::count_if(streams_, &Stream::playing));
}

void Movie::sweep() {
    std::erase_if(timers_, [](const auto& timer) { return !timer->pending(); });
    std::erase_if(streams_, [](const auto& stream) { return !stream->playing(); });
    std::erase_if(tweens_, [](const auto& tween) { return !tween->running(); });
    std::erase_if(transitions_, [](const auto& transitions) { return !transitions->running(); });
    // Completions are collected first and run after the erasing, because one may play the next
    // sound and so add to `channels_` while `erase_if` is still walking it. A channel that was
    // stopped is dropped without its completion.
    std::vector<std::function<void()>> completions;
    std::erase_if(channels_, [&](const auto& channel) {
        if (channel->playing())
            return false;
        if (!channel->stopped() && channel->onComplete)
            completions.push_back(channel->onComplete);
        return true;
    });
    for (const auto& completion : completions)
        player_.guarded(completion);
}

std::string hostOf(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos)
        return {};
    // With "://" at 5 the host begins at 8. When no "/" follows, `find` gives `npos` and `substr`
    // runs to the end; a port stays part of the result.
    const std::string_view rest = address.substr(scheme + 3);
    return std::string(rest.substr(0, rest.find('/')));
}

} // namespace runtime
