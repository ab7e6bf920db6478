#include "two_child_salon/level_clips.h"

#include "two_child_salon/kit_cues.h"
#include "two_child_salon/sounds.h"

namespace two_child_salon {

using namespace salon;

namespace {

/// His waits last 150 frames.
std::vector<Cue> clock(std::string_view end) {
    return waitClock(150, end);
}

} // namespace

// The girl's salon.
std::vector<CueRow> girlSalonClips() {
    return {
        // The girl, with the towel and the cover off her until they are put on.
        {"Group2_247", "level1", {hide(1, "towelWc"), hide(1, "coverSc")}},
        // The oil poured on her hair: it drips twice, and its end hands the massage over.
        {"Layer37copy2_254",
         "level1",
         {stop(1), stop(2), sound(16, sounds::dropsound), sound(23, sounds::dropsound), call(32, "funG11"), stop(70)}},
        // The massaged oil, and how it soaks in under the cover.
        {"qwr3e_90", "level1", {stop(1), call(180, "funG12"), stop(210)}},
        // The clock of the wait under the cover; the oil soaks in half way.
        {"clockcopy5_349", "level1", {callOn(60, "funG17"), waitClock(100, "funG18")}},
        // The water in her hair, over the four stages of washing.
        {"ewrwe_251", "level1", {stop(1), call(180, "funG21"), stop(360), call(540, "funG28"), call(720, "funG30")}},
        // The shampoo poured on; its end lights the lather.
        {"Layer24copy_255",
         "level1",
         {stop(1), sound(22, sounds::mixsound), sound(37, sounds::mixsound), call(60, "funG24"), stop(110)}},
        // The lather, which ends its step when it is full and rinses away under the second shower.
        {"wer44_257", "level1", {stop(1), call(180, "funG25"), stop(360)}},
        // The clock of the wait in the lather.
        {"clockcopy6_319", "level1", {waitClock(100, "funG27")}},
        // The hair drying, and combed.
        {"uygs_261", "level1", {stop(1), call(180, "funG33")}},
        {"Group1_249", "level1", {stop(1), call(180, "funG36")}},
        // A spray that hisses as it is rubbed along.
        {"Symbol1copy5_265", "level1", {sprayPuffs()}},
        // Her level-done banner.
        {"ee3copy_309", "level1", {arm(1, "nextbutM2")}},
    };
}

// The girl's braids.
std::vector<CueRow> girlBraidsClips() {
    return {
        // The girl, with the places of her accessories hidden until each is taken.
        {"Group9_368", "level3", {hide(1, "dew1"), hide(1, "dew2"), hide(1, "dew3"), hide(1, "dew4")}},
        // The three designs, their strands hidden until traced.
        {"set_3_375", "level3", {hide(1, "dy1"), hide(1, "dy2"), hide(1, "dy3")}},
        {"Group8_412", "level3", {hide(1, "ku1"), hide(1, "ku2"), hide(1, "ku3"), hide(1, "ku4"), hide(1, "ku5")}},
        {"set_2_483", "level3", {hide(1, "vf1"), hide(1, "vf2"), hide(1, "vf3"), hide(1, "vf4")}},
        // The chooser of designs: its pictures pressable, its OK hidden until the first choice.
        {"werwecopy_532", "level3", {arm(1, "hairMd1"), arm(1, "hairMd2"), arm(1, "hairMd3"), hide(1, "okbtn1")}},
        {"ee3copy2_550", "level3", {arm(1, "nextbutM3")}},
    };
}

// The boy's salon.
std::vector<CueRow> boySalonClips() {
    constexpr std::string_view screen = "level2";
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
        {"Symbol1copy34_763", screen, {sprayPuffs()}},
        {"ee3_796", screen, {arm(1, "nextbutM1")}},
    };
}

} // namespace two_child_salon
