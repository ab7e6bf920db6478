#pragma once

#include "salon_template/final_picture.h"
#include "two_child_salon/boy_salon.h"
#include "two_child_salon/girl_braids.h"
#include "two_child_salon/girl_salon.h"

namespace two_child_salon {

/// The two-child salon: a title, a chooser that opens the boy only once the girl is done, her salon and her
/// braids, his salon, and a final page that prints or saves his picture.
class TwoChildSalonTimeline : public salon::Shell {
public:
    TwoChildSalonTimeline();

    /// Both her screens are done: the chooser opens on the boy.
    bool girlDone() const { return girlDone_; }
    bool boyDone() const { return boyDone_; }

    void playbutfunc(runtime::Event& event);
    void downfun10(runtime::Event& event);

protected:
    void addScreens() override;

private:
    void startPage();
    void selectPage();
    void finalPage();
    void title();
    enum Child { girl, boy };
    void turnTo(Child child);
    void play(const salon::Effect& effect) { board().play(effect); }

    bool girlDone_ = false;
    bool boyDone_ = false;
    GirlSalon girlSalon_{*this};
    GirlBraids girlBraids_{*this, [this] { girlDone_ = true; }};
    BoySalon boySalon_{*this, [this] { boyDone_ = true; }};
    // The boy's scene is the picture; the buttons keep their children live.
    salon::FinalButtons finalButtons_{*this, {.picture = "bgMc", .fileName = "Cobbleway.jpg", .childrenLive = true}};
};

} // namespace two_child_salon
