/*
 * Runs a salon as labelled screens and named steps. Entering a screen starts a new visit, forgets
 * the parts found earlier and runs the setup, which schedules steps by name. When a delay ends,
 * the step's screen and the visit number decide whether it still runs. The shell also grows
 * controls under the pointer and owns the sound board.
 */
#include "salon_template/shell.h"

namespace salon {
namespace {

constexpr double hoverGrowth = 0.05;

void grow(runtime::DisplayObject& object, double by) {
    object.setScaleX(object.scaleX() + by);
    object.setScaleY(object.scaleY() + by);
}

} // namespace

// The board is built from the stored values, so `values_` must stay declared before `board_`.
Shell::Shell(ShellValues values) : values_(std::move(values)), board_(*this, values_.board) {}

// The screens come first because the jump to the start frame relies on their scripts being
// registered.
void Shell::setUp() {
    addScreens();
    gotoAndStop(values_.startFrame);
    setY(values_.stageY);
    setScaleY(values_.stageScaleY);
}

void Shell::screen(const std::string& label, std::function<void()> setup) {
    script(label, [this, setup = std::move(setup)] { enterScreen(setup); });
}

// The count goes up before the setup, so delays started by the setup belong to the new visit and
// those of the last one lapse, even when the same screen is entered again.
void Shell::enterScreen(const std::function<void()>& setup) {
    ++visit_;
    parts_.clear();
    stop();
    setup();
}

void Shell::addStep(std::string name, std::string screen, std::function<void()> body) {
    steps_.insert_or_assign(std::move(name), Step{std::move(screen), std::move(body)});
}

void Shell::call(std::string_view step) {
    runStep(step, std::nullopt);
}

// The name is copied because the caller's text may be gone when the delay ends.
void Shell::after(Duration delay, std::string_view step) {
    movie().after(delay, [this, step = std::string(step), visit = visit_] { runStep(step, visit); });
}

void Shell::afterThisVisit(Duration delay, std::function<void()> action) {
    movie().after(delay, [this, action = std::move(action), visit = visit_] {
        if (visit == visit_)
            action();
    });
}

// An unknown name throws, while a known step whose screen or visit has passed is quietly skipped.
// `call` gives no visit, so only the screen counts there.
void Shell::runStep(std::string_view name, std::optional<std::uint64_t> visit) {
    const auto found = steps_.find(name);
    if (found == steps_.end())
        throw std::logic_error("no step " + std::string(name));
    if (label() != found->second.screen || (visit && *visit != visit_))
        return;
    found->second.body();
}

// A kept part is used again only while it still exists and has a parent; otherwise it is searched
// for afresh. A failed search is not kept, so a part that appears later can be found.
runtime::DisplayObject* Shell::findPart(std::string_view path) {
    if (const auto known = parts_.find(path); known != parts_.end())
        if (runtime::DisplayObject* object = known->second.get(); object != nullptr && object->parent() != nullptr)
            return object;
    runtime::DisplayObject* found = findBelow(*this, path);
    if (found != nullptr)
        parts_.insert_or_assign(std::string(path), runtime::Ref<runtime::DisplayObject>(*found));
    return found;
}

void Shell::hoverGrow(runtime::DisplayObject& control) {
    control.on(runtime::EventType::rollOver, runtime::Handler(this, &Shell::itemOverFun));
}

void Shell::armButton(runtime::DisplayObject& button) {
    button.setButtonMode(true);
    button.setPointerChildren(false);
    hoverGrow(button);
}

void Shell::makeBoard() {
    for (const char* toggle : {"snd_mc", "snd_mc1"}) {
        part(toggle).setButtonMode(true);
        hoverGrow(part(toggle));
    }
    board_.make();
}

void Shell::itemOverFun(runtime::Event& event) {
    if (values_.hoverSound)
        board_.play(*values_.hoverSound);
    runtime::DisplayObject& control = event.current();
    overMc_ = runtime::Ref<runtime::DisplayObject>(control);
    // The growth is added to the present scale and later subtracted, so a control at 0.8 goes to
    // 0.85 and back; the music toggle goes from 1 to 1.1.
    grow(control, control.name() == "snd_mc" ? 2 * hoverGrowth : hoverGrowth);
    movie().onStage(runtime::EventType::pointerOut, runtime::Handler(this, &Shell::outFun));
}

void Shell::outFun(runtime::Event& /*event*/) {
    // A control that no longer exists is skipped, but the stage handler is still removed below.
    if (runtime::DisplayObject* control = overMc_.get())
        grow(*control, control->name() == "snd_mc" ? -2 * hoverGrowth : -hoverGrowth);
    overMc_ = {};
    movie().offStage(runtime::EventType::pointerOut, runtime::Handler(this, &Shell::outFun));
}

void Shell::rebuildGreyOut() {
    greyOut_ = runtime::ColourMatrix::adjusted(0, -60, -80, -60);
}

} // namespace salon
