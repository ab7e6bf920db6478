#pragma once

#include "salon_template/level.h"

namespace salon {

/// The sounds that the kit's components make, named by what they accompany.
struct KitSounds {
    Effect pick;   // a tool is taken, a marker pressed, a control pressed
    Effect drop;   // a tool is dropped on its target, a stroke is done
    Effect light;  // a tool lights up
    Effect rub;    // a rub tool comes into the hand, and goes back
    Effect panel;  // a panel slides in or out
    Effect bubble; // a thought bubble opens
    Effect dim;    // the screen dims for a wait or a chooser
};

/// The tool in hand: the main timeline's `dragMc`. Its frame is the tool (1 the empty hand); its hit child (the
/// movie's `CursorValues`) is the working end that every touch test uses.
class Cursor {
public:
    explicit Cursor(Shell& shell) : shell_(shell) {}

    int frame() { return clip().frame(); }
    bool shows(int tool) { return frame() == tool; }
    /// The tool follows the pointer in place of the system pointer.
    void take(int tool);
    /// The tool follows the pointer beside the system pointer, for tracing.
    void trace(int tool);
    /// Back to the empty hand, parked, the system pointer shown.
    void release();
    /// Whether the working end's box overlaps the part's box; a part not there touches nothing.
    bool touches(std::string_view part);
    runtime::Clip& clip() { return shell_.part("dragMc"); }

private:
    void follow(int tool);

    Shell& shell_;
};

/// A tool button, or a single-slot panel that offers one tool at a time. Its frame is its state: 1 idle, 2 ready,
/// 3 in use, 4 ready again; a panel's later tools are ready on its frames 5, 7, 9 and 11.
class Icon {
public:
    Icon(Shell& shell, std::string_view name) : shell_(shell), name_(name) {}

    std::string_view name() const { return name_; }
    runtime::Clip& clip() { return shell_.part(name_); }
    /// Lit and pressable: ready, the hand pointer on, growing under the pointer.
    void arm(int ready = 2);
    /// Back to idle.
    void putBack() { clip().gotoAndStop(1); }
    /// Ready for its second use, or a panel's next tool.
    void readyAgain(int frame = 4);
    /// Whether a press on this object picks it now.
    bool pressedReady(const runtime::Event& event, int ready);
    /// In use: it takes no more presses.
    void use();

private:
    Shell& shell_;
    std::string_view name_;
};

/// A clip whose frame shows one marker at a time; each marker is a named child, a drop zone or a press zone.
class Marker {
public:
    Marker(Shell& shell, std::string_view name) : shell_(shell), name_(name) {}

    void show(int frame) { shell_.part(name_).gotoAndStop(frame); }
    void clear() { show(1); }
    bool shows(int frame) { return shell_.part(name_).frame() == frame; }
    /// Shows a press zone and arms it; it stays armed, the frame test stops a second use.
    void arm(int frame, std::string_view zone);

private:
    Shell& shell_;
    std::string_view name_;
};

/// A rub: the tool moved over its target advances the target, and the companions with it, one frame a counted
/// move, until the target reaches its limit. Moves count whether or not the pointer is pressed.
struct Rub {
    /// The icon that gave the tool, back to idle when the rub ends; none for a tool handed over.
    std::string_view icon;
    /// The cursor frame of the tool.
    int tool = 0;
    std::string_view target;
    /// The part that the tool must touch, when it is not the target itself.
    std::string_view touched = {};
    /// The target advances only below this frame.
    int limit = 180;
    std::vector<std::string_view> companions;
    /// Told on every move with the tool in hand whether the move counted.
    std::function<void(bool counted)> feedback;
    /// The frames of the progress bar and of the hint that come in with the tool.
    int bar = 0;
    int hint = 0;
    /// Heard while the tool is in hand.
    std::optional<Effect> loop;
};

/// Rub panels that drop in from above the screen to their heights, and go back up to wait.
struct PanelDrop {
    double hintY = 0;
    double barY = 0;
    double awayY = -500;
};

/// The panels that come in with a rub tool: a progress bar whose frame is the rub, and a hint of how to do it.
struct RubPanels {
    std::string_view bar;
    std::string_view hint;
    Duration time = 1s;
    /// How they come: dropped in, or else the bar flies in from the right and the hint zooms in.
    std::optional<PanelDrop> drop;
};

/// Whether a press rule asks for the empty hand.
enum class Hand { any, empty };

/// A gesture from a guide's start marker `arrowhit1` to its end marker `arrowhit4`, drawn with the tracing cursor
/// in one movement. Its stage: 0 idle, 1 started, 2 the end reached, 3 done; its armed flag is set by a press.
class Stroke {
public:
    struct Values {
        std::string_view guide;
        /// The cursor frames that draw it; the first is the one that `offer` hands over.
        std::vector<int> tracingFrames = {39};
    };
    /// What a finished stroke does, by the guide's frame.
    using Done = std::function<void(int guideFrame)>;

    Stroke(Shell& shell, Values values) : shell_(shell), values_(std::move(values)) {}

    int stage() const { return stage_; }
    bool armed() const { return armed_; }
    void reset();
    /// Shows the guide's path and puts the tracing cursor in hand.
    void offer(int guideFrame);
    /// The rules that draw it, for the level's press, release and move handlers.
    Rule arming();
    Rule letGo();
    Rule tracing(Done done);
    /// Clears the guide and the state after a stroke.
    void finish();

private:
    bool tracingNow();

    Shell& shell_;
    Values values_;
    int stage_ = 0;
    bool armed_ = false;
};

/// A panel of style pictures and an OK button. The first picture pressed is the choice and brings OK in; a later
/// one moves the choice. OK answers once and closes the panel, and from then on the pictures take no presses.
/// The pictures may lie on several pages of the panel; those of the page shown are the ones that answer.
class StyleChooser {
public:
    struct Values {
        std::string_view panel;
        /// Children of the panel, counted from 1 in this order.
        std::vector<std::string_view> pictures;
        std::string_view ok;
        /// Dimmed behind the panel while it is open; none when empty.
        std::string_view overlay = {};
        /// A child of each picture, shown on the chosen one alone; the chosen picture then keeps its own frame,
        /// and stays pressable, instead of going to its frame 2.
        std::string_view tick = {};
        /// How long the panel takes to come and go, and whether it comes in through a flash too.
        Duration time = 1s;
        bool flash = false;
        /// Whether OK comes in by a zoom, and sounds the dimming as the panel leaves.
        bool okZooms = true;
        bool dimsAtOk = true;
    };
    /// Called at OK with the chosen picture, counted from 1.
    using Chosen = std::function<void(int choice)>;

    StyleChooser(Shell& shell, KitSounds sounds, Values values)
        : shell_(shell), sounds_(sounds), values_(std::move(values)) {}

    /// 0 until a picture is pressed.
    int choice() const { return choice_; }
    void reset() { choice_ = 0; }
    void open();
    /// Sets up the pictures of the page shown, ticks hidden, each flashing in; for a panel with ticks.
    void showPage();
    /// The press rules of the pictures and of OK.
    Rule choosing();
    Rule confirming(Chosen chosen);

private:
    void choose(std::size_t picture);
    /// The picture, if it is on the page shown.
    runtime::Clip* picture(std::size_t index);

    Shell& shell_;
    KitSounds sounds_;
    Values values_;
    int choice_ = 0;
};

/// Two arrows that turn a panel's pages, one on and one back. Where an arrow leads nowhere it is switched off: it
/// takes no presses and looks greyed.
class PageArrows {
public:
    PageArrows(Shell& shell, std::string_view on, std::string_view back) : shell_(shell), on_(on), back_(back) {}

    /// Hand pointers and growing under the pointer; both switched off.
    void setUp();
    /// Only the arrow on, or only the arrow back, can be used.
    void atFirst() { turnable(true, false); }
    void atLast() { turnable(false, true); }
    void setVisible(bool visible);
    /// Switches both off.
    void stop() { turnable(false, false); }

private:
    void turnable(bool on, bool back);
    void switchTo(std::string_view arrow, bool usable);

    Shell& shell_;
    std::string_view on_;
    std::string_view back_;
};

/// A level made of the kit: steps, pointer rules built from tools, markers, rubs and strokes, and the components
/// that show what comes next.
class ToolLevel : public Level {
public:
    ToolLevel(Shell& shell, std::string screen, KitSounds sounds) : Level(shell, std::move(screen)), sounds_(sounds) {}

protected:
    /// Lights the icon with its sound.
    void light(Icon& icon, int ready = 2);
    /// Lights a used icon again on a ready frame of its own, with the same sound.
    void relight(Icon& icon, int ready);
    /// Every drop also clears this marker.
    void clearOnDrop(Marker& marker) { dropMarker_ = &marker; }
    /// Where the rubs' bar and hint are.
    void useRubPanels(RubPanels panels) { rubPanels_ = panels; }
    /// A hidden part comes out on its marked frame 2, to show where the tool in hand goes.
    void mark(std::string_view target);
    /// The rub tool is in hand: its loop, its bar and its hint come in.
    void beginRub(const Rub& rub);
    /// The bar and the hint come in on their frames, or leave, without a sound.
    void showRubPanels(int hint, int bar);
    void hideRubPanels();
    /// The rub is done: the tool goes back to its icon and the panels leave.
    void endRub(const Rub& rub);

    /// A press that picks the icon on its ready frame: it goes in use and the tool comes into the hand.
    Rule pick(Icon& icon, int ready, int tool, std::function<void()> then = {});
    /// A release with the tool in hand over the target: the tool leaves the hand, the marker clears, and the
    /// effect follows. A release anywhere else keeps the tool in hand.
    Rule drop(int tool, std::string_view target, std::function<void()> effect);
    /// The same over a marked part, which must show its marked frame 2.
    Rule dropOnMarked(int tool, std::string_view target, std::function<void()> effect);
    /// A press on an armed zone of the marker while it shows `frame`.
    Rule pressZone(Marker& marker, int frame, std::string_view zone, std::function<void()> effect,
                   Hand hand = Hand::any);
    /// A press on a control while its hand pointer is on.
    Rule press(std::string_view control, std::function<void()> effect);
    Rule rub(const Rub& rub);
    /// The level-done button: it answers once, the stage handlers go, and the screen follows.
    Rule leaveBy(std::string_view button, std::string_view screen, std::function<void()> before = {});

    /// A thought bubble, zooming in: its frame, 2 unless the level has several. What it holds, its inner clip `wish`
    /// when it has one, shows what the child wants next: that clip's frame `wish`.
    void openBubble(std::string_view bubble, int frame = 2, int wish = 0);
    void closeBubble(std::string_view bubble) { part(bubble).gotoAndStop(1); }
    /// A dimmed screen behind a wait or a chooser.
    void dim(std::string_view overlay);
    void undim(std::string_view overlay) { fadeOut(part(overlay)); }
    /// A single-slot or page panel comes in on `frame`.
    void slideIn(std::string_view panel, int frame, double x);
    /// A page panel leaves, with its sound, as its last icon is taken.
    void slideOut(std::string_view panel, double x);
    /// A level-done banner comes in; its button leaves the screen.
    void showBanner(std::string_view banner, GridPoint from);

    const KitSounds& sounds() const { return sounds_; }
    Cursor cursor{shell_};

private:
    Rule dropWhen(int tool, std::string_view target, std::optional<int> marked, std::function<void()> effect);

    KitSounds sounds_;
    Marker* dropMarker_ = nullptr;
    RubPanels rubPanels_;
};

} // namespace salon
