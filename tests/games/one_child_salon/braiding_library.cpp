/*
 * Builds the braiding, accessories and finishing screens out of plain squares and carries out the
 * moves that tests make on them. Clip definitions go into the caller's list, while the placements
 * that use them are returned, each limited to its screen's frames: 6 for braiding, 7 for
 * accessories, 8 and 9 for finishing. Tests press by place, so the positions matter as much as the
 * names. The helpers at the end work on the running game, and chooseStyle has to come before the
 * first stroke.
 */
#include "braiding_library.h"

#include "square_clips.h"

namespace one_child_salon::testing {
namespace {

// The step between neighbours, used by the grid and by the rows laid out by hand, where columns 0,
// 1 and 2 lie at 0, 62 and 124.
constexpr double cell = 62;
constexpr double half = 20;
/// The cells of one screen, below the sound toggles.
Grid cells() {
    // Each screen gets a fresh grid and so starts at the same first cell, which works because the
    // screens stand on different frames.
    return {.origin = {30, 120}, .cell = cell};
}

struct Builder : SquareClips {
    // The qualified name takes the constant above even if the base has a member called half.
    explicit Builder(std::vector<ClipDefinition>& clips) : SquareClips{clips, testing::half} {}

    /// A named square part at a place of its own.
    Placement part(std::string name, Point at, int frames = 1, FrameSpan on = always,
                   std::vector<Placement> children = {}, std::vector<Label> labels = {}) {
        return clip(std::move(name), square(frames, {}, std::move(children), std::move(labels)), on, at);
    }
    // The grid is taken by reference, so each call uses up a cell and the order of the calls
    // decides where parts lie.
    Placement part(std::string name, Grid& grid, int frames = 1, FrameSpan on = always,
                   std::vector<Placement> children = {}, std::vector<Label> labels = {}) {
        return part(std::move(name), grid.take(), frames, on, std::move(children), std::move(labels));
    }
    /// A clip of no look of its own.
    Placement holder(std::string name, std::vector<Placement> children, FrameSpan on = always, Point at = {},
                     int frames = 1, std::vector<Label> labels = {}) {
        // The definition has children but no square, so a holder offers nothing of its own to
        // press.
        return clip(std::move(name),
                    define({.frameCount = frames, .labels = std::move(labels), .placements = std::move(children)}), on,
                    at);
    }
};

/// The bubble: six pictures, the braiding instruction with its button on frame 7, and nothing at "end".
Placement bubble(Builder& build, FrameSpan on, Point at) {
    return build.holder("dreamMc", {build.part("next001", Point{0, 0}, 1, {7, 7})}, on, at, 8, {{"end", 8}});
}

/// The hair model of the braiding and accessories levels: the style with its braid, the six slots and the drop
/// area of the accessories.
Placement hairModel(Builder& build, int frame) {
    const Point at{0, 0};
    // Three clips are nested: hair1 has a frame for each of the six styles, hair2 inside it
    // carries the progress of the braid, and mc lies inside that.
    std::vector<Placement> hair{
        build.part("hair1", at, 6, always, {build.holder("hair2", {build.part("mc", at, 10)}, always, {}, 24)})};
    // The slots run from x -110 to 90 in steps of 40. Frames 1 to 6 are for items, and frame 7,
    // labelled as the end, is the bare look.
    for (int slot = 1; slot <= 6; ++slot)
        hair.push_back(
            build.part("opt" + std::to_string(slot), Point{-150 + slot * 40.0, 60}, 7, always, {}, {{"end", 7}}));
    // The area is centred on the model's origin, so a pointer moved to its middle is over the
    // hair.
    hair.push_back(area("hitMc", {-60, -60, 120, 120}));
    return build.holder("hairMc", std::move(hair), {frame, frame}, {1200, 200});
}

std::vector<Placement> braidingScreen(Builder& build) {
    const FrameSpan on{6, 6};
    // The bubble takes the first cell and the menu button the second, as braces evaluate from left
    // to right. The menu button stays on through frame 7, where the close button has the first
    // cell, so swapping the two would put one on top of the other.
    Grid grid = cells();
    std::vector<Placement> pictures;
    // Integer division puts three styles on a page: style 3 gives 5 / 3 = 1 and style 4 gives 6 /
    // 3 = 2. Style 4 is back in the column of style 1.
    for (int style = 1; style <= 6; ++style)
        pictures.push_back(build.part("hair" + std::to_string(style), Point{-100 + ((style - 1) % 3) * cell, 0}, 6,
                                      {(style + 2) / 3, (style + 2) / 3}, {build.part("tick", Point{0, 30})}));
    // The arrows and the confirm button are on both pages, so a test can turn the page or confirm
    // from either.
    for (const auto& [name, at] :
         {std::pair{"a3_2", Point{-100, 70}}, std::pair{"a3_1", Point{100, 70}}, std::pair{"okBtn", Point{0, 70}}})
        pictures.push_back(build.part(name, at, 1, always));
    // The second zone lies off the line between the other two.
    std::vector<Placement> zones{build.zone("hit1", {100, 150}, {2, 112}), build.zone("hit2", {250, 350}, {2, 112}),
                                 build.zone("hit3", {400, 150}, {2, 112})};
    // The arrow clip sits at the origin, so its zones are placed in screen coordinates. They begin
    // on its frame 2, and on frame 1 there is nothing to stroke.
    return {
        hairModel(build, 6),
        build.holder("selectMc", std::move(pictures), on, {300, 300}, 2),
        build.holder("arrowMc", std::move(zones), on, {}, 112),
        bubble(build, on, grid.take()),
        build.holder("wellpan", {build.part("nxt002", Point{0, 380}), build.part("tryBtn", Point{80, 380})}, on,
                     {1000, 0}),
        build.part("menuBtn", grid, 1, {6, 7}),
    };
}

std::vector<Placement> accessoriesScreen(Builder& build) {
    const FrameSpan on{7, 7};
    Grid grid = cells();
    std::vector<Placement> bar;
    for (int category = 1; category <= 6; ++category) {
        // The same split as for the styles: categories 1 to 3 on the first page, 4 to 6 on the
        // second.
        const int page = (category + 2) / 3;
        bar.push_back(build.part("btn" + std::to_string(category), Point{-150 + ((category - 1) % 3) * cell, 0}, 6,
                                 {page, page}));
    }
    bar.push_back(build.part("a1_2", Point{-150, 70}));
    bar.push_back(build.part("a1_1", Point{0, 70}));
    // The first three items stand on the first pages and the pages of six, the last three on the second pages and
    // the pages of six.
    std::vector<Placement> items;
    for (int item = 1; item <= 6; ++item) {
        Placement placed = build.part("aa" + std::to_string(item), Point{60 + (item - 1) * cell, 0}, 6);
        // A part is built with a single span, so the list replaces it afterwards. Frames 5, 8 and
        // 9 are in both lists and show all six items, while frames 1, 3 and 6 show the first three
        // and frames 2, 4 and 7 the last three.
        placed.spans = item <= 3 ? std::vector<FrameSpan>{{1, 1}, {3, 3}, {5, 6}, {8, 9}}
                                 : std::vector<FrameSpan>{{2, 2}, {4, 5}, {7, 9}};
        items.push_back(std::move(placed));
    }
    // The arrows are placed on all nine frames. Hiding them for a category of one page is left to
    // the game's code.
    items.push_back(build.part("a2_2", Point{120, 70}));
    items.push_back(build.part("a2_1", Point{180, 70}));
    items.push_back(build.part("clearBut1", Point{240, 70}));
    // The panel starts left of the screen at x -100. Its labels mark the first page of each
    // category, so a2 at 3 leaves frames 1 and 2 to the first category.
    return {
        hairModel(build, 7),
        build.holder("iconsMc", std::move(bar), on, {900, 200}, 2),
        build.holder("itemsMc", std::move(items), on, {-100, 380}, 9,
                     {{"a1", 1}, {"a2", 3}, {"a3", 5}, {"a4", 6}, {"a5", 8}, {"a6", 9}}),
        build.part("closeBut", grid, 1, on),
        build.part("showBtn", Point{500, 900}, 1, on),
    };
}

/// The portrait: its layers in a row above the hair, close enough to its middle to stay on the screen as it zooms.
Placement portrait(Builder& build) {
    // The hair needs a frame for each of the six styles. Of the layers above it the first four
    // have 210 frames, as many as the bar of this screen, and the last two have one.
    std::vector<Placement> layers{build.part("hairMc", Point{0, -60}, 6)};
    for (int layer = 1; layer <= 6; ++layer)
        layers.push_back(
            build.part("mm" + std::to_string(layer), Point{-150 + (layer - 1) * cell, -250}, layer <= 4 ? 210 : 1));
    layers.push_back(build.zone("hitmc", {100, -150}));
    return build.holder("mainMc1", {build.holder("modMc", std::move(layers), always, {385, 462})}, {8, 9});
}

std::vector<Placement> finishingScreen(Builder& build) {
    const FrameSpan on{8, 8};
    // The menu button takes the first cell and the bubble the second, so the two stay apart on
    // frame 8.
    Grid grid = cells();
    // The menu button stays on into the final page.
    std::vector<Placement> parts{portrait(build), build.part("menuBtn1", grid, 1, {8, 9}),
                                 clip("barMc2", build.square(210), on, {-100, 300}), bubble(build, on, grid.take()),
                                 build.holder("wellpan", {build.part("nxt002", Point{0, 380})}, on, {900, 0})};
    // All six tools share one place left of the screen, so a press can tell them apart only once
    // they have been moved.
    for (int tool = 1; tool <= 6; ++tool)
        parts.push_back(build.part("tool" + std::to_string(tool), Point{-100, 40}, 4, on));
    return parts;
}

} // namespace

std::vector<Placement> laterLevelParts(std::vector<ClipDefinition>& clips) {
    Builder build(clips);
    std::vector<Placement> parts;
    // The list's elements are constant, so the placements are copied out of it. Their order is
    // that of the screens on the timeline.
    for (const auto& more : {braidingScreen(build), accessoriesScreen(build), finishingScreen(build)})
        parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

// The wait has to cover the screen's entrance, or the next tap may aim at a part that is still
// moving.
void LaterLevels::enter(std::string_view screen, int waitMs) {
    stand.shell().go(screen);
    stand.wait(waitMs);
}

void LaterLevels::tap(std::string_view path) {
    // Pressing and releasing take no place of their own, so the pointer has to be moved first.
    moveTo(path);
    press();
    release();
}

std::vector<std::string> LaterLevels::heard() {
    std::vector<std::string> names;
    std::size_t index = 0;
    for (const auto& [id, voice] : stand.recorder->voices)
        if (index++ >= voicesSeen_)
            names.push_back(voice.sound->name());
    voicesSeen_ = stand.recorder->voices.size();
    return names;
}

void LaterLevels::chooseStyle(int style) {
    // Expects the first page of styles to be showing, since the arrow is pressed only for styles 4
    // to 6.
    if (style > 3) {
        tap("a3_1");
        stand.wait(900);
    }
    tap("selectMc.hair" + std::to_string(style));
    tap("okBtn");
    // A failed assertion here returns from this helper alone, and the calling test goes on with
    // its next line.
    ASSERT_TRUE(waitFor([&] { return seen("next001"); }));
    stand.wait(800);
    tap("next001");
    // The cursor changes once braiding can start, so a stroke may follow as soon as this returns.
    ASSERT_TRUE(waitFor([&] { return cursor() == 62; }));
}

void LaterLevels::strokeOnce() {
    // The button goes down before the first zone is reached, so all three are entered with it
    // held, in the order 1, 2, 3.
    press();
    for (int zone = 1; zone <= 3; ++zone)
        moveTo("arrowMc.hit" + std::to_string(zone));
    release();
}

} // namespace one_child_salon::testing
