#pragma once

#include "runtime/display/filters.h"
#include "runtime/display/pose.h"
#include "runtime/display/ref.h"
#include "runtime/events/event.h"
#include "runtime/library/clip_definition.h"

#include <bitset>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace runtime {

class Movie;
class Stage;

/// Thrown when a child that must be there is not; the message names the whole path.
class MissingChild : public std::runtime_error {
public:
    explicit MissingChild(const std::string& path) : std::runtime_error("no child " + path) {}
};

/// A bitmap that code made while the movie runs, such as a snapshot of a clip.
using BitmapPtr = std::shared_ptr<const Bitmap>;

/// What an object draws itself, under its children. A picture, a box, a line of baked letters or a bitmap made
/// at run time; nothing for a plain container.
using Content = std::variant<std::monostate, PicturePtr, Fill, Text, BitmapPtr>;

/// A letter of a text field, with the pen's place in the field's units.
struct PlacedGlyph {
    const Font::Glyph* glyph;
    Point pen;
};

/// Where the letters of a text stand: along the baseline y 0, starting at x 0, ending there or centred on it as
/// the text is aligned. Letters that the font lacks are left out.
std::vector<PlacedGlyph> layOut(const Text& text);

/// A node of the display tree. Its parent owns it; anything else refers to it through `Ref`.
///
/// A renderer walks it from the stage: an object that is not visible is skipped with all it holds, and so is one
/// that serves as a mask; the others draw their content, then their children from back to front, through
/// `stageMatrix()`, with the product of the alphas on the way, clipped to the ink of `mask()` where one is set, and
/// then through `filters()` and `brightness()`. `revision()` tells whether anything below changed since it looked.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    explicit DisplayObject(Content content);
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// How many display objects are alive, all players together.
    static std::size_t aliveCount();

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// The names from the movie's main object down, joined by dots, such as "movie.iconE.iu1".
    std::string path() const;
    DisplayObject* parent() const { return parent_; }
    /// The stage when the object stands on it.
    Stage* stage() const;
    /// The movie that made the object; an object made by code joins the movie of the first parent it is added to.
    Movie* movie() const;
    void joinMovie(const std::shared_ptr<Movie>& movie);

    // Pose. What code sets here is its own from then on: keyframes no longer change it.

    const Pose& pose() const { return pose_; }
    double get(Property property) const { return pose_[property]; }
    void set(Property property, double value);
    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    void setX(double x) { set(Property::x, x); }
    void setY(double y) { set(Property::y, y); }
    void moveTo(Point point);
    void setScaleX(double scale) { set(Property::scaleX, scale); }
    void setScaleY(double scale) { set(Property::scaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { set(Property::rotation, degrees); }
    void setAlpha(double alpha) { set(Property::alpha, alpha); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Visible, and so are all its ancestors.
    bool shown() const;

    // Pointer flags

    /// Off: never the target itself; a press on it goes to what lies beneath.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled);
    /// Off: a press anywhere inside it targets the object itself.
    bool pointerChildren() const { return pointerChildren_; }
    void setPointerChildren(bool enabled);
    /// Shows the hand pointer over it; games also read it as "armed".
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on);
    /// An unnamed part of a timeline: the pointer and the code see through it to its parent.
    bool seenThrough() const { return seenThrough_; }

    // Look

    const Content& content() const { return content_; }
    void setContent(Content content);
    /// Replaces the text of a text field; does nothing to other content.
    void setText(std::string text);
    std::string text() const;

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);
    /// 0 draws as it is; 1 is all white. Photographic transitions pass through it.
    double brightness() const { return brightness_; }
    void setBrightness(double brightness);

    /// A hint that the object and all inside it change seldom, so that a renderer may keep them as one bitmap.
    bool cached() const { return cached_; }
    void setCached(bool cached) { cached_ = cached; }
    /// Whether a bitmap's pixels are blended when it is drawn scaled or turned, rather than shown as blocks. Off for
    /// a new object; pictures and lettering are drawn smoothed whatever it says.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    /// Shows this object only where the mask has ink. The mask is not drawn itself.
    DisplayObject* mask() const { return mask_.get(); }
    void setMask(DisplayObject* mask);
    bool isMask() const { return maskedCount_ > 0; }

    // Tree

    std::span<const std::shared_ptr<DisplayObject>> children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    DisplayObject* childAt(std::size_t index) const;
    /// Takes it from its old parent; on top, or at `index`.
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// The child, which is gone unless the caller keeps it.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::shared_ptr<DisplayObject> removeFromParent();
    std::size_t childIndex(const DisplayObject& child) const;
    /// Depth set by code, which the timeline keeps from then on.
    void setChildIndex(DisplayObject& child, std::size_t index);

    /// A direct child by name, seeing through unnamed parts; the first when several share it.
    template <class T = DisplayObject>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(findNamed(name));
    }
    /// The same, for a child that must be there and be of that kind: throws `MissingChild` otherwise.
    template <class T = DisplayObject>
    T& child(std::string_view name) const {
        if (T* found = find<T>(name))
            return *found;
        throw MissingChild(path() + "." + std::string(name));
    }
    template <class T = DisplayObject>
    Ref<T> ref() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

    // Geometry

    /// From the object's own units into its parent's.
    Matrix matrix() const { return pose_.matrix(); }
    /// From the object's own units into the stage's, or into its top ancestor's when it is off the stage.
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().map(local); }
    Point toLocal(Point onStage) const;
    /// What its content covers in its own units; nothing for a plain container.
    std::optional<Rect> contentBounds() const;
    /// What it and all below it cover, whatever their visibility or alpha, in `space`'s units (the stage's by
    /// default). Masks count as they are. Empty when nothing is there.
    Rect bounds() const;
    Rect bounds(const DisplayObject& space) const;
    /// Whether the stage boxes of the two overlap.
    bool touches(const DisplayObject& other) const { return bounds().overlaps(other.bounds()); }
    /// Whether the stage point is in its box, or with `shape`, on its ink or a child's.
    bool hitTest(Point onStage, bool shape = false) const;
    /// It and every visible object below it with ink of its own at the stage point, back to front, whatever their
    /// pointer flags.
    std::vector<DisplayObject*> objectsUnder(Point onStage);
    /// Whether its own content, without its children, has ink at the point in its own units.
    bool inkedAt(Point local) const;

    // Events

    /// The same handler added again for the same type and phase stays once, with its new priority. Ticks reach an
    /// object off the stage when it belongs to a movie and began to listen once it was made.
    void on(EventType type, Handler handler, ListenOptions options = {});
    void off(EventType type, const Handler& handler, bool capture = false);
    /// Listens for the custom events of one name.
    void on(std::string name, Handler handler, ListenOptions options = {});
    void off(std::string_view name, const Handler& handler, bool capture = false);
    /// Sends a custom event from this object.
    void emit(std::string name, std::any detail = {}, bool bubbles = true);
    bool listens(EventType type) const;
    /// Listens for the custom events of this name.
    bool listens(std::string_view name) const;
    /// Whatever listens to ticks now, on the stage or off it, in the order it began to.
    static std::vector<std::shared_ptr<DisplayObject>> ticking();
    std::size_t listenerCount() const { return listeners_.size(); }
    /// Sends the event down from the top ancestor (capture), to the object, and back up (bubble).
    void dispatch(Event& event);
    /// Runs this object's own listeners of the event's type and phase.
    void notify(Event& event);

    // Change

    /// Grows whenever something that is drawn changes here or below.
    std::uint64_t revision() const { return revision_; }

protected:
    /// Called by the timeline and the tweens, which must not take a property from the timeline.
    void setFromTimeline(Property property, double value);
    bool setByCode(Property property) const { return setByCode_.test(static_cast<std::size_t>(property)); }
    void touch();
    /// Hooks for subclasses that react to the tree.
    virtual void added() {}
    virtual void removed() {}
    virtual DisplayObject* findNamed(std::string_view name) const;

private:
    friend class Clip;
    friend class Movie;
    friend class Player;

    std::shared_ptr<DisplayObject> removeFromList(DisplayObject& child);
    void listen(EventType type, std::string name, Handler handler, ListenOptions options);
    void unlisten(EventType type, std::string_view name, const Handler& handler, bool capture);

    struct Listener {
        EventType type;
        /// For custom events: the name listened for.
        std::string name;
        Handler handler;
        ListenOptions options;
        std::uint64_t order;
    };

    std::string name_;
    DisplayObject* parent_ = nullptr;
    std::weak_ptr<Movie> movie_;
    Pose pose_;
    std::bitset<6> setByCode_;
    bool depthSetByCode_ = false;
    bool visible_ = true;
    bool pointerEnabled_ = true;
    bool pointerChildren_ = true;
    bool buttonMode_ = false;
    bool seenThrough_ = false;
    Content content_;
    std::vector<Filter> filters_;
    double brightness_ = 0;
    bool cached_ = false;
    bool smoothing_ = false;
    Ref<DisplayObject> mask_;
    int maskedCount_ = 0;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::vector<Listener> listeners_;
    std::uint64_t revision_ = 0;
};

} // namespace runtime
