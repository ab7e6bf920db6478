#include "two_child_salon/classes.h"

#include "two_child_salon/level_clips.h"
#include "two_child_salon/timeline.h"

namespace two_child_salon {
namespace {

using namespace salon;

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
