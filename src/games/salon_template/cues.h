#pragma once

#include "runtime/class_registry.h"
#include "salon_template/sound_board.h"

#include <variant>

namespace salon {

/// What a clip does on one of its own frames. Everything but `stop` reaches the movie's main object, and does so
/// only while the row's screen is shown.
struct Stop {};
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
    std::variant<Stop, Call, Sound, StopLoop> does;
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

/// A clip class whose frame scripts are only cues: a row, not a class.
struct CueRow {
    std::string_view className;
    /// The screen whose guard the cues stand under.
    std::string_view screen;
    std::vector<Cue> cues;

    CueRow(std::string_view className, std::string_view screen,
           std::initializer_list<std::variant<Cue, std::vector<Cue>>> cues);
};

/// Binds each row's class to its cues in the movie's classes.
void addCueRows(runtime::ClassRegistry::Scope& classes, const std::vector<CueRow>& rows);

} // namespace salon
