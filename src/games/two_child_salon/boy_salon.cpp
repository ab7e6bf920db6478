#include "two_child_salon/boy_salon.h"

namespace two_child_salon {

using namespace salon;

namespace {

constexpr Duration bubbleTime = 2800ms;

/// The rub targets of each haircut's hair, by its number.
constexpr std::array<std::string_view, 4> hairStrands{"", "hrr1.exx", "hrr2.exx", "hrr3.exx"};
constexpr std::array<std::string_view, 4> hairStyling{"", "hrr1.colws1", "hrr2.colws1", "hrr3.colws1"};
/// What the second combing brings out in the first and third haircuts: the set of the hair, and its gleam.
constexpr std::array<std::string_view, 4> hairSet{"", "hrr1.exs", "hrr2.exs", "hrr3.exs"};
constexpr std::array<std::string_view, 4> hairGleam{"", "hrr1.exs1", "hrr2.exs1", "hrr3.exs1"};

} // namespace

std::string BoySalon::stepO(int number) {
    return "funO" + std::to_string(number);
}

BoySalon::BoySalon(Shell& shell, std::function<void()> done)
    : ToolLevel(shell, "level2", sounds::kit), done_(std::move(done)) {
    clearOnDrop(arrSc);
    useRubPanels({.bar = "loadMc", .hint = "hintMc"});
    tools();
    creamAndDrops();
    closeUp();
    oilAndCover();
    haircutSteps();
    trimming();
    dye();
    washing();
    styling();
    dressing();
    pressRules();
    releaseRules();
    moveRules();
}

void BoySalon::enter() {
    for (int icon = 1; icon <= 18; ++icon)
        part("toolMc" + std::to_string(icon)).hide();
    part<runtime::DisplayObject>("finaltext").hide();
    part<runtime::DisplayObject>("sunglass").hide();
    part("iconSc").setX(1100);
    haircut_ = 0;
    cuts_ = 0;
    chooser.reset();
    for (const char* hidden : {"coverMc", "extrahairs", "hrr1", "hrr2", "hrr3", "bodytowel", "zoomMs", "hintMc"})
        part<runtime::DisplayObject>(hidden).hide();
    swab.reset();
    after(500ms, "funO1");
    listen();
}

void BoySalon::bubbleThen(std::string_view next, Wish wish) {
    openBubble("drmMc", 2, static_cast<int>(wish));
    after(bubbleTime, next);
}

void BoySalon::thinkThen(std::string name, std::string next, Wish wish, std::function<void()> then) {
    step(std::move(name), [this, next, wish] { bubbleThen(next, wish); });
    step(std::move(next), [this, then = std::move(then)] {
        closeBubble("drmMc");
        then();
    });
}

void BoySalon::showInTurn(int firstStep, std::initializer_list<std::string_view> icons, Duration gap,
                          std::string_view next, const std::function<void(runtime::Clip&)>& entrance) {
    int number = firstStep;
    for (auto icon = icons.begin(); icon != icons.end(); ++icon, ++number) {
        const std::string then = icon + 1 == icons.end() ? std::string(next) : stepO(number + 1);
        step(stepO(number), [this, name = *icon, gap, then, entrance] {
            play(sounds::dressupsound);
            if (entrance)
                entrance(part(name));
            else
                zoomIn(part(name));
            after(gap, then);
        });
    }
}

std::string BoySalon::hair(std::string_view child) const {
    return "hrr" + std::to_string(haircut_) + "." + std::string(child);
}

void BoySalon::chooseHaircut(int model) {
    haircut_ = model;
    combing.target = hairStrands.at(model);
    combing.hint = 1 + model;
    dyeing.hint = 5 + model;
    firstShower.hint = 8 + model;
    latherUp.hint = 11 + model;
    secondShower.hint = 14 + model;
    rinsing.hint = 17 + model;
    drying.target = hairStrands.at(model);
    drying.hint = 20 + model;
    secondCombing.target = hairStrands.at(model);
    secondCombing.hint = 23 + model;
    // The second haircut is short: the comb goes through it alone, the others' layers go with it.
    secondCombing.companions = {"ldM10"};
    if (model != 2)
        secondCombing.companions = {"ldM10", hairSet.at(model), hairGleam.at(model)};
    finishing.target = hairStyling.at(model);
    finishing.hint = 26 + model;
}

void BoySalon::eyesShut(bool shut) {
    if (shut)
        part("eys").gotoAndStop(20);
    else
        part("eys").gotoAndPlay(2);
}

// The tools come in one by one; the towel is the first to use.
void BoySalon::tools() {
    showInTurn(1, {"toolMc1", "toolMc2", "toolMc3", "toolMc4", "toolMc5", "toolMc6"}, 500ms, "funO7");
    step("funO7", [this] { light(towel); });
    showInTurn(8, {"toolMc7", "toolMc8"}, 500ms, "funO10");
}

// A cream that soaks in while a clock runs, then drops.
void BoySalon::creamAndDrops() {
    step("funO10", [this] { light(cream); });
    step("funO11", [this] {
        cream.putBack();
        play(sounds::dressupsound);
        part("clockMc").gotoAndStop(2);
        flyIn(part("clockMc"), right);
    });
    step("funO12", [this] {
        flyOut(part("clockMc"), right);
        part("creams.oil1").gotoAndPlay("a1");
        part("creams.oil2").gotoAndPlay("a2");
        after(800ms, "funO13");
    });
    thinkThen("funO13", "funO14", Wish::drops, [this] { light(drops); });
    step("funO15", [this] {
        part("dropsMc.ou").gotoAndPlay(2);
        after(600ms, "funO16");
    });
    step("funO16", [this] {
        drops.putBack();
        bubbleThen("funO17", Wish::closeUp);
    });
    step("funO17", [this] {
        closeBubble("drmMc");
        light(closeUpOpener);
    });
}

// The close-up of his face: a cotton bud dabbed on and wiped along, then a soothing ointment on two spots.
void BoySalon::closeUp() {
    step("funO18", [this] { arrSc.arm(3, "hitRc2"); });
    step("funO19", [this] { swab.offer(2); });
    step("funO20", [this] { arrSc.arm(5, "hitRc4"); });
    // The ointment comes back into the hand until both spots are soothed.
    step("funO21", [this] {
        if (part("dts1").frame() == 3 && part("dts2").frame() == 3) {
            closeUpOpener.putBack();
            after(500ms, "funO22");
        } else {
            cursor.take(ointmentInHand);
        }
    });
    thinkThen("funO22", "funO23", Wish::oil, [this] { light(oil); });
}

// Oil on three spots, massaged in, then a cover for a wait while his hair grows.
void BoySalon::oilAndCover() {
    step("funO24", [this] {
        const auto soaked = [this](const char* spot) { return part(spot).label() == "end"; };
        if (soaked("oil1") && soaked("oil2") && soaked("oil3")) {
            oil.putBack();
            after(200ms, "funO25");
        } else {
            cursor.take(oilInHand);
        }
    });
    step("funO25", [this] {
        cursor.take(massageInHand);
        beginRub(massage);
    });
    step("funO26", [this] {
        endRub(massage);
        after(500ms, "funO27");
    });
    thinkThen("funO27", "funO28", Wish::cover, [this] {
        offerPanel(1);
        after(500ms, "funO29");
    });
    step("funO29", [this] { light(panel); });
    step("funO30", [this] {
        dim("screenMc");
        part("timerMc").gotoAndStop(2);
        flyIn(part("timerMc"), left);
    });
    step("funO300", [this] {
        part("oilSc").gotoAndPlay("a1");
        part<runtime::DisplayObject>("extrahairs1").hide();
        fadeIn(part<runtime::DisplayObject>("extrahairs"));
    });
    step("funO31", [this] {
        flyOut(part("timerMc"), right);
        undim("screenMc");
        play(sounds::levelupsound);
        after(500ms, "funO32");
    });
    step("funO32", [this] { arrSc.arm(7, "hitRc6"); });
    thinkThen("funO33", "funO34", Wish::haircut, [this] { chooser.open(); });
}

// One of three haircuts: his new hair is combed, then cut piece by piece with the scissors kept in hand.
void BoySalon::haircutSteps() {
    step("funO35", [this] { light(comb); });
    step("funO36", [this] {
        endRub(combing);
        after(500ms, "funO37");
    });
    thinkThen("funO37", "funO38", Wish::scissors, [this] { light(scissors); });
    // Each haircut counts its own cuts; the second goes on to the trimmer.
    for (int model = 1; model <= 3; ++model)
        step(stepO(38 + model), [this, model] {
            if (++cuts_ != (model == 1 ? 6 : 8))
                return;
            scissors.putBack();
            cursor.release();
            after(500ms, model == 2 ? "funO42" : "funO43");
        });
    step("funO42", [this] {
        offerPanel(4);
        after(500ms, "funO45");
    });
    step("funO45", [this] { relight(panel, 5); });
    thinkThen("funO43", "funO44", Wish::dye, [this] { after(500ms, "funO48"); });
}

} // namespace two_child_salon
