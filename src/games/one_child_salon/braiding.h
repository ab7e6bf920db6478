#pragma once

#include "one_child_salon/later_level.h"

#include <array>

/// The braiding level, and what the accessories and finishing levels take from it: the braid styles, the bubble
/// that pops up at random and the three-zone stroke.
namespace one_child_salon {

/// What the chooser plays here: a click for a pick and for OK, the magic chime as it comes in.
inline constexpr salon::KitSounds choosingSounds{.pick = sounds::clicksound,
                                                 .drop = sounds::clicksound,
                                                 .light = sounds::iconsound1,
                                                 .rub = sounds::magicsound,
                                                 .panel = sounds::magicsound,
                                                 .bubble = sounds::magicsound,
                                                 .dim = sounds::magicsound};

/// The cursor of this movie: the braiding tool is its frame 62, an accessory one of the 36 frames after it.
inline constexpr int braidingCursor = 62;

/// One of the six braid styles. Its strokes show the guide frames after its offset, one each; the braid grows a
/// picture with every stroke but the unchanged ones, and a bubble pops up after some.
struct BraidStyle {
    std::string_view step;
    int guideOffset = 0;
    int strokes = 0;
    std::vector<int> unchanged;
    std::vector<int> bubbles;

    /// The braid's last picture, which the later levels and the final page show.
    int finalFrame() const { return 1 + strokes - static_cast<int>(unchanged.size()); }
};

inline constexpr int braidStyleCount = 6;
/// Style 1 to `braidStyleCount`.
const BraidStyle& braidStyle(int style);

/// The bubble `dreamMc`: one of its six pictures, at random, zooms in and goes 2.5 s later. It takes no presses,
/// and the screen plays on under it.
class RandomBubble {
public:
    explicit RandomBubble(salon::Shell& shell) : shell_(shell) {}

    void dreamFun1();

private:
    void dreamFun2();

    salon::Shell& shell_;
};

/// A stroke across the three zones `hit1`, `hit2`, `hit3` of the guide shown, in that order, in one press of the
/// braiding cursor. Its state: 0 waiting for a press, 1 pressed, 2 and 3 the first and second zone crossed, 4 done
/// until the next guide. A release before the end starts it over; leaving a zone does not.
class ThreeZoneStroke {
public:
    /// `state` is the movie's own field.
    ThreeZoneStroke(salon::Shell& shell, std::string_view guide, int& state)
        : shell_(shell), guide_(guide), state_(state) {}

    int state() const { return state_; }
    void reset() { state_ = 0; }
    /// The guide shows its frame, and the braiding cursor comes into the hand.
    void offer(int guideFrame);
    /// The rules of the press, release and move handlers. One move crosses at most one zone.
    salon::Rule pressing();
    salon::Rule releasing();
    salon::Rule tracing(std::function<void()> done);

private:
    bool acting();

    salon::Shell& shell_;
    std::string_view guide_;
    int& state_;
};

/// A line to the debug output.
void writeDebug(salon::Shell& shell, std::string_view line);

/// "level2": the player picks a style on two pages of pictures, then braids it stroke by stroke; the banner leads
/// on to the accessories or back to the chooser.
class Braiding : public LaterLevel {
public:
    explicit Braiding(OneChildSalonTimeline& timeline);

    void enter() override;

private:
    void choosing();
    void braiding();
    void finishing();
    /// The stroke step of the chosen style.
    void strokeDone();
    void showPage(int page);
    /// Leaves by a button of the banner, which answers once.
    salon::Rule leaveByBanner(std::string_view button, std::string_view screen);
    const BraidStyle& style();

    salon::StyleChooser chooser{shell_,
                                choosingSounds,
                                {.panel = "selectMc",
                                 .pictures = {"hair1", "hair2", "hair3", "hair4", "hair5", "hair6"},
                                 .ok = "okBtn",
                                 .tick = "tick",
                                 .time = std::chrono::milliseconds(800),
                                 .flash = true,
                                 .okZooms = false,
                                 .dimsAtOk = false}};
    salon::PageArrows pages{shell_, "a3_1", "a3_2"};
    ThreeZoneStroke stroke;
    RandomBubble bubble{shell_};
};

} // namespace one_child_salon
