#pragma once

#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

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

    /// For the movie: binds a new clip to its definition and its movie before it is built.
    void bind(const ClipDefinition& definition, const std::shared_ptr<Movie>& movie);
    /// For the movie: builds the first frame, calls `setUp()`, runs the first frame's script. The clip stands in
    /// its parent by then, if it has one.
    void build();
    /// For the player: one tick of the timeline, for this clip and every clip inside it.
    void tick();

protected:
    /// Runs once, when the clip stands in its parent with its first frame's children built, and before that
    /// frame's script. Game classes put their frame scripts and listeners here. A jump made here passes the first
    /// frame: its script does not run, the script of the frame jumped to does.
    virtual void setUp() {}

private:
    friend class Movie;
    friend class Player;

    /// A child that the timeline made. Code may take it away; then the timeline leaves that placement alone until
    /// the placement ends.
    struct Instance {
        std::size_t placement;
        Ref<DisplayObject> object;
    };

    void enter(int frame);
    void runScript();
    void placeChildren();
    void poseChild(DisplayObject& child, const Placement& placement) const;
    std::shared_ptr<DisplayObject> make(const Placement& placement);
    std::size_t depthFor(std::size_t placement) const;
    /// Taken off by its timeline: it and every clip inside run no more scripts.
    static void retire(DisplayObject& object);
    /// Buttons show the frame for the pointer: 1 away, 2 over, 3 pressing.
    void pointerState(int frame);

    const ClipDefinition* definition_;
    /// Keeps the definitions alive while the clip is.
    std::shared_ptr<const Library> library_;
    std::function<void(Clip&)> classSetUp_;
    int frame_ = 1;
    int startFrame_ = 1;
    bool playing_ = true;
    bool follows_ = false;
    bool built_ = false;
    bool retired_ = false;
    std::vector<Instance> instances_;
    std::map<int, std::function<void()>> scripts_;
};

/// One tick of every timeline at or below `root`, parents before their children. Children that a timeline makes
/// during the tick start on their first frame and step from the next tick on.
void tickTree(DisplayObject& root);

} // namespace runtime
