/*
 * Ties the story's link clips to the pages they open. Registration pairs class names with set-up
 * code, which hangs click listeners on the clips. A press then finds the story through the clip's
 * movie, reads the site root or social page from its settings and ends in `openPortalPage`; portal
 * addresses also get a query naming the button's place and the movie's host.
 */
#include "story_dress_up/links.h"

#include "story_dress_up/com/dressup/sections/preloader_section.h"
#include "story_dress_up/timeline.h"

#include "game_engine/network.h"
#include "runtime/movie.h"

#include <array>

namespace story_dress_up {
namespace {

using namespace std::chrono_literals;
using runtime::EventType;

/// A link clip of the screens: its `logo3` takes the click, which sounds and leads to the address.
struct LinkClip {
    const char* className;
    std::string (*address)(const runtime::Clip& clip);
};

std::string portalLogo(const runtime::Clip& clip) {
    return storyOf(clip).settings().siteRoot + "/" + portalQuery("logo", movieHost(clip));
}

std::string socialPage(const runtime::Clip& clip) {
    return storyOf(clip).settings().socialPage;
}

constexpr std::array linkClips{
    LinkClip{"Logo1_142", &portalLogo},
    LinkClip{"Facebook_149", &socialPage},
};

/// Our other games' thumbnails take the hand pointer, and a moment later their clicks, which open nothing.
void thumbnail(runtime::Clip& clip) {
    auto& picture = clip.child("logo3");
    picture.setButtonMode(true);
    // The reference is tested again when the timer fires, as the thumbnail may be gone by then.
    clip.movie()->after(1ms, [picture = picture.ref()] {
        if (picture)
            picture->on(EventType::click, [](runtime::Event&) {});
    });
}

/// The portal's logo on the preloader, which the whole clip carries.
void preloaderLogo(runtime::Clip& clip) {
    clip.setButtonMode(true);
    clip.on(EventType::click, [&clip](runtime::Event&) {
        openPortalPage(clip, storyOf(clip).settings().siteRoot + portalQuery("preloader_logo", movieHost(clip)));
    });
}

} // namespace

std::string portalQuery(std::string_view place, std::string_view host) {
    return "?utm_campaign=" + std::string(Settings::GAME_NAME) + "&utm_source=" + std::string(host) +
           "&utm_medium=game_referral&utm_content=" + std::string(place);
}

// A clip outside a movie yields an empty host without the debug line. An address lacking "://" is
// logged, yet still goes through `hostOf`.
std::string movieHost(const runtime::DisplayObject& clip) {
    const runtime::Movie* movie = clip.movie();
    if (movie == nullptr)
        return {};
    if (movie->url().find("://") == std::string::npos)
        movie->services().application->debug("no host in the game's address \"" + movie->url() + "\"");
    return runtime::hostOf(movie->url());
}

// Dereferences the movie unchecked, unlike `movieHost`, so the clip must belong to one when this
// is called.
void openPortalPage(const runtime::DisplayObject& clip, const std::string& address) {
    (void)game_engine::Network::singleton(*clip.movie()).gotoURL(runtime::HttpRequest{.address = address}, "_blank");
}

std::string_view moreGamesPlace(int screen) {
    // Indexed by the `Screen` value, so the order must follow that enum: the closet is 7 and gives
    // "dressup". Both endings, 9 and 10, share one name.
    static constexpr std::array<std::string_view, 11> places{
        "",       "",        "titlescreen",       "storyline",       "prince_select",  "level_select",
        "makeup", "dressup", "thumbs_transition", "buttonEndscreen", "buttonEndscreen"};
    // Any number outside 0 to 10 gives an empty place, which leaves `utm_content=` without a
    // value.
    return screen >= 0 && screen < static_cast<int>(places.size()) ? places.at(screen) : "";
}

void MoreGames_134::setUp() {
    child("logo3").on(EventType::click, runtime::Handler(this, &MoreGames_134::sitelink31));
}

void MoreGames_134::sitelink31(runtime::Event& /*event*/) {
    auto& story = storyOf(*this);
    story.clpSound("clk");
    // The frame is read at the press, so one button class serves every screen.
    url = story.settings().siteRoot + "/" + portalQuery(moreGamesPlace(story.frame()), movieHost(*this));
    openPortalPage(*this, url);
}

void registerLinkClasses(runtime::ClassRegistry::Scope& scope) {
    for (const LinkClip& link : linkClips)
        scope.add(link.className, [link](runtime::Clip& clip) {
            // The listener sits on the child but holds its parent by reference, so the parent must
            // still exist whenever `logo3` is clicked.
            clip.child("logo3").on(EventType::click, [&clip, link](runtime::Event&) {
                storyOf(clip).clpSound("clk");
                openPortalPage(clip, link.address(clip));
            });
        });
    scope.add<MoreGames_134>("MoreGames_134");
    scope.add("orb_logo_9", &preloaderLogo);
    for (const char* className : {"ThumbNail_12_313", "ThumbNail_3_303", "ThumbNailOneChild"})
        scope.add(className, &thumbnail);
    scope.add<PreloaderSection>("PreloaderSection");
}

} // namespace story_dress_up
