#pragma once

#include "runtime/display/display_object.h"

#include <functional>
#include <map>
#include <optional>

namespace runtime {

/// Thrown for a label that the clip does not have.
class MissingLabel : public std::runtime_error {
public:
    explicit MissingLabel(const std::string& where) : std::runtime_error("no label " + where) {}
};

/// A clip of the library: a timeline of frames whose children come from its placements, with labels, frames it
/// stops on, and scripts that code puts on frames. Frames count from 1.
///
/// A jump builds the new frame's children (each with its own first frame and its scripts), then runs the frame's
/// own script, all before it returns; a jump to the frame shown runs nothing. A child standing on both frames is
/// kept with all its state; what code set on it stays. A clip taken off by its timeline runs no more scripts.
///
/// A clip defined as a button shows its frames 1, 2 and 3 while the pointer is away, over it and pressing it.
///
/// Game code derives its classes from Clip and binds them to a class name in the `ClassRegistry`.
class Clip : public DisplayObject {
public:
    Clip();
    ~Clip() override;

    const ClipDefinition& definition() const { return *definition_; }
    const std::string& className() const { return definition_->className; }

    int frame() const { return frame_; }
    int frameCount() const { return definition_->frameCount; }
    /// The last label at or before the frame shown; empty before the first.
    const std::string& label() const;
    const std::vector<Label>& labels() const { return definition_->labels; }
    /// Nothing when the clip has no such label.
    std::optional<int> frameOf(std::string_view label) const;
    bool playing() const { return playing_; }

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    /// Stops there. Past the last frame it stays; before the first too.
    void nextFrame();
    void prevFrame();

    /// Runs each time the frame is entered, after its children are built. An empty function takes a script off.
    void script(int frame, std::function<void()> script);
    void script(std::string_view label, std::function<void()> script);

    /// For the class registry: binds a new clip to its definition and its movie before it is built.
    void bind(const ClipDefinition& definition, std::shared_ptr<Movie> movie);
    /// For the class registry and the player: builds the first frame, calls `setUp()`, runs the first frame's
    /// script. The clip stands in its parent by then, if it has one.
    void build();
    /// For the player: one tick of the timeline, for this clip and every clip inside it.
    void tick();

protected:
    /// Runs once, when the clip stands in its parent with its first frame's children built, and before that
    /// frame's script. Game classes put their frame scripts and listeners here.
    virtual void setUp() {}

    void removed() override;
    DisplayObject* findNamed(std::string_view name) const override;

private:
    struct Instance {
        std::size_t placement;
        Ref<DisplayObject> object;
    };

    void enter(int frame);
    void runScript();
    void placeChildren();
    void pose(DisplayObject& child, const Placement& placement) const;
    std::shared_ptr<DisplayObject> make(const Placement& placement);
    void pointerState(int frame);

    const ClipDefinition* definition_;
    int frame_ = 1;
    bool playing_ = true;
    bool built_ = false;
    bool retired_ = false;
    int jumpDepth_ = 0;
    std::vector<Instance> instances_;
    std::map<int, std::function<void()>> scripts_;
};

} // namespace runtime
