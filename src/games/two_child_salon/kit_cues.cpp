/*
 * Builds the cue lists for a hissing spray and a ticking clock, which the level rows use alone or
 * beside cues of their own.
 */
#include "two_child_salon/kit_cues.h"

#include "two_child_salon/sounds.h"

namespace two_child_salon {

using namespace salon;

std::vector<Cue> sprayPuffs() {
    std::vector<Cue> puffs{stop(1)};
    for (const int frame : {6, 17, 30, 45, 59, 73, 85, 98, 110, 122, 135, 145, 156, 166, 174})
        puffs.push_back(sound(frame, sounds::spraysound));
    puffs.push_back(stop(180));
    return puffs;
}

std::vector<Cue> waitClock(int lastFrame, std::string_view end) {
    std::vector<Cue> cues{sound(3, sounds::timer1sound), stopLoop(lastFrame, sounds::timerLoop)};
    // A call is a list of cues, so they are appended one by one; waitClock(100, "funG18") both
    // stops and calls on frame 100.
    for (const Cue& each : call(lastFrame, end))
        cues.push_back(each);
    return cues;
}

} // namespace two_child_salon
