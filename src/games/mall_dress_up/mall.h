#pragma once

#include "mall_dress_up/data.h"

#include "runtime/display/clip.h"
#include "runtime/events/event.h"
#include "runtime/time/timer.h"

#include <map>

namespace mall_dress_up {

/// What a kind of item costs, which bag it goes in, and the slot that records it.
struct Price {
    int price = 0;
    int bag = 0;
    Slot slot = slotCount;
};

/// Where the two malls differ.
struct MallRules {
    std::map<std::string, Price, std::less<>> prices;
    /// Hairdos and umbrellas come in both body sets: the button's kind is rewritten for the girl's.
    bool setsByGirl = false;
    /// Dresses go over tops and bottoms, and a top or bottom takes a dress off.
    bool layersClothes = false;
    /// How far the strip of items moves for the next page.
    double pageStep = 0;
};

/// A mall: three pages of item buttons, each tried on the girl by a press and bought with the buy button, while
/// her money lasts.
class Mall : public runtime::Clip {
public:
    static constexpr int MAX_SHOPS = 3;

    explicit Mall(const MallRules& rules) : rules_(rules) {}

    void changeItem(runtime::Event& event);
    void buyItem(runtime::Event& event);
    void moveMallNext(runtime::Event& event);
    void moveMallBack(runtime::Event& event);
    int shopPosition() const { return shopPosition_; }

protected:
    void setUp() override;

private:
    void checkUnderItems();
    void backList();
    void setItems();
    void updateMoney();
    void noMoney();
    void hideNoMoney();
    void turnPage(int by);
    /// Sets a holder, and the companions that follow it.
    void setHolder(std::string_view kind, int frame);
    runtime::Clip* holder(std::string_view kind) const;
    void record(Slot slot, int frame);

    const MallRules& rules_;
    int shopPosition_ = 1;
    /// The kind of the item last tried on.
    std::string s_;
};

/// Hairdos, shoes, hats, umbrellas and neck pieces.
class MallDressup : public Mall {
public:
    MallDressup();
};

/// Dresses, tops and bottoms, with the bags of all that the girl bought.
class MallDressup2 : public Mall {
public:
    MallDressup2();
};

/// A star thrown out by a purchase: it shrinks away as it is made, and takes itself off when it is gone.
class StarMc : public runtime::Clip {
public:
    StarMc() : StarMc(std::chrono::milliseconds(700)) {}

protected:
    explicit StarMc(runtime::Duration shrink) : shrink_(shrink) {}
    void setUp() override;

private:
    runtime::Duration shrink_;
};

/// A heart of a purchase, which takes longer to shrink.
class StarMc2 : public StarMc {
public:
    StarMc2() : StarMc(std::chrono::milliseconds(2000)) {}
};

/// The accessories' and the clothes' prices and rules.
const MallRules& accessoriesMall();
const MallRules& clothesMall();

} // namespace mall_dress_up
