#include "salon_template/tool_kit.h"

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
    shell_.movie().startDrag(cursor);
    cursor.gotoAndStop(tool);
}

void Cursor::release() {
    runtime::Clip& cursor = clip();
    cursor.gotoAndStop(1);
    shell_.movie().stopDrag();
    shell_.movie().showPointer();
    cursor.setX(parkedX);
}

bool Cursor::touches(std::string_view part) {
    runtime::DisplayObject* target = shell_.findPart(part);
    runtime::DisplayObject* end = findBelow(clip(), "hitMc");
    return target != nullptr && end != nullptr && end->touches(*target);
}

// Icon

void Icon::arm(int ready) {
    runtime::Clip& icon = clip();
    icon.gotoAndStop(ready);
    icon.setPointerChildren(false);
    icon.setButtonMode(true);
    shell_.hoverGrow(icon);
}

void Icon::readyAgain(int frame) {
    runtime::Clip& icon = clip();
    icon.gotoAndStop(frame);
    icon.setPointerEnabled(true);
}

bool Icon::pressedReady(const runtime::Event& event, int ready) {
    const runtime::DisplayObject& pressed = event.target();
    const auto* icon = dynamic_cast<const runtime::Clip*>(&pressed);
    return pressed.name() == name_ && pressed.buttonMode() && icon != nullptr && icon->frame() == ready;
}

void Icon::use() {
    runtime::Clip& icon = clip();
    icon.gotoAndStop(3);
    icon.setPointerEnabled(false);
}

// Marker

void Marker::arm(int frame, std::string_view zone) {
    show(frame);
    shell_.part<runtime::DisplayObject>(std::string(name_) + "." + std::string(zone)).setButtonMode(true);
}

// Stroke

void Stroke::reset() {
    stage_ = 0;
    armed_ = false;
}

void Stroke::offer(int guideFrame) {
    Cursor(shell_).trace(values_.tracingFrame);
    shell_.part(values_.guide).gotoAndStop(guideFrame);
}

bool Stroke::tracingNow() {
    return Cursor(shell_).shows(values_.tracingFrame);
}

Rule Stroke::arming() {
    return [this](const runtime::Event&) {
        if (stage_ != 3 && tracingNow())
            armed_ = true;
    };
}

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
        const bool atEnd = cursor.touches(guide + ".arrowhit4");
        if (atEnd && stage_ == 1) {
            stage_ = 2;
        } else if (atEnd && stage_ == 2) {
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

// ToolLevel

void ToolLevel::light(Icon& icon, int ready) {
    play(sounds_.light);
    icon.arm(ready);
}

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
        if (dropMarker_ != nullptr)
            dropMarker_->clear();
        effect();
    };
}

Rule ToolLevel::pressZone(Marker& marker, int frame, std::string_view zone, std::function<void()> effect) {
    return [this, &marker, frame, zone, effect = std::move(effect)](const runtime::Event& event) {
        if (event.target().name() != zone || !event.target().buttonMode() || !marker.shows(frame))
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

Rule ToolLevel::rub(const Rub& rub) {
    return [this, &rub](const runtime::Event&) {
        if (!cursor.shows(rub.tool))
            return;
        runtime::Clip& target = part(rub.target);
        const bool counted = cursor.touches(rub.target) && target.frame() < rub.limit;
        if (counted) {
            target.nextFrame();
            for (const std::string_view companion : rub.companions)
                part(companion).nextFrame();
        }
        if (rub.feedback)
            rub.feedback(counted);
    };
}

void ToolLevel::openBubble(std::string_view bubble) {
    play(sounds_.bubble);
    runtime::Clip& clip = part(bubble);
    clip.gotoAndStop(2);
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

void ToolLevel::showBanner(std::string_view banner, GridPoint from) {
    shell_.starBurst();
    flyIn(part(banner), from);
}

} // namespace salon
