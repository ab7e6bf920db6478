#pragma once

#include "runtime/display/filters.h"
#include "runtime/movie.h"
#include "salon_template/lookup.h"
#include "salon_template/motion.h"
#include "salon_template/sound_board.h"

#include <functional>
#include <map>
#include <optional>

namespace salon {

/// Where a salon keeps the tool in hand.
struct CursorValues {
    /// The child of the cursor that every touch test uses.
    std::string_view hitChild = "hitMc";
    /// The cursor's x while parked, off the stage's right edge.
    double parkedX = 2800;
};

/// What makes one salon's frame differ from the other's.
struct ShellValues {
    /// Where the constructor jumps, past the movie's own loading screen.
    int startFrame = 3;
    /// The fit inside the game area: a vertical offset and scale.
    double stageY = 0;
    double stageScaleY = 1;
    BoardValues board;
    CursorValues cursor;
    /// Played when a control grows under the pointer; none when left out.
    std::optional<Effect> hoverSound;
};

/// The main object of a salon movie: a timeline of screens, each entered by a jump to its label, whose setup runs
/// at every entry. Steps are methods by name that delays and clips call back; each belongs to one screen and does
/// nothing once that screen is no longer shown. A delay also belongs to the visit that started it, so leaving a
/// screen and coming straight back does not wake the chain of the earlier visit.
class Shell : public runtime::Clip {
public:
    explicit Shell(ShellValues values);

    SoundBoard& board() { return board_; }
    const CursorValues& cursorValues() const { return values_.cursor; }
    runtime::Movie& movie() const { return *Clip::movie(); }
    /// Counts the entries of screens; each entry is a visit of its own.
    std::uint64_t visit() const { return visit_; }

    /// The setup of a screen, run at every entry of its label.
    void screen(const std::string& label, std::function<void()> setup);
    void go(std::string_view label) { gotoAndStop(label); }

    /// A step of `screen`. Names are the movie's own and unique in it.
    void addStep(std::string name, std::string screen, std::function<void()> body);
    /// Calls the step if its screen is shown; for clips that call back from their frames.
    void call(std::string_view step);
    /// Calls the step after the delay, if this visit of its screen still lasts.
    void after(Duration delay, std::string_view step);
    /// Runs the action after the delay, if this visit of the screen shown now still lasts; for a component that
    /// serves several screens, as a bubble that hides itself.
    void afterThisVisit(Duration delay, std::function<void()> action);

    /// A part of the screen, looked up by name below the main object (breadth first, dots for a path) and kept
    /// for the rest of the visit. Throws with its path when it is not there.
    template <class T = runtime::Clip>
    T& part(std::string_view path) {
        if (auto* found = dynamic_cast<T*>(findPart(path)))
            return *found;
        throw runtime::MissingChild(this->path() + "." + std::string(path));
    }
    /// The same, or nothing.
    runtime::DisplayObject* findPart(std::string_view path);

    /// The control grows a little while the pointer is over it; the music toggle twice as much.
    void hoverGrow(runtime::DisplayObject& control);
    /// A button pressed as one piece: it names itself at a press anywhere on it, shows the hand pointer and grows
    /// under it.
    void armButton(runtime::DisplayObject& button);
    /// The sound toggles grow under the pointer and keep their children live, so that a press on one names its
    /// pressable child; then the board takes fresh channels and hears them.
    void makeBoard();
    /// The look of a control that is switched off.
    runtime::ColourMatrix greyOut() const { return greyOut_; }
    /// The screen wipe `maskanim` and the star burst `starMc`, played from their frame 2.
    void wipe() { part("maskanim").gotoAndPlay(2); }
    void starBurst() { part("starMc").gotoAndPlay(2); }
    /// Rebuilds the grey-out look; the start page does this at every entry.
    void rebuildGreyOut();

    /// HoverGrow's handlers.
    void itemOverFun(runtime::Event& event);
    void outFun(runtime::Event& event);

protected:
    /// Each movie registers its screens here; then the shell jumps to its start frame and takes its place.
    virtual void addScreens() = 0;

private:
    void setUp() final;

    struct Step {
        std::string screen;
        std::function<void()> body;
    };

    void enterScreen(const std::function<void()>& setup);
    void runStep(std::string_view name, std::optional<std::uint64_t> visit);

    ShellValues values_;
    SoundBoard board_;
    std::map<std::string, Step, std::less<>> steps_;
    std::map<std::string, runtime::Ref<runtime::DisplayObject>, std::less<>> parts_;
    std::uint64_t visit_ = 0;
    runtime::Ref<runtime::DisplayObject> overMc_;
    runtime::ColourMatrix greyOut_;
};

} // namespace salon
