#include "runtime/display/display_object.h"

#include "runtime/display/stage.h"
#include "runtime/player.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace runtime {
namespace {

std::atomic<std::size_t> alive{0};
std::uint64_t lastRevision = 0;
std::uint64_t lastListener = 0;

Rect unitBox(Size size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

bool bitmapInked(const Bitmap& bitmap, Point point) {
    if (!unitBox(bitmap.size).contains(point))
        return false;
    const auto index = static_cast<std::size_t>(point.y) * static_cast<std::size_t>(bitmap.size.width) +
                       static_cast<std::size_t>(point.x);
    return index < bitmap.pixels.size() && (bitmap.pixels[index] >> 24) != 0;
}

bool textInked(const Text& text, Point point) {
    return std::ranges::any_of(layOut(text), [point](const PlacedGlyph& placed) {
        return placed.glyph->picture && placed.glyph->picture->inked(point - placed.pen);
    });
}

struct ContentBounds {
    std::optional<Rect> operator()(std::monostate) const { return std::nullopt; }
    std::optional<Rect> operator()(const PicturePtr& picture) const {
        return picture ? std::optional(picture->bounds) : std::nullopt;
    }
    std::optional<Rect> operator()(const Fill& fill) const { return fill.box; }
    std::optional<Rect> operator()(const Text& text) const {
        Rect box;
        for (const PlacedGlyph& placed : layOut(text))
            if (placed.glyph->picture)
                box = box.united(Matrix::translation(placed.pen).map(placed.glyph->picture->bounds));
        return box;
    }
    std::optional<Rect> operator()(const BitmapPtr& bitmap) const {
        return bitmap ? std::optional(unitBox(bitmap->size)) : std::nullopt;
    }
};

struct ContentInk {
    Point point;

    bool operator()(std::monostate) const { return false; }
    bool operator()(const PicturePtr& picture) const { return picture && picture->inked(point); }
    bool operator()(const Fill& fill) const { return fill.box.contains(point); }
    bool operator()(const Text& text) const { return textInked(text, point); }
    bool operator()(const BitmapPtr& bitmap) const { return bitmap && bitmapInked(*bitmap, point); }
};

void collectBounds(const DisplayObject& object, const Matrix& toSpace, Rect& box) {
    if (const auto own = object.contentBounds())
        box = box.united(toSpace.map(*own));
    for (const auto& child : object.children())
        collectBounds(*child, child->matrix().then(toSpace), box);
}

bool inkedBelow(const DisplayObject& object, const Matrix& fromStage, Point onStage) {
    const Point local = fromStage.map(onStage);
    if (std::visit(ContentInk{local}, object.content()))
        return true;
    return std::ranges::any_of(object.children(), [&](const auto& child) {
        const auto inverse = child->matrix().inverted();
        return inverse && inkedBelow(*child, fromStage.then(*inverse), onStage);
    });
}

} // namespace

std::vector<PlacedGlyph> layOut(const Text& text) {
    std::vector<PlacedGlyph> placed;
    if (!text.font)
        return placed;
    double pen = 0;
    for (const char letter : text.text) {
        const auto glyph = text.font->glyphs.find(letter);
        if (glyph == text.font->glyphs.end())
            continue;
        placed.push_back({&glyph->second, {pen, 0}});
        pen += glyph->second.advance;
    }
    const double shift = text.align == Align::left ? 0 : text.align == Align::center ? -pen / 2 : -pen;
    for (PlacedGlyph& glyph : placed)
        glyph.pen.x += shift;
    return placed;
}

DisplayObject::DisplayObject() {
    ++alive;
}

DisplayObject::DisplayObject(Content content) : content_(std::move(content)) {
    ++alive;
}

DisplayObject::~DisplayObject() {
    if (DisplayObject* mask = mask_.get())
        --mask->maskedCount_;
    for (const auto& child : children_)
        child->parent_ = nullptr;
    --alive;
}

std::size_t DisplayObject::aliveCount() {
    return alive;
}

void DisplayObject::setName(std::string name) {
    name_ = std::move(name);
    seenThrough_ = false;
}

std::string DisplayObject::path() const {
    std::string path;
    const auto prepend = [&path](const std::string& step) { path = path.empty() ? step : step + "." + path; };
    for (const DisplayObject* object = this;; object = object->parent_) {
        const auto own = object->movie_.lock();
        if (own && (object->parent_ == nullptr || object->parent_->movie() != own.get())) {
            prepend("movie");
            break;
        }
        if (object->parent_ == nullptr) {
            prepend(object->name_.empty() ? "stage" : object->name_);
            break;
        }
        if (!object->seenThrough_)
            prepend(object->name_.empty() ? "#" + std::to_string(object->parent_->childIndex(*object)) : object->name_);
    }
    return path;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_ != nullptr)
        top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

Movie* DisplayObject::movie() const {
    if (const auto own = movie_.lock())
        return own.get();
    return parent_ != nullptr ? parent_->movie() : nullptr;
}

void DisplayObject::joinMovie(const std::shared_ptr<Movie>& movie) {
    movie_ = movie;
}

void DisplayObject::set(Property property, double value) {
    setByCode_.set(static_cast<std::size_t>(property));
    setFromTimeline(property, value);
}

void DisplayObject::setFromTimeline(Property property, double value) {
    if (pose_[property] == value)
        return;
    pose_[property] = value;
    touch();
}

void DisplayObject::moveTo(Point point) {
    setX(point.x);
    setY(point.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivot(Point pivot) {
    pose_.pivot = pivot;
    touch();
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    touch();
}

bool DisplayObject::shown() const {
    for (const DisplayObject* object = this; object != nullptr; object = object->parent_)
        if (!object->visible_)
            return false;
    return true;
}

void DisplayObject::setPointerEnabled(bool enabled) {
    pointerEnabled_ = enabled;
}

void DisplayObject::setPointerChildren(bool enabled) {
    pointerChildren_ = enabled;
}

void DisplayObject::setButtonMode(bool on) {
    buttonMode_ = on;
}

void DisplayObject::setContent(Content content) {
    content_ = std::move(content);
    touch();
}

void DisplayObject::setText(std::string text) {
    if (auto* field = std::get_if<Text>(&content_); field != nullptr && field->text != text) {
        field->text = std::move(text);
        touch();
    }
}

std::string DisplayObject::text() const {
    const auto* field = std::get_if<Text>(&content_);
    return field != nullptr ? field->text : std::string();
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    filters_ = std::move(filters);
    touch();
}

void DisplayObject::setBrightness(double brightness) {
    if (brightness_ == brightness)
        return;
    brightness_ = brightness;
    touch();
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (DisplayObject* old = mask_.get())
        --old->maskedCount_;
    mask_ = mask != nullptr ? Ref<DisplayObject>(*mask) : Ref<DisplayObject>();
    if (mask != nullptr)
        ++mask->maskedCount_;
    touch();
}

DisplayObject* DisplayObject::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

DisplayObject& DisplayObject::addChild(std::shared_ptr<DisplayObject> child) {
    const std::size_t top = children_.size() - (child->parent_ == this ? 1 : 0);
    return addChildAt(std::move(child), top);
}

DisplayObject& DisplayObject::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    for (const DisplayObject* above = this; above != nullptr; above = above->parent_)
        if (above == child.get())
            throw std::invalid_argument("an object cannot hold itself: " + child->path());
    Stage* left = nullptr;
    if (child->parent_ != nullptr) {
        left = child->parent_->stage();
        child->parent_->removeFromList(*child);
        child->parent_->touch();
    }
    DisplayObject& added = *child;
    const bool moved = added.parent_ == this;
    added.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    touch();
    if (!moved)
        added.added();
    if (left != nullptr && stage() != left)
        left->player().noticeRemoval();
    return added;
}

std::shared_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject& child) {
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    if (found == children_.end())
        return nullptr;
    auto removedChild = *found;
    children_.erase(found);
    child.parent_ = nullptr;
    touch();
    child.removed();
    if (Stage* left = stage())
        left->player().noticeRemoval();
    return removedChild;
}

std::shared_ptr<DisplayObject> DisplayObject::removeFromParent() {
    return parent_ != nullptr ? parent_->removeChild(*this) : nullptr;
}

std::size_t DisplayObject::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    return static_cast<std::size_t>(found - children_.begin());
}

void DisplayObject::setChildIndex(DisplayObject& child, std::size_t index) {
    if (child.parent_ != this)
        return;
    child.depthSetByCode_ = true;
    auto held = removeFromList(child);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(held));
    touch();
}

std::shared_ptr<DisplayObject> DisplayObject::removeFromList(DisplayObject& child) {
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    auto held = *found;
    children_.erase(found);
    return held;
}

DisplayObject* DisplayObject::findNamed(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->seenThrough_) {
            if (DisplayObject* inside = child->findNamed(name))
                return inside;
        } else if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

Matrix DisplayObject::stageMatrix() const {
    Matrix result = matrix();
    for (const DisplayObject* above = parent_; above != nullptr; above = above->parent_)
        result = result.then(above->matrix());
    return result;
}

Point DisplayObject::toLocal(Point onStage) const {
    const auto inverse = stageMatrix().inverted();
    return inverse ? inverse->map(onStage) : Point{};
}

std::optional<Rect> DisplayObject::contentBounds() const {
    return std::visit(ContentBounds{}, content_);
}

Rect DisplayObject::bounds() const {
    Rect box;
    collectBounds(*this, stageMatrix(), box);
    return box;
}

Rect DisplayObject::bounds(const DisplayObject& space) const {
    const auto fromStage = space.stageMatrix().inverted();
    if (!fromStage)
        return {};
    Rect box;
    collectBounds(*this, stageMatrix().then(*fromStage), box);
    return box;
}

bool DisplayObject::hitTest(Point onStage, bool shape) const {
    if (!shape)
        return bounds().contains(onStage);
    const auto fromStage = stageMatrix().inverted();
    return fromStage && inkedBelow(*this, *fromStage, onStage);
}

bool DisplayObject::inkedAt(Point local) const {
    return std::visit(ContentInk{local}, content_);
}

void DisplayObject::on(EventType type, Handler handler, ListenOptions options) {
    const auto same = std::ranges::find_if(listeners_, [&](const Listener& listener) {
        return listener.type == type && listener.options.capture == options.capture && listener.handler.sameAs(handler);
    });
    if (same != listeners_.end())
        same->options = options;
    else
        listeners_.push_back({type, std::move(handler), options, ++lastListener});
}

void DisplayObject::off(EventType type, const Handler& handler, bool capture) {
    std::erase_if(listeners_, [&](const Listener& listener) {
        return listener.type == type && listener.options.capture == capture && listener.handler.sameAs(handler);
    });
}

bool DisplayObject::listens(EventType type) const {
    return std::ranges::any_of(listeners_, [type](const Listener& listener) { return listener.type == type; });
}

void DisplayObject::notify(Event& event) {
    const bool capture = event.phase() == Phase::capture;
    std::vector<Listener> due;
    std::ranges::copy_if(listeners_, std::back_inserter(due), [&](const Listener& listener) {
        return listener.type == event.type() && listener.options.capture == capture;
    });
    std::ranges::stable_sort(due, std::greater<>(), [](const Listener& listener) { return listener.options.priority; });
    for (const Listener& listener : due) {
        // A listener that an earlier one took off no longer hears the event.
        const bool still =
            std::ranges::any_of(listeners_, [&](const Listener& each) { return each.order == listener.order; });
        if (still)
            listener.handler(event);
    }
}

void DisplayObject::dispatch(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> line;
    for (DisplayObject* object = &event.target(); object != nullptr; object = object->parent_)
        line.push_back(object->shared_from_this());
    for (auto above = line.rbegin(); above + 1 < line.rend() && !event.stopped(); ++above) {
        event.enter(Phase::capture, *above);
        (*above)->notify(event);
    }
    for (std::size_t step = 0; step < line.size() && !event.stopped(); ++step) {
        event.enter(step == 0 ? Phase::target : Phase::bubble, line[step]);
        line[step]->notify(event);
    }
}

void DisplayObject::touch() {
    revision_ = ++lastRevision;
    for (DisplayObject* above = parent_; above != nullptr; above = above->parent_)
        above->revision_ = lastRevision;
}

std::string Handler::freshKey() {
    static std::uint64_t last = 0;
    return "#" + std::to_string(++last);
}

} // namespace runtime
