/*
 * Builds by hand the clip library that the salon's tests play, and passes it with the registered
 * classes and the sound names to the stand. One function per screen defines its clips in a shared
 * builder and returns their placements; salonClips joins these into the main timeline. Each screen
 * deals its parts out from a grid of its own, so positions follow from the order of the calls. The
 * frame numbers given to the parts must agree with the timeline's labels and with the frames that
 * the tests read.
 */
#include "salon_library.h"

#include "boy_library.h"
#include "square_clips.h"

#include "two_child_salon/classes.h"

namespace two_child_salon::testing {
namespace {

// Neighbouring cells lie 62 apart, so boxes that reach 20 to either side of their middles keep 22
// between them.
constexpr double cell = 62;
constexpr double half = 20;

/// The cells of one screen; the first two are the sound toggles'.
Grid cells() {
    // Starting at 2 leaves free the places at x 30 and 92, where salonClips puts the toggles.
    // Every call gives a fresh grid, so screens on different frames can use the same cells again.
    return {.origin = {30, 30}, .cell = cell, .next = 2};
}

// Makes one part for each number from the first to the last, both included. The grid is taken by
// reference, so the next call goes on at the cell after the last one used here.
std::vector<Placement> partsNamed(SalonBuilder& build, Grid& grid, std::string_view prefix, int from, int to,
                                  int frames = 2) {
    std::vector<Placement> parts;
    for (int each = from; each <= to; ++each)
        parts.push_back(build.part(std::string(prefix) + std::to_string(each), grid, frames));
    return parts;
}

/// The icons of a panel that slides in from the right: in a row below the cells, once the panel stands at its
/// place near the right edge.
std::vector<Placement> panelIcons(SalonBuilder& build, std::string_view prefix, int from, int to,
                                  FrameSpan page = {1, 1}) {
    std::vector<Placement> icons;
    // The place depends on the icon's own number, not on its position in the call: icon 1 stands
    // at -300 and icon 4 at -114 from the panel, even when a second page starts with icon 4.
    for (int each = from; each <= to; ++each)
        icons.push_back(
            clip(std::string(prefix) + std::to_string(each), build.square(4), page, {-300 + (each - 1) * cell, 420}));
    return icons;
}

std::vector<Placement> shellScreens(SalonBuilder& build) {
    // The start page, the chooser and the final page stand on frames 3, 4 and 8 and are not seen
    // together, so each fills its own grid from the start.
    Grid start = cells();
    Grid chooser = cells();
    Grid last = cells();
    std::vector<Placement> parts{
        build.part("titleMc", start, 1, {3, 3}),      build.part("Mod1", start, 1, {3, 3}),
        build.part("Mod2", start, 1, {3, 3}),         build.part("playbut", start, 1, {3, 3}),
        build.part("iconMc1", chooser, 3, {4, 4}),    build.part("iconMc2", chooser, 3, {4, 4}),
        build.part("arrowClip1", chooser, 1, {4, 4}), build.part("arrowClip2", chooser, 1, {4, 4}),
        build.part("textMc", last, 1, {8, 8}),        build.part("printBut", last, 1, {8, 8}),
        build.part("saveBut", last, 1, {8, 8}),       build.part("replayBut", last, 1, {8, 8}),
    };
    return parts;
}

/// The tool in hand: a small working end, and the comb's teeth on the comb's frame.
Placement cursor(SalonBuilder& build) {
    // The comb's teeth are a clip of their own, placed on frame 37 alone, the frame that the
    // girl's salon shows with the comb in hand.
    const std::size_t comb = build.define({.frameCount = 2, .placements = {picture("", {-4, -4, 8, 8})}});
    std::vector<Placement> children = boyToolChildren(build.clips);
    children.push_back(area("hitMc", {-5, -5, 10, 10}));
    children.push_back(clip("combA", comb, {37, 37}));
    const std::size_t tool = build.define({.frameCount = 51, .placements = std::move(children)});
    // One tool serves frames 5 to 7, the three playable screens, and begins far to the right at x
    // 2800.
    return clip("dragMc", tool, {5, 7}, {2800, 0});
}

// Everything here stands on frame 5. Clips that only hold others, such as arrMc or ModelS, take no
// cell; their children do, from the same grid, so that parts of different holders do not overlap.
// A new part put in the middle shifts those after it.
std::vector<Placement> girlSalon(SalonBuilder& build) {
    const FrameSpan on{5, 5};
    Grid grid = cells();
    std::vector<Placement> parts;
    for (int tool = 1; tool <= 7; ++tool)
        parts.push_back(build.part("toolSc" + std::to_string(tool), grid, 4, on));
    // The single-slot panel stops at x 72, below the cells.
    parts.push_back(clip("iconW", build.square(5), on, {0, 480}));
    // The panel has two pages: icons 1 to 3 on its first frame and 4 to 7 on its second.
    std::vector<Placement> pages = panelIcons(build, "iu", 1, 3);
    append(pages, panelIcons(build, "iu", 4, 7, {2, 2}));
    parts.push_back(clip("iconE", build.define({.frameCount = 2, .placements = std::move(pages)}), on));

    std::vector<Placement> markers;
    std::vector<Placement> bars;
    // Marker and bar number n stand on frame n + 1: hitEc1 on frame 2, hitEc7 on frame 8. Frame 1
    // stays empty for the times when nothing is marked, hence 8 frames for 7 markers.
    for (int each = 1; each <= 7; ++each) {
        markers.push_back(build.zone("hitEc" + std::to_string(each), grid, {each + 1, each + 1}));
        bars.push_back(clip("ldS" + std::to_string(each), build.define({.frameCount = 800}), {each + 1, each + 1}));
    }
    parts.push_back(clip("arrMc", build.define({.frameCount = 8, .placements = std::move(markers)}), on));
    parts.push_back(clip("loadSc", build.define({.frameCount = 8, .placements = std::move(bars)}), on));
    parts.push_back(build.part("hintSc", grid, 7, on));
    // Frames 2 to 5 give one guide for each of the four strands; frame 1 has no ends to trace
    // between.
    parts.push_back(clip(
        "dragarr2",
        build.define({.frameCount = 5,
                      .placements = {build.zone("arrowhit1", grid, {2, 5}), build.zone("arrowhit4", grid, {2, 5})}}),
        on));
    parts.push_back(build.part("drmMc1", grid, 2, on));
    // The clock exists on frame 2 only, so there is none to find while the holder is on frame 1.
    parts.push_back(
        clip("timerWc",
             build.define({.frameCount = 2,
                           .placements = {clip("clock", build.square(100, "clockcopy5_349", {}, {}, true), {2, 2})}}),
             on, grid.take()));
    parts.push_back(
        clip("clcMc",
             build.define({.frameCount = 2,
                           .placements = {clip("clock", build.square(100, "clockcopy6_319", {}, {}, true), {2, 2})}}),
             on, grid.take()));
    parts.push_back(build.part("screenSc", grid, 2, on));
    parts.push_back(clip("finaltext1",
                         build.define({.className = "ee3copy_309", .placements = {build.part("nextbutM2", grid, 1)}}),
                         on));

    // The frame counts leave room for the frames that the tests read. The oil on oilKc1 rests at
    // 180 and goes on past its label at 181, and the lather stops waterWc at 359 of 720, which
    // leaves the rest to the second shower.
    std::vector<Placement> girl{
        build.part("towelWc", grid, 1),
        build.part("oilKc", grid, 70, always, "Layer37copy2_254"),
        clip("oilKc1", build.square(210, "qwr3e_90", {}, {{"a1", 181}}), always, grid.take()),
        build.part("coverSc", grid, 2),
        build.part("waterWc", grid, 720, always, "ewrwe_251"),
        build.part("eyeani", grid, 30),
        build.part("shamSc", grid, 110, always, "Layer24copy_255"),
        build.part("bubbleWc", grid, 360, always, "wer44_257"),
        build.part("dryy", grid, 180, always, "uygs_261"),
        build.part("drySc", grid, 2),
        build.part("extrakk", grid, 180, always, "Group1_249"),
        build.part("pinkdress", grid, 1),
        build.part("dressM", grid, 1),
        build.part("earringMc", grid, 1),
        build.part("chainMc", grid, 1),
    };
    // The strands have a single frame, as they are only shown or hidden; the accessories keep the
    // default of two.
    append(girl, partsNamed(build, grid, "hgg", 1, 4, 1));
    append(girl, partsNamed(build, grid, "yew", 1, 6));
    parts.push_back(clip("ModelS", build.define({.className = "Group2_247", .placements = std::move(girl)}), on));
    return parts;
}

std::vector<Placement> girlBraids(SalonBuilder& build) {
    const FrameSpan on{6, 6};
    Grid grid = cells();
    std::vector<Placement> parts;
    // Holds the grid by reference, so the 3, 5 and 4 strands get twelve different cells although a
    // player sees one design at a time.
    const auto design = [&](std::string className, std::string_view strand, int strands) {
        return build.define(
            {.className = std::move(className), .placements = partsNamed(build, grid, strand, 1, strands, 1)});
    };
    // A braced list is evaluated from left to right, so the cells are dealt out in the order
    // written.
    std::vector<Placement> girl{clip("design1", design("set_3_375", "dy", 3)),
                                clip("design2", design("Group8_412", "ku", 5)),
                                clip("design3", design("set_2_483", "vf", 4)), build.part("hss", grid, 1)};
    append(girl, partsNamed(build, grid, "dew", 1, 4));
    parts.push_back(clip("modelW", build.define({.className = "Group9_368", .placements = std::move(girl)}), on));
    parts.push_back(clip("mirror", build.define({.placements = {build.part("exxr", grid, 1)}}), on));
    std::vector<Placement> chooser = partsNamed(build, grid, "hairMd", 1, 3);
    chooser.push_back(build.part("okbtn1", grid, 1));
    parts.push_back(clip("zoomMb", build.define({.className = "werwecopy_532", .placements = std::move(chooser)}), on));
    parts.push_back(build.part("screenMc3", grid, 2, on));
    // Twelve guides for the strands of all three designs, on frames 2 to 13, after a first frame
    // without ends. The designs do not follow in order: 2 to 6 belong to design 2, 7 to 9 to
    // design 1 and 10 to 13 to design 3.
    parts.push_back(clip(
        "dragarr3",
        build.define({.frameCount = 13,
                      .placements = {build.zone("arrowhit1", grid, {2, 13}), build.zone("arrowhit4", grid, {2, 13})}}),
        on));
    parts.push_back(build.part("drmMc2", grid, 2, on));
    parts.push_back(clip("iconK", build.define({.placements = panelIcons(build, "io", 1, 4)}), on));
    parts.push_back(clip("finaltext2",
                         build.define({.className = "ee3copy2_550", .placements = {build.part("nextbutM3", grid, 1)}}),
                         on));
    return parts;
}

} // namespace

std::vector<ClipDefinition> salonClips() {
    // Every screen must use this one builder, because placements refer to clips by what its define
    // returned.
    SalonBuilder build(half);
    // The boy's scene lies under the final page's buttons.
    std::vector<Placement> main = boySalonParts(build.clips, {7, 7}, {7, 8});
    append(main, shellScreens(build));
    append(main, girlSalon(build));
    append(main, girlBraids(build));
    main.push_back(cursor(build));
    append(main, build.shellParts({3, 8}, {{{30, 30}, {30 + cell, 30}}}));
    // The main timeline goes into the first entry, and last of all, since its placements are known
    // only when the other clips are defined. A label and the span used by its screen must move
    // together: level3 is frame 6, the braids, while level2 is frame 7, the boy.
    build.clips.front() = {
        .className = "TwoChildSalonTimeline",
        .frameCount = 8,
        .labels = {{"startPage", 3}, {"selectPage", 4}, {"level1", 5}, {"level3", 6}, {"level2", 7}, {"finalPage", 8}},
        .placements = std::move(main)};
    return build.clips;
}

// The recorder reports sounds by these names, as the shell test does with bg1.
std::vector<std::string> salonSounds() {
    return {"bg1",  "bg2",    "btns", "btn",  "introsud", "panel2", "dreeupsud1", "panel",  "correct", "levelup",
            "drop", "spray1", "mix",  "gift", "timer1",   "mixer",  "dryer",      "shower", "beep"};
}

Salon::Salon() : SalonOf(salonClips(), classesOf(registerClasses), salonSounds()) {}

} // namespace two_child_salon::testing
