#pragma once

#include "runtime/display/clip.h"
#include "runtime/library/library.h"
#include "runtime/motion/transition.h"
#include "runtime/motion/tween.h"
#include "runtime/services/services.h"
#include "runtime/sound/channel.h"
#include "runtime/sound/stream.h"
#include "runtime/time/timer.h"

#include <concepts>
#include <map>
#include <typeindex>

namespace runtime {

class Player;
class Stage;

/// A running movie: its library, its main object and all that it started (stage listeners, delays, timers, tweens,
/// transitions, channels, streams, requests, the drag, the hidden pointer and its shared state). Dropping it ends
/// all of that at once. Every object it builds belongs to it; code reaches it through any of them.
class Movie : public std::enable_shared_from_this<Movie> {
public:
    /// Use `Player::start` or a `Loader`; `url` is the address that the movie was loaded from.
    Movie(Player& player, LibraryPtr library, std::string url = {});
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;
    ~Movie();

    Player& player() const { return player_; }
    const Library& library() const { return *library_; }
    const LibraryPtr& sharedLibrary() const { return library_; }
    /// The address that the movie was loaded from: a path in the app's package, or empty for the app's own.
    const std::string& url() const { return url_; }
    /// Nothing until it is built.
    Clip* main() const { return main_.get(); }
    Stage& stage() const;
    const Services& services() const;

    /// A new clip of a library class, built and standing on its first frame, not yet in the tree. Throws for a
    /// class that the library does not have.
    std::shared_ptr<Clip> make(std::string_view className);
    /// A new object showing a picture; throws for a picture that the library does not have.
    std::shared_ptr<DisplayObject> picture(std::string_view name);

    // Time

    Ref<Timer> after(Duration delay, std::function<void()> action);
    /// Fires every `period`, `repeats` times, or until cancelled when 0.
    Ref<Timer> every(Duration period, std::function<void()> action, int repeats = 0);

    // Motion

    Ref<Tween> tween(DisplayObject& target, TweenOptions options);
    void transition(DisplayObject& target, Transition transition);

    // Sound

    /// Throws for a sound that the library does not have. The movie holds the channel until it ends; whoever keeps
    /// it after that can still read where it ended.
    std::shared_ptr<Channel> play(std::string_view sound, PlayOptions options = {});
    std::shared_ptr<Channel> play(SoundPtr sound, PlayOptions options = {});
    /// Starts sound that `fill` makes block by block, until it is stopped.
    std::shared_ptr<Stream> generate(Stream::Fill fill, Mix mix = {});

    // Network

    /// Sends a request whose answer reaches `done` only while the movie lives.
    void send(const HttpRequest& request, std::function<void(std::optional<std::string>)> done);

    // Pointer and stage

    /// Listeners on the stage that belong to this movie.
    void onStage(EventType type, Handler handler, ListenOptions options = {});
    void offStage(EventType type, const Handler& handler, bool capture = false);
    /// Moves the object with the pointer, its origin on the pointer, from now until `stopDrag`.
    void startDrag(DisplayObject& object);
    void stopDrag();
    void hidePointer();
    void showPointer();

    /// State that code shares across the movie's objects, made on first use and dropped with the movie, so that
    /// nothing outlives it in a static.
    template <std::default_initializable T>
    T& state() {
        auto& held = states_[std::type_index(typeid(T))];
        if (!held)
            held = std::make_shared<T>();
        return *std::static_pointer_cast<T>(held);
    }

    /// Uniform in [0, 1), from the player's seeded source.
    double random();
    /// Draws an object into a new bitmap through the device.
    Bitmap draw(const DisplayObject& object, const Matrix& toBitmap, Size size, Colour background = transparent);

    /// For the player and the loader: makes the main object from the library's main class, builds it and puts it
    /// under `parent`. A main class that the library does not define, such as the app's own, made all by code,
    /// stands on one empty frame.
    void start(DisplayObject& parent);
    std::size_t tweenCount() const;
    std::size_t channelCount() const;
    bool hidesPointer() const { return hidesPointer_; }
    DisplayObject* dragged() const { return dragged_.get(); }
    /// For the player: removes what has ended.
    void sweep();

    /// For the clips of this movie: a clip bound to its code, not yet built.
    std::shared_ptr<Clip> instantiate(const ClipDefinition& definition);

private:
    friend class Player;

    /// Lambdas held by listeners and scripts may hold the objects they sit on; letting go of them breaks the circle.
    static void letGo(DisplayObject& object);

    struct StageHandler {
        EventType type;
        Handler handler;
        bool capture;
    };

    Player& player_;
    LibraryPtr library_;
    std::string url_;
    /// Stands in for a main class that only code defines.
    ClipDefinition codeOnlyMain_;
    std::shared_ptr<Clip> main_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Transitions>> transitions_;
    std::vector<std::shared_ptr<Channel>> channels_;
    std::vector<std::shared_ptr<Stream>> streams_;
    std::vector<StageHandler> stageHandlers_;
    Ref<DisplayObject> dragged_;
    bool hidesPointer_ = false;
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

/// The host of an address: the text after its first "://" up to the next "/", or the end; empty for an address
/// without "://", such as a path in the app's package.
std::string hostOf(std::string_view address);

} // namespace runtime
