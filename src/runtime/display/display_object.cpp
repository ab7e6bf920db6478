/*
 * Keeps the display tree: who holds whom, how each node looks and when it last changed. Parents
 * own their children through shared pointers and children point back with a raw one, so the list
 * and the back pointer must change together. Setters that alter the picture go through touch(),
 * which marks the node and its ancestors as changed. Adding and removing finish the change of the
 * tree before hooks and stage events run.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/stage.h"
#include "runtime/player.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace runtime {
namespace {

std::atomic<std::size_t> alive{0};

// One counter for all objects, so a fresh number is larger than any handed out before, whichever
// object gets it.
std::uint64_t lastRevision = 0;

void collectTree(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& into) {
    into.push_back(object.shared_from_this());
    for (const auto& child : object.children())
        collectTree(*child, into);
}

/// Tells the object and all inside it that it came onto the stage or left it.
void announce(DisplayObject& object, EventType type, Stage& stage) {
    std::vector<std::shared_ptr<DisplayObject>> tree;
    // Listeners may change the tree while the loop runs. The list taken beforehand keeps its
    // objects alive, and one that a listener takes out meanwhile still gets its event.
    collectTree(object, tree);
    for (const auto& each : tree) {
        if (!each->listens(type))
            continue;
        Event event(type, each);
        event.enter(Phase::target, each);
        stage.player().guarded([&] { each->notify(event); });
    }
}

} // namespace

DisplayObject::DisplayObject() {
    ++alive;
}

DisplayObject::DisplayObject(Content content) : content_(std::move(content)) {
    ++alive;
}

DisplayObject::~DisplayObject() {
    if (DisplayObject* mask = mask_.get())
        --mask->maskedCount_;
    // Children that are also held elsewhere outlive this object, and their raw pointer must not
    // lead back to it.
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
        // The climb ends at the movie's main object, whose parent belongs to another movie or to
        // none. An unnamed third child of iconE gives "movie.iconE.#2", unless it is seen through
        // and adds no step.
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
    // Marked even when the value stays the same: setting x to its present value still claims it.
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

void DisplayObject::setSmoothing(bool smoothing) {
    if (smoothing_ == smoothing)
        return;
    smoothing_ = smoothing;
    touch();
}

void DisplayObject::setBrightness(double brightness) {
    if (brightness_ == brightness)
        return;
    brightness_ = brightness;
    touch();
}

void DisplayObject::setMask(DisplayObject* mask) {
    // A mask counts the objects that use it, and isMask() reads that count. Setting the same mask
    // again takes one off and puts it back.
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
    // A child already in this list is taken out before it goes back in. With three children,
    // adding the first again asks for index 2, the end of the two that remain.
    const std::size_t top = children_.size() - (child->parent_ == this ? 1 : 0);
    return addChildAt(std::move(child), top);
}

DisplayObject& DisplayObject::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Finds the child if it is this object or an ancestor. The check comes before any change, so a
    // throw leaves the tree as it was.
    for (const DisplayObject* above = this; above != nullptr; above = above->parent_)
        if (above == child.get())
            throw std::invalid_argument("an object cannot hold itself: " + child->path());
    // Read while the old parent is still linked; afterwards the old stage could not be found.
    Stage* before = child->stage();
    if (child->parent_ != nullptr) {
        child->parent_->removeFromList(*child);
        child->parent_->touch();
    }
    DisplayObject& added = *child;
    // removeFromList() leaves parent_ alone, so it still names the old parent here. A new depth
    // under the same parent runs no added() hook.
    const bool moved = added.parent_ == this;
    added.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    touch();
    if (!moved)
        added.added();
    Stage* after = stage();
    // A move within one stage sends neither event; a move between two stages sends the removal
    // first.
    if (before != nullptr && after != before) {
        before->player().noticeRemoval();
        announce(added, EventType::removedFromStage, *before);
    }
    if (after != nullptr && after != before)
        announce(added, EventType::addedToStage, *after);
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
    // The child is already detached, so the stage is looked up from its former parent.
    if (Stage* left = stage()) {
        left->player().noticeRemoval();
        announce(child, EventType::removedFromStage, *left);
    }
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
    // The index counts the list without the child: in a, b, c, setting a to 1 gives b, a, c.
    // Larger indexes end on top.
    auto held = removeFromList(child);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(held));
    touch();
}

std::shared_ptr<DisplayObject> DisplayObject::removeFromList(DisplayObject& child) {
    // The child must be in this list, which the callers here know from its parent_. Changing
    // parent_, calling touch() and running hooks are left to them.
    const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each.get() == &child; });
    auto held = *found;
    children_.erase(found);
    return held;
}

DisplayObject* DisplayObject::findNamed(std::string_view name) const {
    for (const auto& child : children_) {
        // A part that is seen through is searched where it stands and not matched by its own name,
        // so a name inside it wins over the same name on a later sibling.
        if (child->seenThrough_) {
            if (DisplayObject* inside = child->findNamed(name))
                return inside;
        } else if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

void DisplayObject::touch() {
    revision_ = ++lastRevision;
    for (DisplayObject* above = parent_; above != nullptr; above = above->parent_)
        above->revision_ = lastRevision;
}

} // namespace runtime
