/*
 * Sets the scene for either ending, then handles replay and saving. Both entrances finish in
 * dress, which reads the outfit kept on the story. arm attaches the handlers of the two buttons,
 * and fun19 takes both off before moving on, so arm has to run again for the next ending. Saving
 * leaves them attached and can be repeated.
 */
#include "story_dress_up/endings.h"

#include "story_dress_up/com/dressup/data/settings.h"
#include "story_dress_up/outfit.h"
#include "story_dress_up/timeline.h"

#include "runtime/movie.h"

namespace story_dress_up {
namespace {

using runtime::EventType;
using runtime::Handler;

constexpr runtime::Size pictureSize{800, 600};
constexpr int jpegQuality = 100;
/// Her eyes at the ball.
constexpr int dreamy = 4;
/// The prince's mouth as he talks to her.
constexpr int talking = 2;

} // namespace

void Endings::enterBall() {
    auto& doll = story_.part("doll");
    showMakeup(doll);
    story_.part("doll.head.eye.eye").gotoAndStop(dreamy);
    dress();
}

void Endings::enterGarden() {
    story_.stop();
    auto& prince = story_.part("char");
    // His clip goes to the frame for charNo before his mouth is looked up inside it.
    prince.gotoAndStop(story_.charNo);
    story_.part("char.char.mouth").gotoAndStop(talking);
    showMakeup(story_.part("doll"), shySmile);
    dress();
}

void Endings::dress() {
    auto& doll = story_.part("doll");
    dressDoll(doll, story_.dressUpArray);
    outfitLayering(doll);
}

void Endings::arm() {
    story_.part("replay").on(EventType::pointerDown, Handler(this, &Endings::fun19));
    story_.part("saveBtn").on(EventType::click, Handler(this, &Endings::saveImage));
}

void Endings::fun19(runtime::Event& /*event*/) {
    story_.clpSound("clk");
    story_.part("replay").off(EventType::pointerDown, Handler(this, &Endings::fun19));
    story_.part("saveBtn").off(EventType::click, Handler(this, &Endings::saveImage));
    story_.Levelupfun();
}

void Endings::showButtons(bool shown) {
    for (const char* button : {"replay", "saveBtn", "more_btn", "mute_btn", "facbtn"})
        story_.part(button).setVisible(shown);
}

void Endings::saveImage(runtime::Event& /*event*/) {
    story_.clpSound("clk");
    // The picture is drawn from the whole story clip, so the buttons must be hidden before the
    // draw.
    showButtons(false);
    runtime::Movie& movie = *story_.movie();
    // The scene in the game's own units, whatever the screen's size.
    const runtime::Bitmap picture = movie.draw(story_, runtime::Matrix{}, pictureSize, runtime::white);
    const runtime::Bytes jpeg = movie.services().imaging->encodeJpeg(picture, jpegQuality);
    // An empty result opens no save dialog, yet the buttons still come back below. Otherwise the
    // name offered is Fernhollow.jpg.
    if (!jpeg.empty())
        movie.services().saveDialog->save(jpeg, std::string(Settings::GAME_NAME) + ".jpg");
    showButtons(true);
}

} // namespace story_dress_up
