/*
 * Drives the main timeline, whose frames are the game's screens, and gives other clips their way
 * to it and to the shared Data. setUp hangs scripts on the frames, prepares the context menu and
 * goes straight to the title. From then on the screens' handlers move the timeline, while the
 * scripts for passage, end and jump act as those frames are reached.
 */
#include "mall_dress_up/timeline.h"

#include "mall_dress_up/girl.h"

#include "runtime/movie.h"

namespace mall_dress_up {

Data& MallGameTimeline::data() {
    return movie()->state<Data>();
}

Data& gameData(const runtime::DisplayObject& anyClip) {
    return timeline(anyClip).data();
}

MallGameTimeline& timeline(const runtime::DisplayObject& anyClip) {
    // The cast is to a reference, so a movie whose main clip is of another type makes this throw
    // std::bad_cast; null is never returned.
    return dynamic_cast<MallGameTimeline&>(*anyClip.movie()->main());
}

void makeButton(runtime::DisplayObject& control) {
    control.setButtonMode(true);
    control.setPointerChildren(false);
}

void MallGameTimeline::setUp() {
    script(frames::preloader, [this] { preloaderSetup(); });
    for (const int waiting : {2, 3, frames::title})
        script(waiting, [this] { stop(); });
    script(frames::passage, [this] {
        nextFrame();
        setY(45);
    });
    script(frames::end, [this] { endScreen(); });
    // The target is looked up on arrival, so frameToGo must be set before the timeline is sent to
    // this frame.
    script(frames::jump, [this] { gotoAndStop(data().frameToGo); });
    // The loading screen is passed over, but what it sets up is needed by the links.
    preloaderSetup();
    gotoAndStop(frames::title);
    setScaleY(0.93);
    setY(40);
}

MallGameTimeline::~MallGameTimeline() {
    // The menu belongs to the movie's services and can outlast this clip, so its entry is taken
    // out here. The pointer is null if preloaderSetup never ran.
    if (my_menu_)
        my_menu_->setItems({});
}

void MallGameTimeline::preloaderSetup() {
    my_menu_ = movie()->services().contextMenu;
    // Setting the whole list replaces the entry, so running this again from the preloader frame
    // adds no second one. The callback tests its reference before use, in case the timeline has
    // gone.
    my_menu_->setItems({{my_notice, [self = ref<MallGameTimeline>()] {
                             if (self)
                                 self->openLink();
                         }}});
    stop();
    gameName_ = gameKey;
}

void MallGameTimeline::openLink() {
    openPage(*this, portal_.tekumo);
}

void MallGameTimeline::endScreen() {
    setY(30);
    auto& next = child("next");
    makeButton(next);
    next.on(runtime::EventType::click, runtime::Handler(this, &MallGameTimeline::goRep));
    dressGirlClip(child("char_mc"), 1, data());
    dressGirlClip(child("char2_mc"), 2, data());
}

void MallGameTimeline::goRep(runtime::Event& /*event*/) {
    gotoAndStop("TS");
}

} // namespace mall_dress_up
