#pragma once

#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

#include <memory>
#include <string>
#include <vector>

namespace render {

class PictureCache;

/// Paints the stage into an image of the screen's size. It remembers what it painted, so that each paint redraws
/// only the parts of the screen where something changed, and a screen on which nothing changed costs a walk of
/// the tree and no drawing at all.
class Renderer {
public:
    explicit Renderer(runtime::Size size);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    runtime::Size size() const;
    /// Forgets all it painted: the next paint draws the whole screen.
    void resize(runtime::Size size);

    /// Paints what changed since the last paint, and tells where, in screen pixels; nothing when nothing did.
    std::vector<runtime::Rect> paint(const runtime::DisplayObject& stage);
    /// The screen as it was last painted.
    runtime::Bitmap snapshot() const;
    /// Writes the screen as it was last painted; false when the file could not be written.
    bool savePng(const std::string& path) const;

    /// Decodes the pictures of the library in the background, as far as memory allows; and while its movie plays,
    /// those of the screens after the one that it shows.
    void prefetch(const runtime::Library& library);
    PictureCache& pictures() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    friend const Impl& implOf(const Renderer& renderer);
};

} // namespace render
