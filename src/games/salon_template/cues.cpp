/*
 * Turns rows of cues into frame scripts. Each row's cues are grouped by frame, and the function
 * given to the class registry binds those groups to the frames of the clip it is handed. When a
 * frame script runs, its cues are performed in the row's order, with the main object looked up at
 * that moment.
 */
#include "salon_template/cues.h"

#include "salon_template/lookup.h"
#include "salon_template/shell.h"

#include <map>

namespace salon {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

void perform(const Cue& cue, runtime::Clip& clip, std::string_view screen) {
    auto* shell = dynamic_cast<Shell*>(clip.movie()->main());
    // The screen is compared as the frame plays, not when the clip is set up, so a clip still
    // playing after a jump no longer calls steps or touches sounds. Stopping, hiding and arming
    // skip this test.
    const bool onScreen = shell != nullptr && (screen.empty() || shell->label() == screen);
    std::visit(Overloaded{[&](Stop) { clip.stop(); },
                          [&](Call call) {
                              if (onScreen)
                                  shell->call(call.step);
                          },
                          [&](const Sound& sound) {
                              if (onScreen)
                                  shell->board().play(sound.effect);
                          },
                          [&](StopLoop stop) {
                              if (onScreen)
                                  shell->board().stop(stop.loop);
                          },
                          [&](Hide hide) { below<runtime::DisplayObject>(clip, hide.child).hide(); },
                          [&](Arm arm) {
                              auto& control = below<runtime::DisplayObject>(clip, arm.child);
                              control.setPointerChildren(false);
                              control.setButtonMode(true);
                              if (shell != nullptr)
                                  shell->hoverGrow(control);
                          }},
               cue.does);
}

} // namespace

CueRow::CueRow(std::string_view className, std::string_view screen,
               std::initializer_list<std::variant<Cue, std::vector<Cue>>> given)
    : className(className), screen(screen) {
    // The order given is kept, so the pair made by `call` stays stop first, then step: a step that
    // sets the same clip playing again is not undone by the stop.
    for (const auto& each : given)
        std::visit(Overloaded{[&](const Cue& cue) { cues.push_back(cue); },
                              [&](const std::vector<Cue>& several) {
                                  cues.insert(cues.end(), several.begin(), several.end());
                              }},
                   each);
}

void addCueRows(runtime::ClassRegistry::Scope& classes, const std::vector<CueRow>& rows) {
    for (const CueRow& row : rows) {
        std::map<int, std::vector<Cue>> byFrame;
        for (const Cue& cue : row.cues)
            byFrame[cue.frame].push_back(cue);
        // The names in a row are views and are not copied here, apart from the class name, so
        // their text must outlive the registered classes; string literals do.
        classes.add(std::string(row.className), [byFrame, screen = row.screen](runtime::Clip& clip) {
            for (const auto& [frame, onFrame] : byFrame)
                clip.script(frame, [&clip, cues = onFrame, screen] {
                    for (const Cue& cue : cues)
                        perform(cue, clip, screen);
                });
        });
    }
}

} // namespace salon
