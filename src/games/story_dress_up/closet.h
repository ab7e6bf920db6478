#pragma once

#include "story_dress_up/outfit.h"

#include "runtime/events/event.h"

#include <vector>

namespace runtime {
class Clip;
} // namespace runtime

namespace story_dress_up {

class StoryDressUpTimeline;

/// The closet: six pages of clothes, hairdos and accessories, turned with two arrows. A press on an item puts it on
/// Elowen, or takes it off when she wears it; what she wears on a page glows, a sparkle marks where she changed, and
/// every fourth press on the dresses and tops she says what she thinks of it. Done takes her outfit to the ball.
class ClosetLevel {
public:
    explicit ClosetLevel(StoryDressUpTimeline& story) : story_(story) {}

    /// The screen is entered: her own dress, and her opening line ready.
    void enter();
    /// The bubble has come up: it shows the line due.
    void speechAniFun1();
    /// Her opening line has been read: the closet is ready.
    void nextFun3();

    /// Presses on the dresses and tops pages since she came in.
    int clickDressCount() const { return clickDressCount_; }

private:
    void closetChangeFun1(runtime::Event& event);
    void closetChangeFun2(runtime::Event& event);
    void turnTo(int page);
    void addDressUpListFun();
    void objectOverFun(runtime::Event& event);
    void objectOutFun(runtime::Event& event);
    void normalGlowFun();
    void objectSelectFun(runtime::Event& event);
    void sayLine();
    void finishDressUpFun(runtime::Event& event);
    void armButtons(bool on);

    Page page() const;
    runtime::Clip& part(std::string_view path) const;
    runtime::Clip& doll() const;

    StoryDressUpTimeline& story_;
    int clickDressCount_ = 0;
    /// Her lines still to come in this shuffle, the next first.
    std::vector<int> ranArr_;
    /// Her opening line.
    int speechNo_ = 1;
    int tempNo_ = 0;
};

} // namespace story_dress_up
