/*
 * Builds the addresses that lead out of the game and sets up the clips that open them.
 * registerPortalClasses walks a table of link clips and gives each a frame script that makes it a
 * button; a press builds the address through typeLink or thumbnailLink and passes it to openPage.
 * Addresses are put together at the press, so they carry the game name and host of that moment.
 * The six-button panel works the same way, but five of its pages are fixed.
 */
#include "mall_dress_up/portal.h"

#include "mall_dress_up/advert.h"
#include "mall_dress_up/preloader.h"
#include "mall_dress_up/timeline.h"

#include "runtime/class_registry.h"
#include "runtime/movie.h"

namespace mall_dress_up {
namespace {

using runtime::EventType;

/// A link clip: where its press leads.
struct LinkClip {
    // The name under which the clip is registered, so it must match the one in the movie exactly.
    const char* className;
    std::function<std::string(const Portal&, const runtime::DisplayObject&)> page;
    /// The logos chime as the pointer comes over them.
    bool chimes = false;
    /// The child that takes the press, when not the clip itself.
    const char* pressed = nullptr;
};

std::function<std::string(const Portal&, const runtime::DisplayObject&)> tekumo(const std::string& place) {
    // The place is captured by copy, because the function is kept in the table and runs long after
    // this call.
    return [place](const Portal& portal, const runtime::DisplayObject& clip) {
        return typeLink(portal.tekumo, place, clip);
    };
}

std::function<std::string(const Portal&, const runtime::DisplayObject&)>
thumbnail(std::string Portal::*site, std::size_t game, const std::string& place) {
    // The member pointer chooses which of the portal's sites is the root, and the index chooses
    // the game; at() throws for an index past the thumbnails.
    return [site, game, place](const Portal& portal, const runtime::DisplayObject& clip) {
        return thumbnailLink(portal.*site, portal.thumbnails.at(game), place, clip);
    };
}

std::vector<LinkClip> linkClips() {
    // The places name the screen and the kind of link, and end up in the "type" part of the
    // address.
    return {
        {"Symbol67copy2_2", tekumo("preloader|loading"), false, "logo"},
        {"Symbol64_71", thumbnail(&Portal::dravik, 0, "preloader|thumb")},
        {"Symbol65_77", thumbnail(&Portal::dravik, 1, "preloader|thumb")},
        {"Layer7copy3_126", tekumo("ts|more")},
        {"MoClip49copy5_148", tekumo("ts|logo"), true},
        {"Layer7copy2_252", tekumo("ingame|more")},
        {"MoClip49copy4_418", tekumo("ingame|logo"), true},
        {"Layer7copy_679", tekumo("endscreen|more")},
        {"MoClip49copy_684", tekumo("endscreen|logo"), true},
        {"Layer18_677", thumbnail(&Portal::dravik, 2, "endscreen|thumb")},
        {"Layer19_674", thumbnail(&Portal::nimbrel, 3, "endscreen|thumb")},
        {"Layer7_670", [](const Portal& portal,
                          const runtime::DisplayObject& clip) { return typeLink(portal.dravik, "game", clip); }},
    };
}

/// The panel of six buttons to more games, which take presses once its animation has come to rest.
void buttonPanel(runtime::Clip& panel, const Portal& portal) {
    constexpr int atRest = 107;
    // The handlers are set when frame 107 is reached, so a press during the animation does
    // nothing.
    panel.script(atRest, [&panel, portal] {
        panel.stop();
        // Entry 0 fills a gap, so that the index equals the number in the names "button1" to
        // "button6".
        const std::array<std::string, 7> links{"0",
                                               portal.saffrel,
                                               portal.tekumo + "16/Dentist-games/1",
                                               portal.tekumo + "2/Makeover-games/1",
                                               portal.tekumo + "3/Make-up-games/1",
                                               portal.tekumo + "13/Kissing-games/1",
                                               portal.dravik + "girl-games/"};
        for (std::size_t button = 1; button <= 6; ++button) {
            auto& control = panel.child("button" + std::to_string(button));
            makeButton(control);
            // The list is captured by copy, as the local one ends with the script.
            control.on(EventType::click, [&panel, links, button](runtime::Event&) {
                const std::string& page = links.at(button);
                // The first button's page gets the type, campaign and source; the other five open
                // as they are listed.
                openPage(panel, button == 1 ? typeLink(page, "game", panel) : page);
            });
        }
    });
}

} // namespace

// Gives an empty text for a clip that is in no movie.
std::string movieHost(const runtime::DisplayObject& anyClip) {
    const runtime::Movie* movie = anyClip.movie();
    return movie != nullptr ? runtime::hostOf(movie->url()) : std::string();
}

std::string typeLink(const std::string& page, std::string_view place, const runtime::DisplayObject& anyClip) {
    // Place "ts|more", game G and host H give the page followed by
    // "?type=ts|more&campaign=G&source=H".
    return page + "?type=" + std::string(place) + "&campaign=" + timeline(anyClip).gameName() +
           "&source=" + movieHost(anyClip);
}

std::string thumbnailLink(const std::string& root, const std::string& game, std::string_view place,
                          const runtime::DisplayObject& anyClip) {
    // The root must end in a slash, since the script's name is joined directly to it.
    return root + "file.php?f=" + game + "&type=" + std::string(place) + "&campaign=" + timeline(anyClip).gameName() +
           "&source=" + movieHost(anyClip);
}

void openPage(const runtime::DisplayObject& anyClip, const std::string& address) {
    // Unlike movieHost, this needs a clip that is in a movie.
    anyClip.movie()->services().browser->open(address);
}

void registerPortalClasses(runtime::ClassRegistry& classes, const Portal& portal) {
    auto& scope = classes.movie("MallGameTimeline");
    for (LinkClip& link : linkClips()) {
        // The table is a temporary that ends with the loop, so the setup function keeps its own
        // copy of the entry.
        scope.add(link.className, [portal, link](runtime::Clip& clip) {
            clip.script(1, [&clip, portal, link] {
                // When a child takes the press, the address is still worked out from the clip
                // itself.
                auto& pressed = link.pressed ? clip.child(link.pressed) : clip;
                makeButton(pressed);
                pressed.on(EventType::click,
                           [&clip, portal, page = link.page](runtime::Event&) { openPage(clip, page(portal, clip)); });
                if (link.chimes)
                    pressed.on(EventType::rollOver, [&clip](runtime::Event&) { clip.movie()->play("Bell"); });
            });
        });
    }
    scope.add("animatiebutoane_11", [portal](runtime::Clip& panel) { buttonPanel(panel, portal); });
    scope.add("Preloader_Vex_6", [portal] { return std::make_shared<Preloader_Vex_6>(portal); });
    scope.add("AdsScreen", [portal] { return std::make_shared<AdsScreen>(portal); });
    scope.add<LoadingBar>("loadingcopy6_83");
}

} // namespace mall_dress_up
