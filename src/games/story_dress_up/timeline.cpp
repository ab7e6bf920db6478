#include "story_dress_up/timeline.h"

#include "story_dress_up/tracking/ga.h"

#include "runtime/movie.h"
#include "runtime/player.h"

#include <array>
#include <limits>

namespace story_dress_up {
namespace {

using namespace std::chrono_literals;
using runtime::EventType;
using runtime::Handler;
using runtime::Property;

/// The panel covers the screen at this y and is out of sight at its opposite.
constexpr double panelDown = 300;
constexpr double panelUp = -300;
constexpr runtime::Duration panelTime = 500ms;
constexpr double storyMusicVolume = 0.3;
/// The music loops without end.
constexpr int endless = std::numeric_limits<int>::max();
/// The closet opens this long after her opening line has begun.
constexpr runtime::Duration closetDelay = 3000ms;
/// Thumbnails not shown this time stand here, out of sight.
constexpr double offScreen = -200;

/// A level button's frame.
enum LevelLockState : int { locked = 1, open = 2, chosen = 3 };

/// The number that ends an instance name: `prince2` is 2.
int numberIn(const std::string& name) {
    const auto digit = name.find_last_not_of("0123456789");
    return digit + 1 < name.size() ? std::stoi(name.substr(digit + 1)) : 0;
}

} // namespace

StoryDressUpTimeline& storyOf(const runtime::Clip& clip) {
    return dynamic_cast<StoryDressUpTimeline&>(*clip.movie()->main());
}

void StoryDressUpTimeline::setUp() {
    script(preloader, [this] { preloaderScreen(); });
    script(title, [this] { titleScreen(); });
    script(story, [this] { storyScreen(); });
    script(princes, [this] { princeScreen(); });
    script(facial, [this] { facial_.enter(); });
    script(closet, [this] { closet_.enter(); });
    script(thumbs, [this] { thumbsScreen(); });
    script(ball, [this] { endings_.enterBall(); });
    script(garden, [this] { endings_.enterGarden(); });
    gotoAndStop(START_FRAME);
}

// The preloader, which the app passes over: the game counts its one visit.

void StoryDressUpTimeline::preloaderScreen() {
    stop();
    tracking::GA::init(*this, settings_.analyticsProperty);
    const std::string category = settings_.siteRoot + "/";
    const std::string action(Settings::GAME_NAME);
    const std::string label = runtime::hostOf(movie()->url());
    tracking::GA::tracker(*movie()).trackEvent(category, action, label);
    movie()->services().application->debug("[" + category + "," + action + "," + label + "]");
    thumbCount = 0;
}

// The change of screen: the panel comes down, the next screen is set up under it, and the panel goes up.

void StoryDressUpTimeline::Levelupfun() {
    movie()->tween(part("leveluppans"),
                   {.property = Property::y, .to = panelDown, .duration = panelTime, .ease = storyEase, .done = [this] {
                        Levelupfun1();
                    }});
}

void StoryDressUpTimeline::Levelupfun1() {
    part("leveluppans.txt").gotoAndPlay(1);
    const int next = nextScreen();
    if (next == title)
        movie()->player().stopAllSounds();
    gotoAndStop(next);
}

int StoryDressUpTimeline::nextScreen() const {
    switch (frame()) {
    case levels:
        return level == 1 ? facial : level == 2 ? closet : thumbs;
    case facial:
    case closet:
        return levels;
    case thumbs:
        return isDate ? ball : garden;
    case ball:
    case garden:
        return title;
    default:
        return frame() + 1;
    }
}

void StoryDressUpTimeline::tweedsfun() {
    movie()->after(panelTime, [this] {
        movie()->tween(
            part("leveluppans"),
            {.property = Property::y, .to = panelUp, .duration = panelTime, .ease = storyEase, .done = [this] {
                 addlistFun();
             }});
    });
}

void StoryDressUpTimeline::addlistFun() {
    part("leveluppans.txt").gotoAndStop(1);
    switch (frame()) {
    case title:
        part("chars.ani").gotoAndPlay(2);
        break;
    case story:
        part("ani").gotoAndPlay(2);
        break;
    case princes:
        armPrinces(true);
        part("done").on(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::finishPrinceSelectFun));
        break;
    case levels:
        unlockFun();
        break;
    case facial:
        // Her bubble opens the level.
        part("sbubble").gotoAndPlay(2);
        break;
    case closet:
        part("sbubble").gotoAndPlay(2);
        movie()->after(closetDelay, [this] { closet_.nextFun3(); });
        break;
    case thumbs:
        part("nextf").on(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::nextFFun));
        break;
    case ball:
    case garden:
        endings_.arm();
        break;
    default:
        break;
    }
}

// The title: the princes stride in, the question mark pops and the play button bounces in.

void StoryDressUpTimeline::titleScreen() {
    stop();
    level = 1;
    pauseSound = false;
    sno = 0;
    auto& text = part("leveluppans.txt");
    text.gotoAndStop(1);
    // After a replay the panel is still down over the title; the first time it is too, as the game opens.
    if (part("leveluppans").y() > 0)
        text.gotoAndPlay(1);
    else
        part("chars.ani").gotoAndPlay(2);
    isDate = false;
    glow1 = runtime::Glow{};
    // On the title she already shows her made-up look.
    part("doll.head.face").gotoAndStop(2);
    part("doll.head.lips").gotoAndStop(3);
    part("doll.head.rouge").gotoAndStop(3);
    part("doll.head.eye").gotoAndStop(2);
    // The title's music runs silent; it is heard from the story on.
    bgTransform = 0;
    showSound();
    movie()->after(1ms, [this] { hgihjkgh(); });
    movie()->after(10ms, [this] { stnfun(); });
}

void StoryDressUpTimeline::ddfun1() {
    showSound();
    part("btn.start_btn").on(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::stnbtnfun1));
}

void StoryDressUpTimeline::stnbtnfun1(runtime::Event& event) {
    clpSound("clk");
    event.current().off(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::stnbtnfun1));
    Levelupfun();
}

// The phone story: her phone rings twice, she answers, the palace invites her to the ball.

void StoryDressUpTimeline::storyScreen() {
    stop();
    bgTransform = storyMusicVolume;
    if (bgChannel && bgChannel->playing())
        bgChannel->setMix({.volume = bgTransform});
    auto& next = part("next1");
    next.hide();
    next.setButtonMode(true);
    aniCount = 0;
}

void StoryDressUpTimeline::calNextAniFun() {
    switch (aniCount) {
    case 0:
    case 1:
        part("ani.ani.phone").gotoAndPlay(2);
        ++aniCount;
        break;
    case 2:
        part("next1").show();
        part("next1").on(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::finishStoryLine));
        break;
    case 3:
        part("ani.ani").gotoAndStop(3);
        ++aniCount;
        break;
    case 4:
        movie()->after(2500ms, [this] { nextPhoneAniD(); });
        break;
    case 5:
        part("sbubble").show();
        part("sbubble").gotoAndPlay(2);
        movie()->after(1500ms, [this] { nextVisibilityFun(); });
        break;
    default:
        break;
    }
}

void StoryDressUpTimeline::nextPhoneAniD() {
    part("ani").gotoAndPlay(16);
    ++aniCount;
}

void StoryDressUpTimeline::nextVisibilityFun() {
    part("next1").show();
}

void StoryDressUpTimeline::finishStoryLine(runtime::Event& /*event*/) {
    clpSound("clk");
    auto& next = part("next1");
    if (aniCount == 2) {
        // She answers the phone.
        part("ani.ani").gotoAndStop(2);
        ++aniCount;
        next.hide();
        return;
    }
    next.off(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::finishStoryLine));
    Levelupfun();
}

// The choice of a prince: the one pressed last is her choice once she presses done.

void StoryDressUpTimeline::princeScreen() {
    glow1.colour = 0xFFFFFFFF;
    glow1.strength = 6;
    glow1.quality = 5;
    charNo = 0;
}

void StoryDressUpTimeline::armPrinces(bool on) {
    const std::pair<EventType, void (StoryDressUpTimeline::*)(runtime::Event&)> handlers[] = {
        {EventType::pointerDown, &StoryDressUpTimeline::princeSelectFun},
        {EventType::pointerOver, &StoryDressUpTimeline::princeOverFun},
        {EventType::pointerOut, &StoryDressUpTimeline::princeOutFun}};
    for (const char* prince : {"prince1", "prince2", "prince3"})
        for (const auto& [type, method] : handlers) {
            if (on)
                part(prince).on(type, Handler(this, method));
            else
                part(prince).off(type, Handler(this, method));
        }
}

void StoryDressUpTimeline::princeOverFun(runtime::Event& event) {
    event.current().setFilters({glow1});
}

void StoryDressUpTimeline::princeOutFun(runtime::Event& event) {
    event.current().setFilters({});
}

void StoryDressUpTimeline::princeSelectFun(runtime::Event& event) {
    sno = numberIn(event.current().name());
    part("done").show();
}

void StoryDressUpTimeline::finishPrinceSelectFun(runtime::Event& /*event*/) {
    clpSound("clk");
    armPrinces(false);
    part("done").off(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::finishPrinceSelectFun));
    if (sno == 3)
        isDate = true;
    charNo = sno;
    Levelupfun();
}

// The level select: the padlock of the level due springs open, and only that card can be chosen.

void StoryDressUpTimeline::unlockFun() {
    part("lbtn" + std::to_string(static_cast<int>(level)) + ".llock").gotoAndPlay(2);
    clpSound("unlck");
}

void StoryDressUpTimeline::levelAccessFun() {
    auto& button = part("lbtn" + std::to_string(static_cast<int>(level)));
    button.gotoAndStop(open);
    button.setButtonMode(true);
    armLevelButton(button, true);
}

void StoryDressUpTimeline::armLevelButton(runtime::Clip& button, bool on) {
    const std::pair<EventType, void (StoryDressUpTimeline::*)(runtime::Event&)> handlers[] = {
        {EventType::pointerDown, &StoryDressUpTimeline::levelselectedFun},
        {EventType::pointerOver, &StoryDressUpTimeline::levelselectedoverFun},
        {EventType::pointerOut, &StoryDressUpTimeline::levelselectedoutFun}};
    for (const auto& [type, method] : handlers) {
        if (on)
            button.on(type, Handler(this, method));
        else
            button.off(type, Handler(this, method));
    }
}

void StoryDressUpTimeline::levelselectedoverFun(runtime::Event& event) {
    event.current().child<runtime::Clip>("panel").gotoAndStop(2);
}

void StoryDressUpTimeline::levelselectedoutFun(runtime::Event& event) {
    event.current().child<runtime::Clip>("panel").gotoAndStop(1);
}

void StoryDressUpTimeline::levelselectedFun(runtime::Event& event) {
    auto& button = dynamic_cast<runtime::Clip&>(event.current());
    sno = numberIn(button.name());
    if (sno != level)
        return;
    clpSound("clk");
    button.gotoAndStop(chosen);
    armLevelButton(button, false);
    movie()->after(1500ms, [this] { Levelupfun(); });
}

// Our other games, two at a time: each play shows the other pair.

void StoryDressUpTimeline::thumbsScreen() {
    stop();
    const bool firstPair = thumbCount == 0;
    for (const char* hidden : firstPair ? std::array{"t3", "t4"} : std::array{"t1", "t2"})
        part(hidden).setX(offScreen);
    thumbCount = firstPair ? 1 : 0;
}

void StoryDressUpTimeline::nextFFun(runtime::Event& event) {
    clpSound("clk");
    event.current().off(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::nextFFun));
    movie()->after(250ms, [this] { Levelupfun(); });
}

// Music and sound.

void StoryDressUpTimeline::hgihjkgh() {
    bgChannel = movie()->play("bgSnd", {.repeats = endless, .mix = {.volume = bgTransform}});
}

void StoryDressUpTimeline::stnfun() {
    part("mute_btn").on(EventType::pointerDown, Handler(this, &StoryDressUpTimeline::muteSound));
}

void StoryDressUpTimeline::muteSound(runtime::Event& /*event*/) {
    muteFunction();
}

void StoryDressUpTimeline::muteFunction() {
    if (!pauseSound) {
        if (bgChannel)
            bgChannel->stop();
        movie()->player().stopAllSounds();
        pauseSound = true;
    } else {
        hgihjkgh();
        pauseSound = false;
    }
    showSound();
}

void StoryDressUpTimeline::showSound() {
    part("mute_btn").gotoAndStop(pauseSound ? 2 : 1);
}

void StoryDressUpTimeline::clpSound(std::string_view name) {
    if (!pauseSound)
        subSoundChannel = movie()->play(name);
}

} // namespace story_dress_up
