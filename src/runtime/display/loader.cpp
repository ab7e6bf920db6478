/*
 * Fetches pictures and movies through the package of the loader's movie and puts them in place of
 * the present content. Each load takes a fresh request number, and an answer counts only while
 * loading_ still holds that number. Any swap of content comes before the event that reports the
 * outcome, so listeners find it done.
 */
#include "runtime/display/loader.h"

#include "runtime/movie.h"
#include "runtime/player.h"

namespace runtime {
namespace {

std::uint64_t lastRequest = 0;

Movie& movieOf(const Loader& loader, const std::string& path) {
    Movie* movie = loader.movie();
    if (movie == nullptr)
        throw std::logic_error("a loader must belong to a movie to load " + path);
    return *movie;
}

} // namespace

Loader::Loader() = default;

Loader::Loader(Movie& owner) {
    joinMovie(owner.shared_from_this());
}

Loader::~Loader() = default;

template <class Loaded>
std::function<void(Loaded)> Loader::request(void (Loader::*take)(Loaded)) {
    // Numbers start at 1, as 0 means that nothing is under way. If one load gets 7 and the next 8,
    // the answer to 7 finds 8 here and is dropped.
    const std::uint64_t request = loading_ = ++lastRequest;
    return [self = weak_from_this(), request, take](Loaded loaded) {
        // An answer to a request that was dropped or overtaken by another is not wanted.
        const auto loader = std::static_pointer_cast<Loader>(self.lock());
        if (!loader || loader->loading_ != request)
            return;
        // Cleared before the answer is taken, so a listener may start another load from within its
        // event.
        loader->loading_ = 0;
        ((*loader).*take)(std::move(loaded));
    };
}

void Loader::loadPicture(const std::string& path) {
    movieOf(*this, path).services().package->loadPicture(path, request(&Loader::takePicture));
}

void Loader::loadMovie(const std::string& path) {
    path_ = path;
    movieOf(*this, path).services().package->loadMovie(path, request(&Loader::takeMovie));
}

void Loader::takePicture(PicturePtr picture) {
    if (!picture)
        return answer(EventType::failed);
    replace(std::make_shared<DisplayObject>(Content(std::move(picture))), nullptr);
    answer(EventType::complete);
}

void Loader::takeMovie(LibraryPtr library) {
    Movie* owner = movie();
    if (!library || owner == nullptr)
        return answer(EventType::failed);
    Player& player = owner->player();
    auto loaded = std::make_shared<Movie>(player, std::move(library), path_);
    player.enrol(loaded);
    replace(nullptr, loaded);
    // Stays false when start() does not run to its end inside guarded(). The loader is then left
    // empty, as the earlier content went with the replace() above.
    bool started = false;
    player.guarded([&] {
        loaded->start(*this);
        started = true;
    });
    if (!started) {
        replace(nullptr, nullptr);
        return answer(EventType::failed);
    }
    answer(EventType::complete);
}

void Loader::unload() {
    // No request has the number 0, so an answer still to come no longer matches.
    loading_ = 0;
    replace(nullptr, nullptr);
}

void Loader::replace(std::shared_ptr<DisplayObject> content, std::shared_ptr<Movie> movie) {
    // The old movie goes first, taking its main object and all it started with it.
    loadedMovie_ = std::move(movie);
    while (childCount() > 0)
        removeChild(*childAt(0));
    if (content)
        addChild(std::move(content));
}

void Loader::answer(EventType type) {
    Event event(type, shared_from_this());
    if (const Movie* movie = this->movie())
        movie->player().guarded([&] { dispatch(event); });
    else
        dispatch(event);
}

} // namespace runtime
