#include "two_child_salon/boy_clips.h"

#include "two_child_salon/sounds.h"

namespace two_child_salon {

using namespace salon;

namespace {

constexpr std::string_view screen = "level2";

/// A wait under a clock: it ticks from its third frame and rings the end step at its last.
std::vector<Cue> clock(std::string_view end) {
    std::vector<Cue> cues{sound(3, sounds::timer1sound), stopLoop(150, sounds::timerLoop)};
    for (const Cue& each : call(150, end))
        cues.push_back(each);
    return cues;
}

} // namespace

std::vector<Cue> sprayPuffs() {
    std::vector<Cue> puffs;
    for (const int frame : {6, 17, 30, 45, 59, 73, 85, 98, 110, 122, 135, 145, 156, 166, 174})
        puffs.push_back(sound(frame, sounds::spraysound));
    return puffs;
}

std::vector<CueRow> boySalonClips() {
    return {
        // The scene that the final page prints, and the boy in it, each with what a later step brings out.
        {"kuud_fr_552", screen, {hide(1, "mq1"), hide(1, "mq2"), hide(1, "mq3"), hide(1, "mq4")}},
        {"Group10_606", screen, {hide(1, "dre2")}},

        // The cream soaks in under a clock, and drops follow.
        {"Group2copy_62", screen, {sound(6, sounds::mixsound), call(17, "funO11"), stop(30)}},
        {"clock_760", screen, {clock("funO12")}},
        {"Layer3_71", screen, {stop(1), sound(7, sounds::dropsound), sound(14, sounds::dropsound), call(21, "funO15")}},

        // The close-up of his face; its last page has the button that starts the dye.
        {"isd_781", screen, {stop(1), arm(5, "nextbutM")}},
        // The soothing ointment on a spot, and its twin that nothing plays.
        {"injectioncopy2_54", screen, {sound(6, sounds::mixsound), sound(15, sounds::mixsound), call(25, "funO21")}},
        {"injectioncopy_173", screen, {stop(1), sound(6, sounds::mixsound), sound(15, sounds::mixsound), stop(25)}},

        // Oil on a spot, massaged in, and soaking in during the wait under the cover.
        {"Layer37_722",
         screen,
         {stop(1), stop(2), sound(16, sounds::dropsound), sound(23, sounds::dropsound), call(32, "funO24"), stop(70)}},
        {"werwed_723", screen, {stop(1), call(180, "funO26"), stop(220)}},
        {"clockcopy_793", screen, {callOn(110, "funO300"), clock("funO31")}},
        {"Layer97_175", screen, {stop(1), call(12, "funO33")}},

        // The haircuts: his hair combed, dried and combed again; the second one trimmed on both sides.
        {"werwe_777", screen, {arm(1, "hairMs1"), arm(1, "hairMs2"), arm(1, "hairMs3"), hide(1, "okbtn")}},
        {"ddd_612", screen, {stop(1), call(180, "funO36"), call(360, "funO91"), call(540, "funO94")}},
        {"Group2_637", screen, {stop(1), call(180, "funO46")}},

        // The dye: a first drop on it, then the bowl mixing each of three things in a part of its own.
        {"Hairdyecopy_747", screen, {stop(1), sound(12, sounds::mixsound), call(30, "funO57")}},
        {"Layer47_735",
         screen,
         {stop(1), sound(44, sounds::mixsound), sound(54, sounds::mixsound), sound(65, sounds::mixsound),
          sound(77, sounds::mixsound), call(86, "funO59"), sound(114, sounds::beepsound),
          stopLoop(147, sounds::waterLoop), call(165, "funO60"), sound(170, sounds::mixersound),
          stopLoop(254, sounds::timerLoop), call(261, "funO62")}},
        // The dye rubbed in, and going on through the wait.
        {"dffdcopy_708", screen, {stop(1), call(180, "funO63"), stop(211)}},
        {"dfrj_714", screen, {stop(1), call(180, "funO63"), stop(210)}},
        {"clockcopy3_794", screen, {callOn(110, "funO66"), clock("funO65")}},

        // The water over the four stages of the wash, the shampoo, and the wait between the showers.
        {"qweqw_717",
         screen,
         {stop(1), call(180, "funO77"), call(360, "funO80"), call(540, "funO85"), call(720, "funO88")}},
        {"Layer24_719",
         screen,
         {stop(1), sound(22, sounds::mixsound), sound(37, sounds::mixsound), call(60, "funO79"), stop(110)}},
        {"clockcopy4_761", screen, {clock("funO84")}},

        // The last styling, a spray that hisses as it is rubbed along, and the banner that ends his salon.
        {"qwwer_705", screen, {stop(1), call(180, "funO97")}},
        {"Symbol1copy34_763", screen, {stop(1), sprayPuffs(), stop(180)}},
        {"ee3_796", screen, {arm(1, "nextbutM1")}},
    };
}

} // namespace two_child_salon
