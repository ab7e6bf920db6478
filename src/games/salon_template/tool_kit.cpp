/*
 * Turns the frame a clip shows into the state of a game: icons, markers, the tool in hand and rub
 * targets are all read back from their frames before a rule acts. A level lights an icon, a press
 * on it brings its tool into the cursor clip, and a release or a move over the target then runs
 * the level's effect. Cursor objects hold nothing but the shell, so separate ones all see the same
 * tool. The rules returned here may hold this, references and string views, so the objects and
 * text behind them must outlive the rules.
 */
#include "salon_template/tool_kit.h"

#include <algorithm>

namespace salon {

// Cursor

void Cursor::take(int tool) {
    shell_.movie().hidePointer();
    follow(tool);
}

void Cursor::trace(int tool) {
    follow(tool);
}

void Cursor::follow(int tool) {
    runtime::Clip& cursor = clip();
    // A screen may have hidden it, as it went over a button.
    cursor.show();
    shell_.movie().startDrag(cursor);
    // This frame is what shows() and tracingNow() read, so from here on the rules take this tool
    // as the one in hand.
    cursor.gotoAndStop(tool);
}

// Frame 1 is the empty hand, so rules that ask for a tool's frame stop matching at once. The drag
// ends before the clip is moved to parkedX, so that following the pointer does not undo the
// parking; y is left as it was.
void Cursor::release() {
    runtime::Clip& cursor = clip();
    cursor.gotoAndStop(1);
    shell_.movie().stopDrag();
    shell_.movie().showPointer();
    cursor.setX(shell_.cursorValues().parkedX);
}

// Both objects are looked up again on each call, so no pointer is kept across a frame change. A
// cursor without its hit child touches nothing, just like a missing part.
bool Cursor::touches(std::string_view part) {
    runtime::DisplayObject* target = shell_.findPart(part);
    runtime::DisplayObject* end = findBelow(clip(), shell_.cursorValues().hitChild);
    return target != nullptr && end != nullptr && end->touches(*target);
}

// Icon

void Icon::arm(int ready) {
    runtime::Clip& icon = clip();
    icon.gotoAndStop(ready);
    // With its children deaf to the pointer, the icon itself is the target of a press, which
    // pressedReady() needs for its name and frame tests.
    icon.setPointerChildren(false);
    icon.setButtonMode(true);
    shell_.hoverGrow(icon);
}

// Lifts the pointer block that use() set. Button mode and the growing are not set here, so the
// icon must have been armed before; arm() in turn does not lift the block.
void Icon::readyAgain(int frame) {
    runtime::Clip& icon = clip();
    icon.gotoAndStop(frame);
    icon.setPointerEnabled(true);
}

bool Icon::pressedReady(const runtime::Event& event, int ready) {
    const runtime::DisplayObject& pressed = event.target();
    const auto* icon = dynamic_cast<const runtime::Clip*>(&pressed);
    // The frame tells apart the tools of one panel: with ready 5, a press while the panel shows 3
    // is refused although the name matches.
    return pressed.name() == name_ && pressed.buttonMode() && icon != nullptr && icon->frame() == ready;
}

void Icon::use() {
    runtime::Clip& icon = clip();
    icon.gotoAndStop(3);
    icon.setPointerEnabled(false);
}

// Marker

void Marker::arm(int frame, std::string_view zone) {
    // The frame comes first, since the zone may be a child that is there only on that frame.
    show(frame);
    shell_.part<runtime::DisplayObject>(std::string(name_) + "." + std::string(zone)).setButtonMode(true);
}

// Stroke

void Stroke::reset() {
    stage_ = 0;
    armed_ = false;
}

// Needs at least one tracing frame, as front() of an empty vector is undefined. The guide frame
// set here is the number that the finished stroke passes to its callback.
void Stroke::offer(int guideFrame) {
    Cursor(shell_).trace(values_.tracingFrames.front());
    shell_.part(values_.guide).gotoAndStop(guideFrame);
}

bool Stroke::tracingNow() {
    Cursor cursor(shell_);
    return std::ranges::find(values_.tracingFrames, cursor.frame()) != values_.tracingFrames.end();
}

// Without a press made while a tracing cursor is in hand, the moves cannot take the stroke to
// stage 1. The flag outlasts a release; reset() clears it.
Rule Stroke::arming() {
    return [this](const runtime::Event&) {
        if (stage_ != 3 && tracingNow())
            armed_ = true;
    };
}

// Letting go midway puts the stage back to 0, so the path has to begin at `arrowhit1` again.
Rule Stroke::letGo() {
    return [this](const runtime::Event&) {
        if (tracingNow())
            stage_ = 0;
    };
}

Rule Stroke::tracing(Done done) {
    return [this, done = std::move(done)](const runtime::Event&) {
        if (stage_ == 3 || !tracingNow())
            return;
        Cursor cursor(shell_);
        const std::string guide(values_.guide);
        if (armed_ && stage_ == 0 && cursor.touches(guide + ".arrowhit1"))
            stage_ = 1;
        // The end takes two moves: touching `arrowhit1` gives stage 1, the first move on
        // `arrowhit4` gives 2, and the next one on it gives 3. At stage 0 the end marker does
        // nothing, and moves that touch neither marker change nothing.
        const bool atEnd = cursor.touches(guide + ".arrowhit4");
        if (atEnd && stage_ == 1) {
            stage_ = 2;
        } else if (atEnd && stage_ == 2) {
            // Set before the callback, so that a callback which calls finish() leaves the stage at
            // 0 and not at 3.
            stage_ = 3;
            done(shell_.part(values_.guide).frame());
        }
    };
}

void Stroke::finish() {
    Cursor(shell_).release();
    shell_.part(values_.guide).gotoAndStop(1);
    reset();
}

// StyleChooser

void StyleChooser::open() {
    // An earlier choice and the pictures' state are left alone, so a chooser opened again needs
    // reset() if the old choice must not count.
    shell_.board().play(sounds_.dim);
    runtime::Clip& panel = shell_.part(values_.panel);
    zoomIn(panel, values_.time);
    if (values_.flash)
        photoIn(panel, values_.time);
    if (!values_.overlay.empty()) {
        runtime::Clip& overlay = shell_.part(values_.overlay);
        overlay.gotoAndStop(2);
        fadeIn(overlay);
    }
}

// Null when the panel holds no such clip at the moment, as with a picture on another page, so
// callers test the result. An index past the list throws std::out_of_range.
runtime::Clip* StyleChooser::picture(std::size_t index) {
    return dynamic_cast<runtime::Clip*>(findBelow(shell_.part(values_.panel), values_.pictures.at(index)));
}

void StyleChooser::showPage() {
    for (std::size_t index = 0; index < values_.pictures.size(); ++index) {
        runtime::Clip* shown = picture(index);
        if (shown == nullptr)
            continue;
        shown->setButtonMode(true);
        shown->setPointerChildren(false);
        // The frame follows the place in the whole list, not on the page: the picture at index 7
        // shows frame 8.
        shown->gotoAndStop(static_cast<int>(index) + 1);
        below<runtime::DisplayObject>(*shown, values_.tick).hide();
        photoIn(*shown, values_.time);
    }
}

Rule StyleChooser::choosing() {
    return [this](const runtime::Event& event) {
        const runtime::DisplayObject& pressed = event.target();
        if (!pressed.buttonMode())
            return;
        for (std::size_t index = 0; index < values_.pictures.size(); ++index)
            if (&pressed == picture(index))
                choose(index);
    };
}

void StyleChooser::choose(std::size_t chosen) {
    shell_.board().play(sounds_.pick);
    for (std::size_t index = 0; index < values_.pictures.size(); ++index) {
        runtime::Clip* clip = picture(index);
        if (clip == nullptr)
            continue;
        // With ticks, the frame is the picture's own, as showPage() set it, and must stay. Without
        // them, frame 2 marks the choice and frame 1 the others.
        if (!values_.tick.empty()) {
            below<runtime::DisplayObject>(*clip, values_.tick).setVisible(index == chosen);
            continue;
        }
        clip->gotoAndStop(index == chosen ? 2 : 1);
        // Pressing picture 2 and then 3 puts 2 back on frame 1 and makes it pressable again, while
        // 3 takes no more presses.
        clip->setPointerEnabled(index != chosen);
    }
    choice_ = static_cast<int>(chosen) + 1;
    runtime::Clip& ok = shell_.part(values_.ok);
    // OK must start hidden: once visible it counts as set up, so a later pick only moves the
    // choice and does not repeat the zoom or the hover set-up.
    if (ok.visible())
        return;
    if (values_.okZooms)
        zoomIn(ok);
    else
        ok.show();
    ok.setPointerChildren(false);
    ok.setButtonMode(true);
    shell_.hoverGrow(ok);
}

Rule StyleChooser::confirming(Chosen chosen) {
    return [this, chosen = std::move(chosen)](const runtime::Event& event) {
        runtime::DisplayObject& ok = event.target();
        if (ok.name() != values_.ok || !ok.buttonMode())
            return;
        shell_.board().play(sounds_.pick);
        // The test above asks for button mode, so a second press while the panel zooms out is
        // ignored.
        ok.setButtonMode(false);
        if (values_.dimsAtOk)
            shell_.board().play(sounds_.dim);
        // The choice is made: the pictures, on their way out, take no more presses.
        for (std::size_t index = 0; index < values_.pictures.size(); ++index)
            if (runtime::Clip* clip = picture(index))
                clip->setButtonMode(false);
        if (!values_.overlay.empty())
            fadeOut(shell_.part(values_.overlay));
        zoomOut(shell_.part(values_.panel), values_.time);
        chosen(choice_);
    };
}

// PageArrows

void PageArrows::setUp() {
    for (const std::string_view arrow : {on_, back_}) {
        runtime::Clip& clip = shell_.part(arrow);
        clip.setButtonMode(true);
        clip.setPointerChildren(false);
        shell_.hoverGrow(clip);
    }
    stop();
}

void PageArrows::setVisible(bool visible) {
    shell_.part(on_).setVisible(visible);
    shell_.part(back_).setVisible(visible);
}

void PageArrows::turnable(bool on, bool back) {
    switchTo(on_, on);
    switchTo(back_, back);
}

void PageArrows::switchTo(std::string_view arrow, bool usable) {
    runtime::Clip& clip = shell_.part(arrow);
    clip.setPointerEnabled(usable);
    // The list replaces whatever filters the arrow had, so an empty one takes the grey off.
    clip.setFilters(usable ? std::vector<runtime::Filter>{} : std::vector<runtime::Filter>{shell_.greyOut()});
}

// ToolLevel

void ToolLevel::light(Icon& icon, int ready) {
    play(sounds_.light);
    icon.arm(ready);
}

void ToolLevel::relight(Icon& icon, int ready) {
    play(sounds_.light);
    icon.readyAgain(ready);
}

// The icon leaves its ready frame before the tool is taken, and `then` runs last, with the tool
// already in hand, so it can mark where the tool goes.
Rule ToolLevel::pick(Icon& icon, int ready, int tool, std::function<void()> then) {
    return [this, &icon, ready, tool, then = std::move(then)](const runtime::Event& event) {
        if (!icon.pressedReady(event, ready))
            return;
        play(sounds_.pick);
        icon.use();
        cursor.take(tool);
        if (then)
            then();
    };
}

Rule ToolLevel::drop(int tool, std::string_view target, std::function<void()> effect) {
    return dropWhen(tool, target, std::nullopt, std::move(effect));
}

Rule ToolLevel::dropOnMarked(int tool, std::string_view target, std::function<void()> effect) {
    return dropWhen(tool, target, 2, std::move(effect));
}

Rule ToolLevel::dropWhen(int tool, std::string_view target, std::optional<int> marked, std::function<void()> effect) {
    return [this, tool, target, marked, effect = std::move(effect)](const runtime::Event&) {
        if (!cursor.shows(tool) || (marked && part(target).frame() != *marked) || !cursor.touches(target))
            return;
        play(sounds_.drop);
        cursor.release();
        // The hand is emptied and the marker cleared before the effect, so the effect can hand
        // over another tool or show the next marker without losing it. The marker is read at the
        // drop, so clearOnDrop() may follow the building of the rule.
        if (dropMarker_ != nullptr)
            dropMarker_->clear();
        effect();
    };
}

Rule ToolLevel::pressZone(Marker& marker, int frame, std::string_view zone, std::function<void()> effect, Hand hand) {
    return [this, &marker, frame, zone, effect = std::move(effect), hand](const runtime::Event& event) {
        if (event.target().name() != zone || !event.target().buttonMode() || !marker.shows(frame))
            return;
        if (hand == Hand::empty && !cursor.shows(1))
            return;
        play(sounds_.pick);
        effect();
    };
}

Rule ToolLevel::press(std::string_view control, std::function<void()> effect) {
    return [control, effect = std::move(effect)](const runtime::Event& event) {
        if (event.target().name() == control && event.target().buttonMode())
            effect();
    };
}

// The rub is held by reference and read on each move, so it must stay in place as long as the rule
// does.
Rule ToolLevel::rub(const Rub& rub) {
    return [this, &rub](const runtime::Event&) {
        if (!cursor.shows(rub.tool))
            return;
        runtime::Clip& target = part(rub.target);
        // Decided before any frame moves. With limit 180, a move at frame 179 counts and brings
        // the target to 180; the next one no longer counts.
        const bool counted =
            cursor.touches(rub.touched.empty() ? rub.target : rub.touched) && target.frame() < rub.limit;
        // The target goes last: its limit frame ends the rub, and may take away a companion on the tool.
        if (counted) {
            for (const std::string_view companion : rub.companions)
                part(companion).nextFrame();
            target.nextFrame();
        }
        // The move that ends the rub puts the tool back; the rest of it is then nothing to feed back to.
        if (rub.feedback && cursor.shows(rub.tool))
            rub.feedback(counted);
    };
}

Rule ToolLevel::leaveBy(std::string_view button, std::string_view screen, std::function<void()> before) {
    return press(button, [this, button, screen, before = std::move(before)] {
        play(sounds_.pick);
        // press() asks for button mode, so this is what makes the button answer once.
        part<runtime::DisplayObject>(button).setButtonMode(false);
        if (before)
            before();
        leave(screen);
    });
}

void ToolLevel::mark(std::string_view target) {
    runtime::Clip& clip = part(target);
    clip.show();
    clip.gotoAndStop(2);
}

void ToolLevel::beginRub(const Rub& rub) {
    if (rub.loop)
        play(*rub.loop);
    play(sounds_.rub);
    showRubPanels(rub.hint, rub.bar);
}

// Both frames are set before the panels move, so they come in already showing the right bar and
// hint.
void ToolLevel::showRubPanels(int hint, int bar) {
    runtime::Clip& barClip = part(rubPanels_.bar);
    barClip.gotoAndStop(bar);
    runtime::Clip& hintClip = part(rubPanels_.hint);
    hintClip.gotoAndStop(hint);
    if (const auto& drop = rubPanels_.drop) {
        tweenTo(hintClip, runtime::Property::y, drop->hintY, rubPanels_.time);
        tweenTo(barClip, runtime::Property::y, drop->barY, rubPanels_.time);
        return;
    }
    flyIn(barClip, right, rubPanels_.time);
    zoomIn(hintClip, rubPanels_.time);
}

// Must follow the same branch as showRubPanels(): dropped panels go back by y, to -500 by default,
// and the others leave as they came.
void ToolLevel::hideRubPanels() {
    runtime::Clip& bar = part(rubPanels_.bar);
    runtime::Clip& hint = part(rubPanels_.hint);
    if (const auto& drop = rubPanels_.drop) {
        tweenTo(hint, runtime::Property::y, drop->awayY, rubPanels_.time);
        tweenTo(bar, runtime::Property::y, drop->awayY, rubPanels_.time);
        return;
    }
    flyOut(bar, right, rubPanels_.time);
    zoomOut(hint, rubPanels_.time);
}

void ToolLevel::endRub(const Rub& rub) {
    if (rub.loop)
        shell_.board().stop(rub.loop->loop);
    // The feedback rests while the tool is still in hand: it may be a part of the tool.
    if (rub.feedback)
        rub.feedback(false);
    cursor.release();
    if (!rub.icon.empty())
        part(rub.icon).gotoAndStop(1);
    play(sounds_.rub);
    hideRubPanels();
}

void ToolLevel::openBubble(std::string_view bubble, int frame, int wish) {
    play(sounds_.bubble);
    runtime::Clip& clip = part(bubble);
    // The bubble's frame goes first, so that `wish` is looked up among the children of that frame.
    // A wish of 0, or a bubble without that clip, leaves the inside as it is.
    clip.gotoAndStop(frame);
    if (wish > 0)
        if (auto* inside = clip.find<runtime::Clip>("wish"))
            inside->gotoAndStop(wish);
    zoomIn(clip);
}

void ToolLevel::dim(std::string_view overlay) {
    play(sounds_.dim);
    runtime::Clip& clip = part(overlay);
    clip.gotoAndStop(2);
    fadeIn(clip);
}

void ToolLevel::slideIn(std::string_view panel, int frame, double x) {
    play(sounds_.panel);
    runtime::Clip& clip = part(panel);
    clip.gotoAndStop(frame);
    slideTo(clip, x);
}

void ToolLevel::slideOut(std::string_view panel, double x) {
    play(sounds_.panel);
    slideTo(part(panel), x);
}

// Plays no sound and arms no button: leaveBy() answers only once the banner's button has its
// button mode on.
void ToolLevel::showBanner(std::string_view banner, GridPoint from) {
    shell_.starBurst();
    flyIn(part(banner), from);
}

} // namespace salon
