#include "one_child_salon/classes.h"

#include "one_child_salon/timeline.h"
#include "salon_template/cues.h"

namespace one_child_salon {
namespace {

using namespace salon;

/// The spray's hiss on the frames given.
std::vector<Cue> hisses(std::initializer_list<int> frames, int from = 0) {
    std::vector<Cue> cues;
    for (const int frame : frames)
        cues.push_back(sound(from + frame, sounds::spraysound));
    return cues;
}

/// The frames on which most of the care level's rubs hiss as they are worked in.
std::vector<Cue> standardHisses(int from = 0) {
    return hisses({6, 17, 30, 43, 56, 70, 84, 99, 114, 130, 144, 161, 175, 187}, from);
}

std::vector<Cue> mixes(std::initializer_list<int> frames, const Effect& effect = sounds::mixsound) {
    std::vector<Cue> cues;
    for (const int frame : frames)
        cues.push_back(sound(frame, effect));
    return cues;
}

/// A wait clock: it ticks from its frame 4, falls silent at 99 and hands on at 100.
CueRow clock(std::string_view className, std::string_view next) {
    return {className, "level1", {sound(4, sounds::timer1sound), stopLoop(99, sounds::timerLoop), call(100, next)}};
}

std::vector<CueRow> careLevelClips() {
    return {
        // The three sprays, one for each spot; each hands the sprayer back at its end.
        {"Group6_239", "level1", {sound(10, sounds::spraysound), call(22, "funBB2")}},
        {"Group6copy_240", "level1", {sound(10, sounds::spraysound), call(22, "funBB3")}},
        {"Group6copy2_241", "level1", {sound(10, sounds::spraysound), call(22, "funBB5")}},
        // Her hair, rubbed.
        {"tertre_218", "level1", {stop(1), standardHisses(), call(200, "funBB6")}},
        // The two cuts.
        {"yy6_195", "level1", {stop(1), call(14, "funBB8")}},
        {"tyt_199", "level1", {stop(1), call(14, "funBB9")}},
        // The oil, rubbed in, then soaking during its wait.
        {"ertert_203",
         "level1",
         {stop(1), hisses({5, 13, 23, 34, 45, 55, 66, 77, 90, 101, 113, 124, 137, 146, 159, 172, 184, 193}),
          call(200, "funBB11"), stop(300)}},
        clock("Symbol28copy7_459", "funBB13"),
        // The mixing bowl: a run for each ingredient, then two of the mixer.
        {"Group51_495",
         "level1",
         {stop(1), mixes({21, 35, 48, 57}), call(65, "funBB16"), mixes({87, 104, 126}), call(148, "funBB17"),
          mixes({156}), call(164, "funBB18"), stop(165), mixes({169, 180, 192, 202, 213}, sounds::mixersound),
          call(225, "funBB20"), call(236, "funBB21")}},
        // The applicator dipped into the mix.
        {"Group51copy2_468", "level1", {sound(7, sounds::mixsound), call(26, "funBB23")}},
        // The mix, rubbed in.
        {"erwerw_223", "level1", {stop(1), standardHisses(), call(200, "funBB24")}},
        clock("Symbol28copy_462", "funBB28"),
        // The cover, taken off.
        {"fgfg_236", "level1", {stop(1), call(10, "funBB29")}},
        // The water in her hair over four rubs: shower, lather, rinse and drying; only the first and last end a step.
        {"tryrty_225",
         "level1",
         {stop(1), call(200, "funBB31"), standardHisses(200), stop(400), stop(600),
          hisses({605, 621, 638, 655, 670, 685, 701, 718, 733, 749, 766, 784}), call(800, "funBB39")}},
        // The shampoo poured on; its end hands the lather over.
        {"sampooanimcopy_227", "level1", {stop(1), sound(20, sounds::mixsound), call(52, "funBB33"), stop(84)}},
        // The lather, worked up, then rinsed away.
        {"erty_229", "level1", {stop(1), standardHisses(), call(200, "funBB34"), call(400, "funBB37")}},
        clock("Symbol28copy2_464", "funBB36"),
        // The dryer's bar, which the dryer fills.
        {"hbjfccopy_432", "level1", {stop(1), call(200, "funBB41")}},
        // The last rub, while she dries.
        {"rtertr_216", "level1", {stop(1), standardHisses(), call(200, "funBB43")}},
        // A spray that hisses as it is rubbed along; no step uses it.
        {"Symbol1copy_749", "level1", {stop(1), hisses({5, 20, 40, 60, 80, 100, 120, 140, 160, 180})}},
    };
}

// Clips that act on every screen.
void libraryClips(runtime::ClassRegistry::Scope& scope) {
    // The tool in hand: the empty hand ends the shower, and the second ingredient of the mix sounds like one.
    addCueRows(scope,
               {{"Symbol54_519", "", {stop(1), stopLoop(1, sounds::showerLoop), sound(8, sounds::showersound1)}}});
    // The two sound toggles stand at the same height on every screen, on their first frame, "on".
    for (const char* toggle : {"Symbol99copy_152", "Symbol99copy2_160"})
        scope.add(toggle, [](runtime::Clip& clip) {
            clip.setY(100);
            clip.script(1, [&clip] { clip.stop(); });
        });
    // A plain button, pressed as one piece.
    scope.add("mbtncopy2_710", [](runtime::Clip& clip) {
        clip.script(1, [&clip] {
            clip.setButtonMode(true);
            clip.setPointerChildren(false);
        });
    });
}

} // namespace

void registerClasses(runtime::ClassRegistry& classes) {
    auto& scope = classes.movie("OneChildSalonTimeline");
    scope.add<OneChildSalonTimeline>("OneChildSalonTimeline");
    libraryClips(scope);
    addCueRows(scope, careLevelClips());
}

} // namespace one_child_salon
