/*
 * Builds the clip library and sound list that the salon tests run on, in place of drawn artwork.
 * `salonClips` gathers the placements of the shell screens, the care level, the later levels and
 * the cursor, then writes them into the main timeline. Parts of one screen draw their cells from
 * one running grid, even when they sit inside different containers, so a press or rub at one
 * part's middle does not reach another. Part names, frame counts, labels and class names have to
 * agree with what the game and the tests look up.
 */
#include "salon_library.h"

#include "braiding_library.h"

#include "one_child_salon/classes.h"
#include "square_clips.h"

namespace one_child_salon::testing {
namespace {

constexpr double cell = 62;
// Squares reaching 20 to each side of their middles, 62 apart, leave a gap of 22 between
// neighbours.
constexpr double half = 20;

/// The cells of one screen, below the sound toggles.
Grid cells() {
    return {.origin = {30, 160}, .cell = cell};
}

// The start page and the last page each begin at the first cell. They can share cells because
// their parts are on different frames, 3 and 9.
std::vector<Placement> shellScreens(SalonBuilder& build) {
    Grid start = cells();
    Grid last = cells();
    std::vector<Placement> parts{
        build.part("title", start, 1, {3, 3}),
        build.part("modelMc", start, 1, {3, 3}),
        build.part("playBut", start, 1, {3, 3}),
        // The level buttons rest at x 225 and 598.
        clip("level1Mc", build.square(3), {4, 4}, {0, 300}),
        clip("level2Mc", build.square(3), {4, 4}, {0, 300}),
        build.part("replayBut", last, 1, {9, 9}),
        build.part("printBut", last, 1, {9, 9}),
        build.part("saveBut", last, 1, {9, 9}),
        build.part("mas", last, 1, {9, 9}),
    };
    std::vector<Placement> hair{build.part("hair1", last, 6, always, {}, {build.part("hair2", last, 20)})};
    // Continues on the last page's grid, so the six options get cells of their own after the
    // buttons and the hair.
    for (int slot = 1; slot <= 6; ++slot)
        hair.push_back(build.part("opt" + std::to_string(slot), last, 7));
    parts.push_back(clip("hairMc", build.define({.placements = std::move(hair)}), {9, 9}));
    return parts;
}

/// The tool in hand: a small working end, the hair rub tool's look, the cream's and the scissors' clips.
Placement cursor(SalonBuilder& build) {
    std::vector<Placement> children{area("hit", {-5, -5, 10, 10}), clip("kk", build.define({.frameCount = 2})),
                                    // The cream on the applicator is there only while the applicator is.
                                    clip("ss", build.define({.frameCount = 200}), {12, 12}),
                                    clip("ss1", build.define({.frameCount = 14}))};
    // The frame is the tool in hand, so the count must cover the highest one used: the care level
    // goes up to 21, and the finishing level starts at 100 for its first tool.
    const std::size_t tool =
        build.define({.className = "Symbol54_519", .frameCount = 105, .placements = std::move(children)});
    // One clip spans frames 5 to 9, so whatever one level does to it, such as hiding it, can still
    // hold when another level is entered. It starts out far to the right of the cells.
    return clip("dragMc", tool, {5, 9}, {1200, 0});
}

/// The girl, with every part of her that the care level changes.
Placement girl(SalonBuilder& build, Grid& grid) {
    std::vector<Placement> sprays;
    const char* spots[] = {"Group6_239", "Group6copy_240", "Group6copy2_241"};
    // Frame 1 has no spray; frames 2, 3 and 4 each hold a player with its own class, taken from
    // `spots` at index 0, 1 and 2.
    for (int spot = 2; spot <= 4; ++spot)
        sprays.push_back(build.player("spray", 30, spots[spot - 2], {spot, spot}));
    std::vector<Placement> dryer{clip("dryM", build.define({.frameCount = 800})),
                                 clip("drr", build.define({.className = "rtertr_216", .frameCount = 200}))};
    // These parts are children of `HairMc` but take their cells from the caller's grid, and that
    // holds on screen as long as the containers add no offset. The frame counts are the limits a
    // rub runs to, such as 200 for `HairM1` and 800 for `water`.
    std::vector<Placement> hair{
        build.part("HairM1", grid, 200, always, "tertre_218"),
        build.part("hrr1", grid, 14, always, "yy6_195"),
        build.part("hrr2", grid, 14, always, "tyt_199"),
        build.part("oilMc", grid, 300, always, "ertert_203", {}, {{"a1", 250}}),
        build.part("cream", grid, 200, always, "erwerw_223"),
        build.part("water", grid, 800, always, "tryrty_225"),
        build.part("bubbleMc", grid, 400, always, "erty_229"),
        build.part("shampoo", grid, 84, always, "sampooanimcopy_227"),
        build.part("dryerMc", grid, 3, always, {}, std::move(dryer)),
    };
    std::vector<Placement> combed{clip("oil", build.define({.frameCount = 30})),
                                  clip("cover", build.define({.className = "fgfg_236", .frameCount = 10}))};
    // A braced list is evaluated from left to right, so the cells are handed out in the order
    // written, after those the hair parts took above.
    std::vector<Placement> model{build.part("towel", grid, 2), build.part("sprayMc", grid, 4, always, {}, sprays),
                                 clip("HairMc", build.define({.placements = std::move(hair)})),
                                 build.part("combhair", grid, 3, always, {}, std::move(combed))};
    return clip("ModelE", build.define({.placements = std::move(model)}), {5, 5});
}

std::vector<Placement> careLevel(SalonBuilder& build) {
    const FrameSpan on{5, 5};
    // Passed by reference to `girl` first and then used for the tools, panel and markers, so each
    // takes up where the one before stopped. A new part put in the middle shifts the cells of all
    // that follow on this grid.
    Grid grid = cells();
    std::vector<Placement> parts{girl(build, grid)};
    for (int tool = 1; tool <= 10; ++tool) {
        std::vector<Placement> dip;
        // Only the sixth tool has an animation inside it, present on its frame 4 alone.
        if (tool == 6)
            dip.push_back(build.player("dip", 26, "Group51copy2_468", {4, 4}));
        parts.push_back(build.part("toolM" + std::to_string(tool), grid, 5, on, {}, std::move(dip)));
    }
    std::vector<Placement> panel{
        build.part("bowlMc", grid, 236, always, "Group51_495", {},
                   {{"a1", 2}, {"a2", 66}, {"a3", 149}, {"a4", 165}, {"a5", 166}, {"a6", 226}})};
    for (int each = 1; each <= 4; ++each)
        panel.push_back(build.part("Ic" + std::to_string(each), grid, 4));
    parts.push_back(clip("panelMc", build.define({.placements = std::move(panel)}), on));

    // The marker's zones: the towel's on frame 2, the others from frame 4 on.
    std::vector<Placement> markers{build.zone("hitMc1", grid, {2, 2})};
    // Zone 2 is on frame 4 and zone 11 on frame 13, the clip's last. Frames 1 and 3 hold no zone,
    // so nothing can be pressed or dropped on there.
    for (int each = 2; each <= 11; ++each)
        markers.push_back(build.zone("hitMc" + std::to_string(each), grid, {each + 2, each + 2}));
    parts.push_back(clip("arrMc", build.define({.frameCount = 13, .placements = std::move(markers)}), on));
    std::vector<Placement> bars;
    // Bar 1 is on frame 2 and bar 8 on frame 9, which leaves frame 1 empty. Only the eighth bar is
    // given a class name; each has 800 frames.
    for (int each = 1; each <= 8; ++each)
        bars.push_back(clip("ldM" + std::to_string(each),
                            build.define({.className = each == 8 ? "hbjfccopy_432" : "", .frameCount = 800}),
                            {each + 1, each + 1}));
    parts.push_back(clip("loadMc", build.define({.frameCount = 9, .placements = std::move(bars)}), on));
    std::vector<Placement> clocks;
    const char* clockClasses[] = {"Symbol28copy7_459", "Symbol28copy_462", "Symbol28copy2_464"};
    for (int each = 2; each <= 4; ++each)
        clocks.push_back(build.player("clock", 100, clockClasses[each - 2], {each, each}));
    parts.push_back(build.part("clockMc", grid, 4, on, {}, std::move(clocks)));
    parts.push_back(build.part("circleMc", grid, 4, on));
    // Both ends of the cutting guide are missing on frame 1. Tests rely on that: `findPart`
    // returns null for "arrowhit1" while no stroke is wanted.
    parts.push_back(clip(
        "dragarr2",
        build.define({.frameCount = 5,
                      .placements = {build.zone("arrowhit1", grid, {2, 5}), build.zone("arrowhit4", grid, {2, 5})}}),
        on));
    parts.push_back(build.part("hintMc", grid, 8, on));
    parts.push_back(build.part("dreamMc", grid, 9, on, {}, {}, {{"end", 9}}));
    parts.push_back(build.part("blackscreen", grid, 2, on));
    // The single-slot panel comes in to x 730, below the cells.
    parts.push_back(clip("iconMc", build.square(5), on, {0, 480}));
    // The banner comes in to x 674.
    parts.push_back(clip("finalMc1", build.define({.placements = {build.part("nextBut", grid, 1)}}), on));
    parts.push_back(build.part("menuBtn", grid, 1, on));
    return parts;
}

} // namespace

std::vector<ClipDefinition> salonClips() {
    SalonBuilder build(half);
    std::vector<Placement> main = shellScreens(build);
    append(main, careLevel(build));
    // The later levels add their definitions to the same list, so their placements refer to clips
    // by numbers valid in this library.
    append(main, laterLevelParts(build.clips));
    main.push_back(cursor(build));
    append(main, build.shellParts({3, 10}, {{{700, 0}, {760, 0}}}, {"Symbol99copy_152", "Symbol99copy2_160"}));
    // The main timeline goes into the first slot once all its placements are known. Overwriting
    // that slot, rather than inserting a clip before the others, keeps the numbers already handed
    // out by `define` right. The labels name the frames used as spans above: {5, 5} is "level1"
    // and {9, 9} is "finalPage".
    build.clips.front() = {.className = "OneChildSalonTimeline",
                           .frameCount = 10,
                           .labels = {{"startPage", 3},
                                      {"selectionpage", 4},
                                      {"level1", 5},
                                      {"level2", 6},
                                      {"level3", 7},
                                      {"level4", 8},
                                      {"finalPage", 9},
                                      {"empty", 10}},
                           .placements = std::move(main)};
    return build.clips;
}

// Tests ask for these names through `playing` and `heard`, so a name changed here has to change
// there too.
std::vector<std::string> salonSounds() {
    return {"bg1",  "bg2",    "btns", "btn", "magicsud", "iconsud1", "bubble", "correct", "dsound",
            "gift", "spray1", "cut",  "mix", "mixer",    "finalsnd", "timer1", "dryer",   "shower1"};
}

// The library is built anew for every fixture, so changes a test makes to its clips do not reach
// the next test.
Salon::Salon() : SalonOf(salonClips(), classesOf(registerClasses), salonSounds()) {}

} // namespace one_child_salon::testing
