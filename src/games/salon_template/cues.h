#pragma once

#include "runtime/class_registry.h"
#include "salon_template/sound_board.h"

#include <variant>

namespace salon {

/// What a clip does on one of its own frames. Calls and sounds reach the movie's main object, and do so only while
/// the row's screen is shown; the others act on the clip itself.
struct Stop {};
/// Hides a child, such as a part that a later step brings out.
struct Hide {
    std::string_view child;
};
/// Makes a child a control: the hand pointer, presses anywhere on it naming it, and growing under the pointer.
struct Arm {
    std::string_view child;
};
struct Call {
    std::string_view step;
};
struct Sound {
    Effect effect;
};
struct StopLoop {
    std::string_view loop;
};
struct Cue {
    int frame = 1;
    std::variant<Stop, Call, Sound, StopLoop, Hide, Arm> does;
};

inline Cue stop(int frame) {
    return {frame, Stop{}};
}
/// Stops the clip and calls the step, the usual way for a clip to hand the chain on.
inline std::vector<Cue> call(int frame, std::string_view step) {
    return {{frame, Stop{}}, {frame, Call{step}}};
}
inline Cue sound(int frame, const Effect& effect) {
    return {frame, Sound{effect}};
}
inline Cue stopLoop(int frame, std::string_view loop) {
    return {frame, StopLoop{loop}};
}
/// Calls the step and plays on.
inline Cue callOn(int frame, std::string_view step) {
    return {frame, Call{step}};
}
inline Cue hide(int frame, std::string_view child) {
    return {frame, Hide{child}};
}
inline Cue arm(int frame, std::string_view child) {
    return {frame, Arm{child}};
}

/// A clip class whose frame scripts are only cues: a row, not a class.
struct CueRow {
    std::string_view className;
    /// The screen whose guard the cues stand under; empty for a clip that calls on any screen.
    std::string_view screen;
    std::vector<Cue> cues;

    CueRow(std::string_view className, std::string_view screen,
           std::initializer_list<std::variant<Cue, std::vector<Cue>>> cues);
};

/// Binds each row's class to its cues in the movie's classes.
void addCueRows(runtime::ClassRegistry::Scope& classes, const std::vector<CueRow>& rows);

} // namespace salon
