#pragma once

#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

#include <functional>

namespace runtime {

/// Holds one loaded picture or movie as its only child. A load answers later with `complete` or `failed` at the
/// loader, and only then does the new content replace the old. Dropping the loader, or loading again, unloads the
/// movie with all that it started.
class Loader : public DisplayObject {
public:
    /// A loader belongs to a movie, which it needs to reach the package: the one given, or else the movie of the
    /// first parent that it is added to.
    Loader();
    explicit Loader(Movie& owner);
    ~Loader() override;

    /// Paths are relative to the app's package.
    void loadPicture(const std::string& path);
    void loadMovie(const std::string& path);
    /// Drops the content, and a load still under way.
    void unload();

    bool loading() const { return loading_ != 0; }
    /// The loaded picture, or the main object of the loaded movie.
    DisplayObject* loaded() const { return childCount() > 0 ? childAt(0) : nullptr; }
    /// The loaded movie, which owns its listeners, delays, timers, tweens, channels, drag and hidden pointer.
    Movie* loadedMovie() const { return loadedMovie_.get(); }

private:
    /// A callback for the package that hands the answer to `take` while this loader still waits for it.
    template <class Loaded>
    std::function<void(Loaded)> request(void (Loader::*take)(Loaded));
    void takePicture(PicturePtr picture);
    void takeMovie(LibraryPtr library);
    void replace(std::shared_ptr<DisplayObject> content, std::shared_ptr<Movie> movie);
    void answer(EventType type);

    std::uint64_t loading_ = 0;
    /// The path of the movie under way.
    std::string path_;
    std::shared_ptr<Movie> loadedMovie_;
};

} // namespace runtime
