#pragma once

#include "runtime/events/event.h"

namespace story_dress_up {

class StoryDressUpTimeline;

/// The two endings: the ball with the third prince, or the castle garden with the first or the second. Elowen wears
/// what she chose in the closet. Replay goes back to the title; save offers the scene as a picture.
class Endings {
public:
    explicit Endings(StoryDressUpTimeline& story) : story_(story) {}

    /// The ball: she dances with the third prince, dreamy-eyed.
    void enterBall();
    /// The garden: the prince she chose smiles at her, and she smiles back shyly.
    void enterGarden();
    /// The ending is on view: replay and save take presses.
    void arm();

    void fun19(runtime::Event& event);
    void saveImage(runtime::Event& event);

private:
    /// She wears her outfit, fitted as in the closet.
    void dress();
    /// The buttons that the saved picture leaves out.
    void showButtons(bool shown);

    StoryDressUpTimeline& story_;
};

} // namespace story_dress_up
