/*
 * Runs both malls from one class, with a MallRules table for what differs. A press on an item
 * changes holder frames on the girl clip and notes the kind in s_; buyItem then charges for that
 * kind and writes the frame into Data. What was tried on but not bought lives in the clip alone,
 * so turning a page restores the outfit from Data. The "inv_mc" child is shown during slides and
 * popups, and this keeps those animations from overlapping.
 */
#include "mall_dress_up/mall.h"

#include "mall_dress_up/girl.h"
#include "mall_dress_up/timeline.h"

#include "runtime/movie.h"

namespace mall_dress_up {
namespace {

using namespace std::chrono_literals;
using runtime::EventType;
using runtime::Handler;
using runtime::Property;

/// A clothes holder's frame on which a dress covers a top and a bottom entirely.
constexpr int underDress = 14;
constexpr auto slideTime = 1000ms;
constexpr auto popupTime = 300ms;
constexpr auto popupStill = 2000ms;

struct ItemName {
    std::string prefix;
    int frame = 1;
};

/// "shoe_4": the fourth frame of the shoe holder.
ItemName itemName(std::string_view name) {
    // "hair_3_2" splits at 4 and 6 and gives "hair" and frame 3. A number that is missing or too
    // large for an int makes stoi throw, and the frame stays 1.
    const auto first = name.find('_');
    const auto second = name.find('_', first + 1);
    const std::string number(name.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
    int frame = 1;
    try {
        frame = std::stoi(number);
    } catch (const std::exception&) {
    }
    return {std::string(name.substr(0, first)), frame};
}

// The callback rides on one of the two equal tweens, so it runs once for the pair.
void scaleBoth(runtime::Movie& movie, runtime::DisplayObject& object, double to, runtime::Ease ease,
               std::function<void()> done = {}) {
    movie.tween(object, {.property = Property::scaleX, .to = to, .duration = popupTime, .ease = ease});
    movie.tween(object,
                {.property = Property::scaleY, .to = to, .duration = popupTime, .ease = ease, .done = std::move(done)});
}

} // namespace

const MallRules& accessoriesMall() {
    // Each entry reads price, bag, slot. Mall keeps a reference to the rules, so they are static
    // and outlive every mall.
    static const MallRules rules{.prices = {{"hair1", {50, 1, hairSet1}},
                                            {"hair2", {50, 1, hairSet2}},
                                            {"shoe", {70, 2, shoes}},
                                            {"hat", {50, 3, hat}},
                                            {"umbrela1", {50, 3, umbrellaSet1}},
                                            {"umbrela2", {50, 3, umbrellaSet2}},
                                            {"neck", {50, 3, neck}}},
                                 .setsByGirl = true,
                                 .pageStep = 1000};
    return rules;
}

const MallRules& clothesMall() {
    // The negative step moves this strip left for the next page, where the accessories' strip
    // moves right.
    static const MallRules rules{
        .prices = {{"dress", {200, 4, dress}}, {"top", {100, 5, top}}, {"bottom", {150, 6, bottom}}},
        .layersClothes = true,
        .pageStep = -1000};
    return rules;
}

MallDressup::MallDressup() : Mall(accessoriesMall()) {}
MallDressup2::MallDressup2() : Mall(clothesMall()) {}

void Mall::setUp() {
    const Data& data = gameData(*this);
    for (const auto& [turn, method] :
         {std::pair{"next", &Mall::moveMallNext}, std::pair{"back", &Mall::moveMallBack}}) {
        makeButton(child(turn));
        child(turn).on(EventType::click, Handler(this, method));
    }
    // The button stays hidden until the first slide ends in backList.
    child("back").hide();
    child("inv_mc").hide();
    updateMoney();
    child("no_money").setScale(0);
    auto& buy = child("buy_button");
    // Nothing has been tried on yet, so s_ is empty; changeItem shows the button once there is
    // something to buy.
    buy.hide();
    makeButton(buy);
    buy.on(EventType::click, Handler(this, &Mall::buyItem));
    auto& girl = child("char_mc");
    dressGirlClip(girl, data.charSelected, data);
    if (rules_.layersClothes)
        showBoughtBags(girl, data.charSelected, data);
    for (const auto& item : child("move_mc").children()) {
        // An underscore marks an item button, since itemName needs one to part the kind from the
        // frame.
        if (item->name().find('_') == std::string::npos)
            continue;
        makeButton(*item);
        item->on(EventType::click, Handler(this, &Mall::changeItem));
    }
}

void StarMc::setUp() {
    movie()->tween(*this, {.property = Property::scaleX, .to = 0, .duration = shrink_});
    movie()->tween(*this, {.property = Property::scaleY, .to = 0, .duration = shrink_, .done = [self = ref<StarMc>()] {
                               // The clip may have left its parent while it was shrinking.
                               if (self && self->parent() != nullptr)
                                   self->removeFromParent();
                           }});
}

// Trying on.

runtime::Clip* Mall::holder(std::string_view kind) const {
    return child("char_mc").find<runtime::Clip>(std::string(kind) + "_holder");
}

void Mall::setHolder(std::string_view kind, int frame) {
    const std::string name(kind);
    // A kind need not have all three holders; those it lacks are skipped.
    for (const std::string suffix : {"_holder", "Under_holder", "Under2_holder"})
        if (auto* held = child("char_mc").find<runtime::Clip>(name + suffix))
            held->gotoAndStop(frame);
}

void Mall::changeItem(runtime::Event& event) {
    // The current object is the button the handler was set on, so its name is the one that follows
    // the kind and frame pattern.
    const auto [prefix, frame] = itemName(event.current().name());
    s_ = prefix;
    // For girl 1 a "hair" button becomes "hair2", the set she wears, and this is also the key that
    // buyItem looks up in the prices.
    if (rules_.setsByGirl && (prefix == "hair" || prefix == "umbrela"))
        s_ = prefix + std::to_string(wornSet(gameData(*this).charSelected));
    runtime::Clip* worn = holder(s_);
    if (worn == nullptr)
        return;
    if (rules_.setsByGirl)
        worn->show();
    worn->gotoAndStop(frame);
    child("buy_button").show();
    // The last frame of the dress holder stands for no dress in checkUnderItems, so a button that
    // lands on the last frame goes to frame 1 instead.
    if ((s_ == "top" || s_ == "bottom" || s_ == "dress") && worn->frame() == worn->frameCount())
        worn->gotoAndStop(1);
    checkUnderItems();
}

// A dress covers the top and the bottom; a top or a bottom takes the dress off, and brings back the other piece
// where the dress had covered it. Each holder moved brings its companions with it.
void Mall::checkUnderItems() {
    runtime::Clip* worn = holder(s_);
    if (worn == nullptr)
        return;
    if (rules_.layersClothes && s_ == "dress") {
        setHolder("top", underDress);
        setHolder("bottom", underDress);
    } else if (rules_.layersClothes && (s_ == "top" || s_ == "bottom")) {
        // The malls that layer clothes need dress, top and bottom holders on the girl, as these
        // are used without a test.
        setHolder("dress", holder("dress")->frameCount());
        const char* other = s_ == "top" ? "bottom" : "top";
        const runtime::Clip& piece = *holder(other);
        // A piece on its last frame or on frame 8 counts as covered and goes to frame 7; one on
        // another frame keeps it.
        if (piece.frame() == piece.frameCount() || piece.frame() == coveredFrame)
            setHolder(other, bareFrame);
    }
    // Brings the companions of the tried kind to the same frame, which changeItem set on the main
    // holder alone.
    setHolder(s_, worn->frame());
}

// Buying.

void Mall::buyItem(runtime::Event& /*event*/) {
    Data& data = gameData(*this);
    const auto found = rules_.prices.find(s_);
    // A kind without an entry gets the default Price: it costs nothing, goes to bag 0 and records
    // no slot.
    const Price price = found == rules_.prices.end() ? Price{} : found->second;
    // Testing before the subtraction keeps the money from going below zero. An exact sum is
    // enough: 70 buys the shoes and leaves 0.
    if (data.MONEY < price.price) {
        noMoney();
        return;
    }
    movie()->play("BuySound");
    for (const auto& star : timeline(*this).child("star_anim").children())
        if (auto* clip = dynamic_cast<runtime::Clip*>(star.get()))
            clip->gotoAndPlay(2);
    data.MONEY -= price.price;
    // The bag is marked, not counted, so a second purchase for the same bag costs money but leaves
    // the mark at 1.
    data.bagFrames.at(static_cast<std::size_t>(data.charSelected)).at(static_cast<std::size_t>(price.bag)) = 1;
    updateMoney();
    if (price.slot != slotCount)
        record(price.slot, holder(s_)->frame());
    if (rules_.layersClothes)
        checkUnderItems();
}

// Keeps the saved outfit consistent. A dress on frame 3 gives dress 3, top 8, bottom 8; a top on
// frame 2 after that gives top 2, dress 7, bottom 7. A bottom bought before the dress is
// overwritten by the 8 and does not come back.
void Mall::record(Slot slot, int frame) {
    OutfitState& outfit = gameData(*this).outfit();
    outfit.at(slot) = frame;
    const auto uncover = [&outfit](Slot other) {
        if (outfit.at(other) == bareFrame || outfit.at(other) == coveredFrame)
            outfit.at(other) = bareFrame;
    };
    if (slot == dress) {
        outfit.at(top) = coveredFrame;
        outfit.at(bottom) = coveredFrame;
    } else if (slot == top || slot == bottom) {
        outfit.at(dress) = bareFrame;
        uncover(slot == top ? bottom : top);
    }
}

void Mall::updateMoney() {
    child("money_text").setText(" $ " + std::to_string(gameData(*this).MONEY));
}

// Not enough money: a popup grows, stays two seconds, and shrinks away; nothing can be pressed meanwhile.
void Mall::noMoney() {
    // Stays up while the popup grows and stands, about 2.3 seconds, and goes as the shrinking
    // starts.
    child("inv_mc").show();
    scaleBoth(*movie(), child("no_money"), 1, runtime::Ease::backOut, [self = ref<Mall>()] {
        if (self)
            self->movie()->after(popupStill, [self] {
                if (self)
                    self->hideNoMoney();
            });
    });
}

void Mall::hideNoMoney() {
    child("inv_mc").hide();
    scaleBoth(*movie(), child("no_money"), 0, runtime::Ease::backIn);
}

// Pages.

void Mall::moveMallNext(runtime::Event& /*event*/) {
    turnPage(1);
}

void Mall::moveMallBack(runtime::Event& /*event*/) {
    // On the first page there is nothing to turn back to, so the button leaves for the "shop"
    // frame.
    if (shopPosition_ == 1) {
        timeline(*this).gotoAndStop("shop");
        return;
    }
    turnPage(-1);
}

void Mall::turnPage(int by) {
    // Must be up before the slide, because the target is worked out from the strip's present x; a
    // press during the slide would measure from a place between pages.
    child("inv_mc").show();
    shopPosition_ += by;
    auto& strip = child("move_mc");
    // In the clothes mall, a strip at 0 goes to -1000 and -2000 with two presses on next, and a
    // press on back adds 1000 again.
    movie()->tween(strip, {.property = Property::x,
                           .to = strip.x() + by * rules_.pageStep,
                           .duration = slideTime,
                           .done = [self = ref<Mall>()] {
                               if (self)
                                   self->backList();
                           }});
    // The girl is about to lose what was tried on, while s_ still names it, so buying must wait
    // for another changeItem.
    child("buy_button").hide();
    setItems();
}

void Mall::backList() {
    child("inv_mc").hide();
    child("back").show();
    // Hiding the button on page 3 keeps shopPosition_ within 1 to MAX_SHOPS.
    child("next").setVisible(shopPosition_ != MAX_SHOPS);
}

void Mall::setItems() {
    setHolders(child("char_mc"), gameData(*this).outfit());
}

} // namespace mall_dress_up
