#include "mall_library.h"

#include "baked_movie.h"

#include "mall_dress_up/classes.h"
#include "mall_dress_up/preloader.h"

namespace mall_dress_up::testing {
namespace {

// Half the side of a square part. Squares are centred on their own origin, so a part's position is
// also the middle of its box.
constexpr double half = 12;

struct Builder {
    // Starts with one empty definition, which keeps index 0 for the main timeline; that can only
    // be written once the clips it places have their indices.
    std::vector<ClipDefinition> clips{{}};

    // Adds a definition and returns its index, the number by which placements refer to it. A clip
    // of several frames that names no stops is given one on frame 1, so it rests there until told
    // otherwise; a clip that must run on has to name its own.
    std::size_t define(ClipDefinition definition) {
        if (definition.frameCount > 1 && definition.stops.empty())
            definition.stops.push_back(1);
        clips.push_back(std::move(definition));
        return clips.size() - 1;
    }
    std::size_t square(int frames = 1, std::string className = {}, std::vector<Placement> more = {}) {
        // The art goes in front of the other placements, so it is the first child and named parts
        // come after it.
        more.insert(more.begin(), picture("", {-half, -half, 2 * half, 2 * half}));
        return define({.className = std::move(className), .frameCount = frames, .placements = std::move(more)});
    }
    Placement part(std::string name, Point at, int frames = 1) {
        // The span of 10000 frames is longer than any clip here, so a part is present on every
        // frame of its parent.
        return clip(std::move(name), square(frames), {1, 10000}, at);
    }

    /// Both girls' bodies and every holder; the holders take no room, so only the body takes presses.
    std::size_t girl(bool withBags) {
        std::vector<Placement> parts{picture("char_1", {-30, -30, 60, 60}), picture("char_2", {-30, -30, 60, 60})};
        // One definition without art serves all the holders; each placement still makes its own
        // clip, with its own frame.
        const std::size_t holder = define({.frameCount = holderFrames});
        for (const char* name : {"hair1_holder", "hair1Under_holder", "hair2_holder", "hair2Under_holder", "hat_holder",
                                 "umbrela1_holder", "umbrela2_holder", "shoe_holder", "top_holder", "bottom_holder",
                                 "bottomUnder_holder", "dress_holder", "dressUnder_holder", "neck_holder"})
            parts.push_back(clip(name, holder));
        if (withBags)
            for (int bag = 1; bag <= 6; ++bag)
                parts.push_back(clip("bag_" + std::to_string(bag), define({}), {1, 10000}, {0, 0}));
        return define({.placements = std::move(parts)});
    }

    // Makes a mall screen: the girl with her bags, a strip of items, and the buttons and texts
    // around them. The page step is how far the strip slides for one page, with its sign.
    std::size_t mall(std::string className, std::vector<std::string> items, double pageStep) {
        std::vector<Placement> strip;
        for (std::size_t each = 0; each < items.size(); ++each) {
            // Four items a page; the later pages lie where the strip's slide brings them.
            const auto page = static_cast<double>(each / 4); // NOLINT(bugprone-integer-division): whole pages
            // The first four items stand at x 400, 460, 520 and 580. With a step of 1000 the fifth
            // stands at 400 - 1000 = -600, and with -1000 at 1400, both off the stage until the
            // strip has slid.
            strip.push_back(part(items[each], {400 + static_cast<double>(each % 4) * 60 - page * pageStep, 100}));
        }
        std::vector<Placement> parts{clip("char_mc", girl(true), {1, 10000}, {100, 300}),
                                     clip("move_mc", define({.placements = std::move(strip)})),
                                     part("buy_button", {400, 300}),
                                     {.name = "money_text",
                                      .content = Text{.font = std::make_shared<Font>(), .text = "0"},
                                      .spans = {{1, 10000}}},
                                     part("next", {700, 500}),
                                     part("back", {50, 500}),
                                     part("no_money", {400, 400}),
                                     area("inv_mc", {0, 0, 800, 600})};
        return define({.className = std::move(className), .placements = std::move(parts)});
    }
};

} // namespace

// Works from the inside out: every screen is defined before the timeline that places it, because a
// placement needs the index of its clip. The result is a plain list of definitions, with the main
// one in front.
std::vector<ClipDefinition> mallLibrary(bool musicButton) {
    Builder build;
    const std::size_t title =
        build.define({.className = "Titlescreen", .placements = {build.part("play_button", {400, 300})}});
    // Neither girl carries bags here; the six bags are parts of the screen itself, in a row from x
    // 140 to 340.
    std::vector<Placement> choice{clip("b_1", build.girl(false), {1, 10000}, {200, 300}),
                                  clip("b_2", build.girl(false), {1, 10000}, {500, 300})};
    for (int bag = 1; bag <= 6; ++bag)
        choice.push_back(build.part("bag_" + std::to_string(bag), {100.0 + bag * 40, 500}));
    const std::size_t select = build.define({.className = "SelectChar", .placements = std::move(choice)});
    const std::size_t shops = build.define(
        {.className = "MagSelect",
         .placements = {clip("char_mc", build.girl(true), {1, 10000}, {100, 300}), build.part("mag_1", {300, 300}),
                        build.part("mag_2", {500, 300}), build.part("done", {700, 500})}});
    // Both malls are later placed under the name "mall", one on frame 8 and one on frame 9, so the
    // same paths serve for either. Their strips slide in opposite directions, hence the opposite
    // signs.
    const std::size_t accessories =
        build.mall("MallDressup", {"hair_3", "umbrela_2", "shoe_4", "hat_5", "neck_2", "hat_6"}, 1000);
    const std::size_t clothes =
        build.mall("MallDressup2", {"dress_3", "top_4", "bottom_5", "top_14", "dress_9"}, -1000);
    // Two bursts of a purchase, one throwing a star and one a heart, each for longer than either takes to shrink.
    const auto burst = [&build](const char* thrown) {
        // The thrown shape is there from frame 2 to 60, so the burst shows nothing on its first
        // frame, where it rests, or on its last.
        return build.define({.frameCount = 61, .placements = {clip("", build.square(1, thrown), {2, 60})}});
    };
    // The loading screen and the house advert, before the title.
    const std::size_t bar = build.square(LoadingBar::ended, "loadingcopy6_83");
    const std::size_t preloader =
        build.define({.className = "Preloader_Vex_6",
                      .placements = {clip("loadingBar", bar, {1, 10000}, {400, 500}), build.part("spin", {400, 200}),
                                     build.part("playButton", {300, 100}), build.part("moreButton", {500, 300}),
                                     area("clickZone", {600, 500, 100, 60}), build.part("logo", {100, 300})}});
    const std::size_t advert = build.define({.className = "AdsScreen", .placements = {build.part("adsPlace", {0, 0})}});
    // Links on the title, and the panel of more games, which comes to rest on its frame 107.
    std::vector<Placement> links{clip("title", title, {4, 4})};
    // The links stand in a row 60 apart, at x 40, 100, 160 and 220; the loop leaves x at 280 for
    // the fifth. Each link bears its class name as its own name too.
    double x = 40;
    for (const char* link : {"Layer7copy3_126", "MoClip49copy5_148", "Layer19_674", "Symbol64_71"}) {
        links.push_back(clip(link, build.square(1, link), {4, 4}, {x, 40}));
        x += 60;
    }
    links.push_back(clip("Symbol67copy2_2",
                         build.define({.className = "Symbol67copy2_2", .placements = {build.part("logo", {0, 0})}}),
                         {4, 4}, {x, 40}));
    std::vector<Placement> buttons;
    for (int button = 1; button <= 6; ++button)
        buttons.push_back(build.part("button" + std::to_string(button), {40.0 + button * 60, 0}));
    // Names its stop on frame 120, which keeps define from adding one on frame 1, so the panel can
    // play from the start.
    links.push_back(clip(
        "panel",
        build.define(
            {.className = "animatiebutoane_11", .frameCount = 120, .stops = {120}, .placements = std::move(buttons)}),
        {4, 4}, {0, 560}));
    ClipDefinition& main = build.clips.front();
    main = {.className = "MallGameTimeline",
            .frameCount = 12,
            .labels = {{"TS", 4}, {"LS", 6}, {"shop", 7}, {"END", 11}},
            .placements = {
                clip("preloader", preloader, {1, 1}), clip("ads", advert, {2, 2}), clip("select", select, {6, 6}),
                clip("shops", shops, {7, 7}), clip("mall", accessories, {8, 8}), clip("mall", clothes, {9, 9}),
                clip("star_anim", build.define({.placements = {clip("", burst("StarMc")), clip("", burst("StarMc2"))}}),
                     {8, 9}),
                clip("char_mc", build.girl(false), {11, 11}, {200, 300}),
                clip("char2_mc", build.girl(false), {11, 11}, {500, 300}), build.part("next", {700, 500})}};
    // A part is placed on all frames by default, but this "next" belongs to the end screen alone,
    // so its span is cut down to frame 11.
    main.placements.back().spans = {{11, 11}};
    main.placements.insert(main.placements.end(), std::make_move_iterator(links.begin()),
                           std::make_move_iterator(links.end()));
    if (musicButton) {
        // Only made when asked for, on frames 4 to 11, from the title to the end screen. The pause
        // and play signs are children of the button.
        const std::size_t button =
            build.square(1, "playPauseButton_139", {build.part("pauseit", {0, 0}), build.part("playit", {0, 0})});
        build.clips.front().placements.push_back(clip("soundButton", button, {4, 11}, {760, 0}));
    }
    return std::move(build.clips);
}

namespace {

ClassRegistry mallClasses(const mall_dress_up::Portal& portal = testPortal()) {
    ClassRegistry classes;
    registerClasses(classes, portal);
    return classes;
}

} // namespace

// Names under .test are reserved and lead to no real host, so a request that did slip out to a
// network would reach nobody.
Portal testPortal() {
    return {.tekumo = "https://tekumo.test/",
            .dravik = "https://dravik.test/",
            .saffrel = "https://saffrel.test/",
            .nimbrel = "https://nimbrel.test/",
            .thumbnails = {"11", "12", "13", "14"},
            .advertGame = "game-id",
            .advertPublisher = "publisher-id"};
}

// MALL_MOVIE is the path of the baked file, set from outside this code. The result is null when
// there is no readable movie there, so check it before use.
LibraryPtr builtMallMovie() {
    return games::testing::bakedMovie(MALL_MOVIE);
}

// Puts one network object behind five services, so whatever the game asks of any of them ends up
// in the same place. Services not set here are left for the caller to fill.
Services servicesOn(const std::shared_ptr<Network>& network) {
    Services services;
    services.browser = network;
    services.http = network;
    services.webPictures = network;
    services.webGameAds = network;
    services.contextMenu = network;
    return services;
}

// Starts from the recording services and replaces HTTP and web pictures only where others were
// given, so a test can use a real network for just those two. All services must be set before the
// player is made from them.
MallStand::MallStand(std::vector<ClipDefinition> clips, ClassRegistry classes, std::shared_ptr<Http> http,
                     std::shared_ptr<WebPictures> pictures) {
    Services services = servicesOn(network);
    services.application = recorder;
    services.audio = recorder;
    services.imaging = recorder;
    if (http)
        services.http = std::move(http);
    if (pictures)
        services.webPictures = std::move(pictures);
    player_ = std::make_unique<Player>(services, std::move(classes), 3, Size{800, 600});
    auto library = std::make_shared<Library>();
    // The name is read before the list is moved away on the next line; the other way round,
    // front() would be called on an emptied list.
    library->mainClass = clips.front().className;
    library->clips = std::move(clips);
    // The game looks sounds up by name, so the names must exist, but their decoder returns no
    // samples and nothing is heard.
    for (std::string name : {"BuySound", "Music", "Bing", "Bell"})
        library->sounds.push_back(
            std::make_shared<Sound>(std::move(name), sampleRate, Bytes{}, [](const Bytes&) { return Samples{}; }));
    // Last, because the library must be complete before the movie starts.
    player_->start(library);
}

MallGame::MallGame(bool musicButton, std::shared_ptr<Http> http, std::shared_ptr<WebPictures> pictures)
    : stand(mallLibrary(musicButton), mallClasses(), std::move(http), std::move(pictures)) {}

// For tests that bring their own portal: the classes are registered with its addresses, and the
// movie has no music button.
MallGame::MallGame(const mall_dress_up::Portal& portal, std::shared_ptr<Http> http,
                   std::shared_ptr<WebPictures> pictures)
    : stand(mallLibrary(), mallClasses(portal), std::move(http), std::move(pictures)) {}

// Follows a path of names joined by dots, starting at the main object: "select.b_1" steps to
// "select" and then to its child "b_1". A step such as "#2" takes the child at index 2, for
// children without a name. An empty path gives the main object itself.
DisplayObject& MallGame::at(std::string_view path) {
    DisplayObject* object = &game();
    while (!path.empty()) {
        const auto dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        object =
            name.starts_with('#') ? object->childAt(std::stoul(std::string(name.substr(1)))) : &object->child(name);
        // After the last name there is no dot left, and the path is made empty, which ends the
        // loop.
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return *object;
}

// Presses the middle of the object's bounds as a player's finger would, so the press goes to
// whatever lies there, which may be something on top of the object.
void MallGame::tap(std::string_view path) {
    const Rect box = at(path).bounds();
    stand.tap({box.x + box.width / 2, box.y + box.height / 2});
}

// Taps through the title first if the game is still there; otherwise the choice of girls must
// already be showing. c is 1 or 2, as the screen has only "b_1" and "b_2".
void MallGame::shopWith(int c) {
    if (game().frame() == frames::title)
        tap("title.play_button");
    tap("select.b_" + std::to_string(c));
}

// Needs the shops screen to be showing, with n as 1 or 2: the first has accessories, the second
// clothes.
void MallGame::enterMall(int n) {
    tap("shops.mag_" + std::to_string(n));
}

// Chooses the item and then presses the buy button. The item must be on the page now showing: one
// on a later page lies off the stage, so turn the page first.
void MallGame::buy(const std::string& item) {
    tap("mall.move_mc." + item);
    tap("mall.buy_button");
}

} // namespace mall_dress_up::testing
