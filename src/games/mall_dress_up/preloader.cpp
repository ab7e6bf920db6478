/*
 * Runs the loading screen as two clips that work together. Preloader_Vex_6 checks the loading
 * figures on enterFrame and moves the bar on by single frames; once the bytes are all in, or there
 * are no figures to follow, it tells the LoadingBar to finish. The bar then plays to its last
 * frame and there reveals the two buttons that its parent hid at the start. Play ends the
 * per-frame work and moves the main timeline on.
 */
#include "mall_dress_up/preloader.h"

#include "mall_dress_up/sounds.h"
#include "mall_dress_up/timeline.h"

#include "runtime/movie.h"

#include <cmath>

namespace mall_dress_up {
namespace {

using namespace std::chrono_literals;
using runtime::EventType;
using runtime::Handler;

constexpr double spinStep = 0.2;

} // namespace

void LoadingBar::setUp() {
    script(full, [this] {
        // Reaching the last filling frame does not end loading: the bar waits here until finish()
        // raises the flag and plays it onward.
        if (!finished_)
            stop();
    });
    script(ended, [this] {
        stop();
        auto& screen = *parent();
        screen.child("moreButton").show();
        auto& play = screen.child("playButton");
        play.show();
        movie()->tween(play, {.property = runtime::Property::y, .to = play.y() + 200, .duration = 1000ms});
    });
}

void LoadingBar::finish() {
    // Raised before playing, so that a bar which has not yet reached frame 300 runs through it
    // without stopping.
    finished_ = true;
    play();
}

void Preloader_Vex_6::setUp() {
    script(1, [this] {
        makeButton(child("logo"));
        for (const char* logo : {"clickZone", "logo"})
            child(logo).on(EventType::click, Handler(this, &Preloader_Vex_6::logoClick));
        for (const char* button : {"playButton", "moreButton"}) {
            makeButton(child(button));
            child(button).hide();
            child(button).on(EventType::rollOver, Handler(this, &Preloader_Vex_6::playLogoSound));
        }
        child("playButton").on(EventType::click, Handler(this, &Preloader_Vex_6::playClick));
        child("moreButton").on(EventType::click, Handler(this, &Preloader_Vex_6::zoneClick));
        loadingComplete_ = false;
        on(EventType::enterFrame, Handler(this, &Preloader_Vex_6::loading));
        // If the library lacks this sound nothing is registered; playLogoSound then gets an empty
        // wrapper, whose play is refused.
        if (const auto bing = movie()->library().findSound("Bing"))
            Soundss::singleton(*movie()).addSound(bing, "Bing", false, 0.4);
    });
}

// The bar follows the figures a frame a tick at the most, and is full only when all has come in.
void Preloader_Vex_6::loading(runtime::Event& /*event*/) {
    auto& spin = child("spin");
    spin.setRotation(spin.rotation() + spinStep);
    if (loadingComplete_)
        return;
    // A zero in either figure counts like absent figures, which also keeps the division below away
    // from a zero total.
    if (!figures_ || figures_->bytesLoaded == 0 || figures_->bytesTotal == 0) {
        complete();
        return;
    }
    auto& bar = child<LoadingBar>("loadingBar");
    const double percent = figures_->bytesLoaded / figures_->bytesTotal * 100;
    // Three bar frames stand for one rounded percent: at 49.6 percent the target is frame 150, so
    // a bar at frame 120 needs thirty more ticks.
    if (bar.frame() < 3 * static_cast<int>(std::floor(percent + 0.5)))
        bar.nextFrame();
    // Rounding puts the target at 300 from 99.5 percent on, so the exact 100 is asked for too;
    // until then the bar stands full and waits.
    if (bar.frame() == LoadingBar::full && percent == 100)
        complete();
}

void Preloader_Vex_6::complete() {
    loadingComplete_ = true;
    child<LoadingBar>("loadingBar").finish();
}

void Preloader_Vex_6::playClick(runtime::Event& /*event*/) {
    off(EventType::enterFrame, Handler(this, &Preloader_Vex_6::loading));
    timeline(*this).nextFrame();
}

void Preloader_Vex_6::logoClick(runtime::Event& /*event*/) {
    openPage(*this, typeLink(portal_.tekumo, "preloader|logo", *this));
}

void Preloader_Vex_6::zoneClick(runtime::Event& /*event*/) {
    openPage(*this, typeLink(portal_.tekumo, "preloader|more", *this));
}

void Preloader_Vex_6::playLogoSound(runtime::Event& /*event*/) {
    Soundss::singleton(*movie()).getSound("Bing").play();
}

} // namespace mall_dress_up
