/*
 * Arms the preloader's clicks and sends each one either to a portal page or into the game. The
 * background listens from set-up, while a category button gets its handler in the script of its
 * own frame. The portal clicks meet in openPage, which builds the link. Play answers in two steps:
 * the press moves the story, and the click reports completion.
 */
#include "story_dress_up/com/dressup/sections/preloader_section.h"

#include "story_dress_up/links.h"
#include "story_dress_up/timeline.h"

#include <array>

namespace story_dress_up {
namespace {

using runtime::EventType;
using runtime::Handler;

/// A category of the portal: the frame its button comes in on, its page and how the portal counts the click.
struct Category {
    int frame;
    const char* path;
    const char* place;
};

constexpr std::array<Category, 6> categories{{
    {25, "/page/exclusive-games", "exclusive_games_button"},
    {40, "/dress-up-page-1.html", "dressup_games_button"},
    {55, "/facial-beauty-page-1.html", "facial_beauty_games_button"},
    {63, "/make-up-page-1.html", "makeup_games_button"},
    {73, "/cooking-page-1.html", "cooking_games_button"},
    {83, "/celebrities-page-1.html", "celebrities_games_button"},
}};

} // namespace

void PreloaderSection::setUp() {
    child("bg").on(EventType::click, Handler(this, &PreloaderSection::bgClick1));
    // Buttons count from 1 and the table from 0: button 3 reads entry 2, so its handler is
    // attached on frame 55.
    for (std::size_t button = 1; button <= categories.size(); ++button)
        script(categories.at(button - 1).frame, [this, button] {
            child("button" + std::to_string(button)).on(EventType::click, [this, button](runtime::Event&) {
                handleClick(button);
            });
        });
    script(PLAY_FRAME, [this] {
        stop();
        auto& play = child("playButton");
        play.on(EventType::pointerDown, Handler(this, &PreloaderSection::ADFASDFSD));
        play.on(EventType::click, Handler(this, &PreloaderSection::handlePlayClick));
    });
}

void PreloaderSection::bgClick1() {
    openPage("/page/exclusive-games", "preloader_background");
}

void PreloaderSection::handleClick(std::size_t button) {
    const Category& category = categories.at(button - 1);
    openPage(category.path, category.place);
}

void PreloaderSection::openPage(const char* path, const char* place) {
    // siteRoot ends without a slash, so each path must begin with one; the query goes last.
    openPortalPage(*this, storyOf(*this).settings().siteRoot + path + portalQuery(place, movieHost(*this)));
}

void PreloaderSection::ADFASDFSD() {
    storyOf(*this).gotoAndStop(title);
}

void PreloaderSection::handlePlayClick() {
    // Detached before the dispatch, so a further click on play doesn't send a second complete
    // event.
    child("playButton").off(EventType::click, Handler(this, &PreloaderSection::handlePlayClick));
    runtime::Event done(EventType::complete, shared_from_this());
    dispatch(done);
}

} // namespace story_dress_up
