/*
 * Handles the screens between loading and the end: the title, the choice of a girl, the choice of
 * a mall, and a random prize. The screens hold no progress themselves; they read and write the
 * Data shared through the main timeline and then move that timeline, so data that the next
 * screen's setUp reads must be written before the move. Clip names carry the choice, since the
 * number after the underscore becomes a girl or a frame offset.
 */
#include "mall_dress_up/screens.h"

#include "mall_dress_up/girl.h"
#include "mall_dress_up/timeline.h"

#include "runtime/movie.h"

namespace mall_dress_up {
namespace {

using runtime::EventType;
using runtime::Handler;

/// The number after the "_" of a clip's name, as in "b_2" or "mag_1".
int numberIn(const runtime::DisplayObject& clip) {
    // "mag_2" gives 2. A name with no number in that place makes std::stoi throw, so only clips
    // named in this pattern may use the handlers that call this.
    const std::string& name = clip.name();
    return std::stoi(name.substr(name.find('_') + 1));
}

/// The web games' advert service is started once while the game is open.
struct WebAdvertRun {
    bool started = false;
};

} // namespace

void Titlescreen::setUp() {
    auto& ads = *movie()->services().webGameAds;
    // The flag lives in the movie's state and not in the clip, so a title screen built again later
    // finds it set and only asks for a banner.
    if (auto& run = movie()->state<WebAdvertRun>(); !run.started) {
        run.started = true;
        ads.start(portal_.advertGame, portal_.advertPublisher,
                  {.bannerStarted = GamePause, .bannerClosed = GameResume, .notLoaded = GameResume});
    }
    ads.setDebug(true);
    ads.showBanner("Level1");
    auto& play = child("play_button");
    makeButton(play);
    play.on(EventType::click, Handler(this, &Titlescreen::handlePlay));
}

void Titlescreen::handlePlay(runtime::Event& /*event*/) {
    timeline(*this).nextFrame();
}

void SelectChar::setUp() {
    for (const int girl : {1, 2}) {
        auto& card = child("b_" + std::to_string(girl));
        dressGirlClip(card, girl, gameData(*this));
        makeButton(card);
        card.on(EventType::click, Handler(this, &SelectChar::selectChar));
    }
}

void SelectChar::selectChar(runtime::Event& event) {
    Data& data = gameData(*this);
    // The budget is set anew at each choice, so nothing left from the other girl's turn carries
    // over.
    data.MONEY = startMoney;
    data.charSelected = numberIn(event.current());
    timeline(*this).nextFrame();
}

void MagSelect::setUp() {
    const Data& data = gameData(*this);
    auto& girl = child("char_mc");
    dressGirlClip(girl, data.charSelected, data);
    showBoughtBags(girl, data.charSelected, data);
    for (const char* mall : {"mag_1", "mag_2"}) {
        makeButton(child(mall));
        child(mall).on(EventType::click, Handler(this, &MagSelect::selectChar));
    }
    makeButton(child("done"));
    child("done").on(EventType::click, Handler(this, &MagSelect::goDone));
}

void MagSelect::selectChar(runtime::Event& event) {
    auto& main = timeline(*this);
    // The malls' frames follow this one in order: from frame n, "mag_1" leads to n + 1 and "mag_2"
    // to n + 2. Moving frames on the timeline breaks this.
    main.gotoAndStop(main.frame() + numberIn(event.current()));
}

void MagSelect::goDone(runtime::Event& /*event*/) {
    Data& data = gameData(*this);
    // Marked before the test below, so that the turn just ended counts: the first girl to finish
    // leads back to "LS", the second to "END".
    data.done(data.charSelected) = true;
    timeline(*this).gotoAndStop(data.girl1Done && data.girl2Done ? "END" : "LS");
}

void Prize::setUp() {
    // The cast drops the fraction: a random value of 0.5 gives 4.5, then 4, then frame 5. Values
    // from 0 up to but not including 1 cover frames 1 to 9.
    gotoAndStop(static_cast<int>(movie()->random() * 9) + 1);
}

} // namespace mall_dress_up
