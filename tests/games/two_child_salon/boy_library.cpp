/*
 * Builds a small movie by hand in which the boy's salon can be played with known names, frame
 * counts and places. `boySalonParts` and `boyToolChildren` append clip definitions to the caller's
 * list and return placements that refer to them by index, so the list can grow while it is in use.
 * `boyClips` puts these on frame 2, between a start page and a final page, and `boyClasses` binds
 * the main clip to `BoyTestSalon`, whose screen handlers start the salon. `BoyStand` hands both to
 * the base fixture and adds the shortcuts the tests use. Names and frame counts here must agree
 * with what the tests look up.
 */
#include "boy_library.h"

#include "salon_library.h"
#include "square_clips.h"

#include "two_child_salon/boy_salon.h"
#include "two_child_salon/level_clips.h"

namespace two_child_salon::testing {
namespace {

constexpr double cell = 50;
// Half the side of a box: boxes are 36 wide in cells 50 apart, so 14 stays free between neighbours
// and a press in the middle of one does not touch the next.
constexpr double half = 18;

struct Parts : SquareClips {
    /// The screen's cells; the first three are left to the sound toggles.
    Grid cells{.origin = {25, 25}, .cell = cell, .columns = 16, .next = 3};

    Placement at(std::string name, std::size_t definition, Point where, FrameSpan on = always) {
        return clip(std::move(name), definition, on, where);
    }
    /// A square child in a cell of its own.
    Placement part(std::string name, int frames = 4, std::string className = {}, std::vector<Label> labels = {},
                   std::vector<Placement> children = {}, FrameSpan on = always) {
        return at(std::move(name), square(frames, std::move(className), std::move(children), std::move(labels)),
                  cells.take(), on);
    }
    Placement zone(std::string name, FrameSpan on) { return SquareClips::zone(std::move(name), cells, on); }
    /// A clip of children only, standing at the origin so that theirs are the screen's cells.
    Placement group(std::string name, std::vector<Placement> children, int frames = 1, std::string className = {}) {
        return at(std::move(name),
                  define({.className = std::move(className), .frameCount = frames, .placements = std::move(children)}),
                  {});
    }
    /// A holder whose frame 2 and 3 show a clock that runs by itself.
    Placement holder(std::string name, const char* first, const char* second) {
        // Both clocks are placed under the name `clock`, so one path finds whichever of them the
        // frame shows. On frame 1 there is none.
        const std::size_t a = square(150, first, {}, {}, true);
        const std::size_t b = square(150, second, {}, {}, true);
        return at(std::move(name),
                  define({.frameCount = 3, .placements = {clip("clock", a, {2, 2}), clip("clock", b, {3, 3})}}),
                  cells.take());
    }
};

// The three haircuts get the same `places`, so their children stand on the same cells. The first
// four places go to the fixed children, the next six or eight to the `hc` pieces and the last two
// to the trims: model 2 uses 4 + 8 + 2 = 14, model 1 only 4 + 6 = 10. `at` throws if the list is
// too short.
std::vector<Placement> hair(Parts& parts, int model, const std::vector<Point>& places) {
    std::size_t next = 0;
    const auto place = [&](std::string name, std::size_t definition) {
        return parts.at(std::move(name), definition, places.at(next++));
    };
    // A braced list is evaluated from left to right, so `exx` gets place 0, `colws1` 1, `exs` 2
    // and `exs1` 3.
    std::vector<Placement> children{place("exx", parts.square(540, "ddd_612")),
                                    place("colws1", parts.square(180, "qwwer_705")), place("exs", parts.square(600)),
                                    place("exs1", parts.square(600))};
    for (int piece = 1; piece <= (model == 1 ? 6 : 8); ++piece)
        children.push_back(place("hc" + std::to_string(piece), parts.square(3)));
    if (model == 2)
        for (const char* side : {"trim1", "trim2"})
            children.push_back(place(side, parts.square(180, "Group2_637", {}, {{"end", 180}})));
    else
        next += 2;
    return children;
}

Placement model(Parts& parts) {
    // Made ahead of the list because `dab` and `spot` are each placed twice, and both placements
    // use the one definition.
    const std::size_t dab = parts.square(60, {}, {}, {{"a1", 10}, {"a2", 30}});
    const std::size_t creamFlow = parts.square(30, "Group2copy_62", {}, {}, true);
    const std::size_t spot = parts.square(25, "injectioncopy2_54", {}, {}, true);
    std::vector<Placement> boy{
        parts.part("bodytowel", 2),
        parts.part("creams", 3, {}, {},
                   {clip("creamFlow", creamFlow, {3, 3}), clip("oil1", dab, {3, 3}), clip("oil2", dab, {3, 3})}),
        parts.part("dropsMc", 3, {}, {},
                   {clip("dropsMc3", parts.square(21, "Layer3_71"), {3, 3}), clip("ou", parts.square(10), {3, 3})}),
        parts.part("dts1", 3, {}, {}, {clip("spot", spot, {3, 3})}),
        parts.part("dts2", 3, {}, {}, {clip("spot", spot, {3, 3})}),
    };
    for (const char* oil : {"oil1", "oil2", "oil3"})
        boy.push_back(parts.part(oil, 70, "Layer37_722", {{"end", 32}}));
    boy.push_back(parts.part("oilSc", 220, "werwed_723", {{"a1", 200}}));
    boy.push_back(parts.part("coverMc", 12, "Layer97_175"));
    // What is only shown or hidden may be a plain picture.
    for (const char* look : {"extrahairs1", "extrahairs", "sunglass", "dre1", "dre2"}) {
        // The cell gives a centre but a picture takes its top left corner and its size: a centre
        // at x 125 gives a box from 107 to 143.
        const Point at = parts.cells.take();
        boy.push_back(picture(look, {at.x - half, at.y - half, 2 * half, 2 * half}));
    }
    boy.push_back(parts.part("eys", 30));
    boy.push_back(parts.part("waterSc", 720, "qweqw_717", {}, {clip("wat1", parts.square(3))}));
    boy.push_back(parts.part("shampooMc", 110, "Layer24_719"));
    boy.push_back(parts.part("bubbleMc", 800, {}, {}, {clip("bub1", parts.square(3))}));
    boy.push_back(parts.part("dryerMc", 4));
    const std::size_t dye = parts.square(211, "dffdcopy_708", {}, {{"a1", 190}});
    const std::size_t otherDye = parts.square(210, "dfrj_714", {}, {{"a1", 190}});
    // Each frame holds its child under the same name, so the path `pinkcream.a1` finds the dye of
    // whichever haircut is worn. Frames 1 and 3 share a definition; that of frame 2 is one frame
    // shorter.
    boy.push_back(parts.part("pinkcream", 3, {}, {},
                             {clip("a1", dye, {1, 1}), clip("a1", otherDye, {2, 2}), clip("a1", dye, {3, 3})}));
    constexpr int cellsOfHair = 14;
    // The cells are taken once, before any haircut is built. Taken inside `hair`, they would
    // differ from one haircut to the next.
    std::vector<Point> places;
    places.reserve(cellsOfHair);
    for (int each = 0; each < cellsOfHair; ++each)
        places.push_back(parts.cells.take());
    for (int haircut = 1; haircut <= 3; ++haircut)
        boy.push_back(parts.group("hrr" + std::to_string(haircut), hair(parts, haircut, places)));
    return parts.group("Model", std::move(boy), 1, "Group10_606");
}

Placement scene(Parts& parts) {
    std::vector<Placement> scene{model(parts)};
    for (int icon = 1; icon <= 18; ++icon) {
        const std::string name = "toolMc" + std::to_string(icon);
        // Two icons are more than plain squares: 10 carries an inner clip, and 11 is the bowl,
        // whose frames the mixing test follows up to its last, 261.
        if (icon == 10)
            scene.push_back(parts.part(name, 4, {}, {}, {clip("aa", parts.square(30, "Hairdyecopy_747"))}));
        else if (icon == 11)
            scene.push_back(parts.part(name, 261, "Layer47_735", {{"a1", 40}, {"a2", 100}, {"a3", 168}}));
        else
            scene.push_back(parts.part(name));
    }
    for (int corner = 1; corner <= 4; ++corner)
        scene.push_back(parts.part("mq" + std::to_string(corner), 1));
    return parts.group("bgMc", std::move(scene), 1, "kuud_fr_552");
}

} // namespace

std::vector<Placement> boyToolChildren(std::vector<ClipDefinition>& clips) {
    Parts parts{{clips, half}};
    const auto tip = [&](int frames) {
        return parts.define({.frameCount = frames, .placements = {picture("", {-4, -4, 8, 8})}});
    };
    // The comb needs two spans, as it shows on cursor frames 11 and 25, for the first and the
    // second combing. The scissors show on 12 and the trimmer on 13. These are the `inHand`
    // numbers of the tests.
    Placement combh = clip("combh", tip(4));
    combh.spans = {{11, 11}, {25, 25}};
    return {combh, clip("scis", tip(10), {12, 12}), clip("trims", tip(2), {13, 13})};
}

std::vector<Placement> boySalonParts(std::vector<ClipDefinition>& clips, FrameSpan on, FrameSpan sceneOn) {
    Parts parts{{clips, half}};
    std::vector<Placement> screen;
    std::vector<Placement> markers;
    // Marker n stands on frame n + 1, so frame 1 of `arrSc` shows none and frame 11 shows
    // `hitRc10`. The bars below follow the same rule up to frame 12.
    for (int marker = 1; marker <= 10; ++marker)
        markers.push_back(parts.zone("hitRc" + std::to_string(marker), {marker + 1, marker + 1}));
    screen.push_back(parts.group("arrSc", std::move(markers), 11));
    std::vector<Placement> bars;
    for (int bar = 1; bar <= 11; ++bar)
        bars.push_back(clip("ldM" + std::to_string(bar), parts.define({.frameCount = 800}), {bar + 1, bar + 1}));
    screen.push_back(parts.group("loadMc", std::move(bars), 12));
    screen.push_back(parts.part("hintMc", 29));
    // `nextbutM` stands on the panel's last frame only, so it cannot be pressed before the panel
    // has got there.
    screen.push_back(parts.group(
        "ZoomPanel", {parts.part("aa", 10), parts.part("bb", 10), parts.part("nextbutM", 1, {}, {}, {}, {5, 5})}, 5,
        "isd_781"));
    screen.push_back(parts.group("dragarr2", {parts.zone("arrowhit1", {2, 2}), parts.zone("arrowhit4", {2, 2})}, 2));
    screen.push_back(parts.holder("clockMc", "clock_760", "clockcopy4_761"));
    screen.push_back(parts.holder("timerMc", "clockcopy_793", "clockcopy3_794"));
    screen.push_back(parts.part("screenMc", 2));
    screen.push_back(parts.part("drmMc", 2));
    screen.push_back(parts.group(
        "zoomMs",
        {parts.part("hairMs1", 2), parts.part("hairMs2", 2), parts.part("hairMs3", 2), parts.part("okbtn", 1)}, 1,
        "werwe_777"));
    screen.push_back(parts.group("finaltext", {parts.part("nextbutM1", 1)}, 1, "ee3_796"));
    // The panel comes in from the right on a row of its own.
    screen.push_back(parts.at("iconSc", parts.square(11), {1100, 575}));
    // Only the outer placements get this span; their children keep their own. The scene is added
    // after the loop, or it would stand on `on` instead of `sceneOn`.
    for (Placement& each : screen)
        each.spans = {on};
    screen.insert(screen.begin(), scene(parts));
    screen.front().spans = {sceneOn};
    return screen;
}

namespace {

// A shell with this one salon in it. Its screen names must be the labels that `boyClips` gives the
// main clip.
class BoyTestSalon : public salon::Shell {
public:
    BoyTestSalon()
        : Shell({.startFrame = 1,
                 .board = {.menuScreens = {"startPage"},
                           .loopsSilencedByEffectsOff = {sounds::dryerLoop, sounds::waterLoop, sounds::timerLoop}},
                 .hoverSound = sounds::rollsound}) {}

    int done = 0;

protected:
    // The movie opens on `startPage`, so the board is made there before `level2` asks it for
    // music.
    void addScreens() override {
        screen("startPage", [this] { board().make(); });
        screen("level2", [this] {
            board().levelMusic();
            boy_.enter();
        });
        screen("finalPage", [] {});
    }

private:
    // The callback only counts and changes no screen, so a test can check the count and the move
    // to `finalPage` apart from each other.
    BoySalon boy_{*this, [this] { ++done; }};
};

std::vector<ClipDefinition> boyClips() {
    // Index 0 is held for the main clip, which is filled in last, once the indices of all its
    // children are known.
    std::vector<ClipDefinition> clips{{}};
    // The picture is a box of twice `half` about the clip's origin, so toggles placed at (25, 25)
    // and (75, 25) fill cells that `Parts` leaves out.
    const auto toggle = [&](std::string child) {
        clips.push_back(
            {.frameCount = 2, .stops = {1}, .placements = {picture(std::move(child), {-half, -half, 36, 36})}});
        return clips.size() - 1;
    };
    clips.push_back({.frameCount = 10});
    const std::size_t still = clips.size() - 1;
    std::vector<Placement> main{clip("maskanim", still, {1, 3}), clip("starMc", still, {1, 3}),
                                clip("snd_mc", toggle("snd1_mc"), {1, 3}, {25, 25}),
                                clip("snd_mc1", toggle("snd1_mc1"), {1, 3}, {75, 25})};
    // Both spans are frame 2 alone, so the salon's parts stand only on `level2`.
    for (Placement& each : boySalonParts(clips, {2, 2}, {2, 2}))
        main.push_back(std::move(each));
    std::vector<Placement> tool = boyToolChildren(clips);
    tool.insert(tool.begin(), area("hitMc", {-5, -5, 10, 10}));
    // The cursor needs 51 frames because the clothes are tool 51, the highest number in use. It
    // stops on 1, the empty hand.
    clips.push_back({.frameCount = 51, .stops = {1}, .placements = std::move(tool)});
    main.push_back(clip("dragMc", clips.size() - 1, {2, 2}, {2800, 0}));
    clips.front() = {.className = "BoyTestSalon",
                     .frameCount = 3,
                     .labels = {{"startPage", 1}, {"level2", 2}, {"finalPage", 3}},
                     .placements = std::move(main)};
    return clips;
}

ClassRegistry boyClasses() {
    ClassRegistry classes;
    // The class is added under the `className` of the main clip. The two must stay equal, as
    // `BoyStand::done` relies on the shell being a `BoyTestSalon`.
    auto& scope = classes.movie("BoyTestSalon");
    scope.add<BoyTestSalon>("BoyTestSalon");
    salon::addCueRows(scope, boySalonClips());
    return classes;
}

} // namespace

BoyStand::BoyStand() : SalonTest(boyClips(), boyClasses(), salonSounds()) {
    // The finger starts at the bottom right corner.
    pointer = {790, 590};
}

void BoyStand::enterSalon() {
    // The toggle is tapped while the start page is still up, so the effects are already on when
    // `level2` enters the salon.
    stand.tap(middle("snd_mc1"));
    stand.shell().go("level2");
}

int BoyStand::done() {
    // A cast to a reference throws `std::bad_cast` for a shell of another type, so a wrong stand
    // fails here and gives no false count.
    return dynamic_cast<BoyTestSalon&>(stand.shell()).done;
}

void BoyStand::tapOn(std::string_view target) {
    moveTo(target);
    stand.tap(pointer);
}

std::vector<std::string> BoyStand::heard() const {
    std::vector<std::string> names;
    // Adds one name for each voice, including those that have stopped; `playing()` on the recorder
    // tells what still sounds.
    for (const auto& [id, voice] : stand.recorder->voices)
        names.push_back(voice.sound->name());
    return names;
}

} // namespace two_child_salon::testing
