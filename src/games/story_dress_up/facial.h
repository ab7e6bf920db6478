#pragma once

#include "runtime/events/event.h"

#include <array>
#include <functional>
#include <string_view>

namespace runtime {
class Clip;
class DisplayObject;
} // namespace runtime

namespace story_dress_up {

class StoryDressUpTimeline;

/// The facial: nine turns of tools on Elowen's face, in a fixed order. Only the tool whose turn it is answers:
/// its button is lit and an arrow points at it; picked, a copy of it follows the finger, and every move that
/// brings the copy's working end onto what is being worked counts, until the work is done and the next turn
/// begins. After the mascara, the done button.
class FacialLevel {
public:
    explicit FacialLevel(StoryDressUpTimeline& story) : story_(story) {}

    /// The screen is entered: the face as she comes in, and no tool ready yet.
    void enter();
    /// Her opening bubble has been read: the brush's turn.
    void nextActioFun();

    /// The turn under way, counted from 0; 9 once the mascara is done.
    int turn() const { return turn_; }

private:
    /// What a tool's moves work on.
    enum class Work { brushing, reveal, shower, rouge };
    struct Turn {
        std::string_view button;
        std::string_view arrow;
        std::string_view copy;
        Work work;
        /// The part whose pieces the tool works on, below the doll.
        std::string_view part;
        /// The effect that plays as the work goes on, restarted every `period` counts; none for the make-up.
        std::string_view sound;
        int period;
    };
    static const std::array<Turn, 9> turns;
    /// The first six turns show the bar and play their effect as they go.
    static bool counted(int turn) { return turn < 6; }

    void ready(int turn);
    void pressed(runtime::Event& event);
    void pick();
    void moved(runtime::Event& event);
    void complete();
    void afterTurn(int turn);
    void brush();
    void reveal(bool cream);
    void shower();
    void rouge();
    /// The effect goes on while the tool works: it starts at the first count, and starts again every period.
    void cadence();
    void bar(double fraction);
    void fadeOut(runtime::DisplayObject& layer, std::function<void()> then);
    void nextMakeupFun();
    void disAppearFun();
    void finishFacialFun(runtime::Event& event);

    runtime::Clip& part(std::string_view path) const;
    /// A part of her head, or a layer or guide on it.
    runtime::DisplayObject& head(std::string_view path) const;
    runtime::Clip& headClip(std::string_view path) const;
    runtime::DisplayObject& contact() const;

    StoryDressUpTimeline& story_;
    int turn_ = 0;
    /// Touches counted by the tool in hand.
    int ldrcount_ = 0;
    /// The cream pass under way: 0 none, 1 deep clean, 2 face cream, 3 foundation.
    int actionNo_ = 0;
};

} // namespace story_dress_up
