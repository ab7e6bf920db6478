#include "two_child_salon/classes.h"

#include "salon_template/cues.h"
#include "two_child_salon/boy_clips.h"
#include "two_child_salon/timeline.h"

namespace two_child_salon {
namespace {

using namespace salon;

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
        {"clockcopy5_349",
         "level1",
         {sound(3, sounds::timer1sound), callOn(60, "funG17"), stopLoop(100, sounds::timerLoop), call(100, "funG18")}},
        // The water in her hair, over the four stages of washing.
        {"ewrwe_251", "level1", {stop(1), call(180, "funG21"), stop(360), call(540, "funG28"), call(720, "funG30")}},
        // The shampoo poured on; its end lights the lather.
        {"Layer24copy_255",
         "level1",
         {stop(1), sound(22, sounds::mixsound), sound(37, sounds::mixsound), call(60, "funG24"), stop(110)}},
        // The lather, which ends its step when it is full and rinses away under the second shower.
        {"wer44_257", "level1", {stop(1), call(180, "funG25"), stop(360)}},
        // The clock of the wait in the lather.
        {"clockcopy6_319",
         "level1",
         {sound(3, sounds::timer1sound), stopLoop(100, sounds::timerLoop), call(100, "funG27")}},
        // The hair drying, and combed.
        {"uygs_261", "level1", {stop(1), call(180, "funG33")}},
        {"Group1_249", "level1", {stop(1), call(180, "funG36")}},
        // A spray that hisses as it is rubbed along.
        {"Symbol1copy5_265", "level1", {stop(1), sprayPuffs(), stop(180)}},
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

// Clips that act by themselves wherever they stand.
void libraryClips(runtime::ClassRegistry::Scope& scope) {
    // A baby's haircut, a different one each time.
    scope.add("Haircut_Baby_139_347", [](runtime::Clip& clip) {
        clip.script(1, [&clip] {
            clip.stop();
            clip.gotoAndStop(static_cast<int>(clip.movie()->random() * 5) + 1);
        });
    });
    // A present that jingles as it opens.
    addCueRows(scope, {{"noodles_399copy2_216", "", {stop(1), sound(4, sounds::giftsound), stop(31)}}});
    // A toy that is pressed as one piece.
    scope.add("tertrtfdgfgcopy3_801",
              [](runtime::Clip& clip) { clip.script(1, [&clip] { clip.setPointerChildren(false); }); });
    // The logos show a hand, and a press on them does nothing.
    for (const char* logo : {"PreloaderVex_4", "LOGOEND_146"})
        scope.add(logo, [](runtime::Clip& clip) { clip.setButtonMode(true); });
}

} // namespace

void registerClasses(runtime::ClassRegistry& classes) {
    auto& scope = classes.movie("TwoChildSalonTimeline");
    scope.add<TwoChildSalonTimeline>("TwoChildSalonTimeline");
    libraryClips(scope);
    addCueRows(scope, girlSalonClips());
    addCueRows(scope, girlBraidsClips());
    addCueRows(scope, boySalonClips());
}

} // namespace two_child_salon
