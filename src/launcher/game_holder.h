#pragma once

#include "runtime/display/loader.h"

#include <memory>
#include <string>

namespace launcher {

/// The folder of the package that holds the game movies, and their ending.
inline constexpr std::string_view movieFolder = "movies/";
inline constexpr std::string_view movieExtension = ".movie";

/// An icon's movie has the icon picture's whole file name, ".png" and all: "Larkspire1.png.movie".
std::string movieFileForIcon(std::string_view iconFile);

/// Game1, the one holder of the open game: a plain container that the launcher stretches over the game area. It
/// holds at most one movie, made anew at each opening and dropped whole at closing.
class Game1 : public runtime::DisplayObject {
public:
    /// Starts loading; the movie shows from the moment its whole file has loaded, and a load that fails shows
    /// nothing. A movie already here is dropped first.
    void load(const std::string& moviePath);
    /// Ends the movie with all it started, or the load under way, so that nothing of it shows or sounds.
    void unload();

    /// The main object of the open movie; nothing while it loads or when the load failed.
    runtime::DisplayObject* movieMain() const;

private:
    /// The movie's own holder, between this and its loader, made anew with it.
    std::shared_ptr<runtime::DisplayObject> holder_;
    std::shared_ptr<runtime::Loader> loader_;
};

} // namespace launcher
