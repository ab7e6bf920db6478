/*
 * Runs the timeline of a clip. Both build() and enter() settle the frame number, let
 * placeChildren() bring the children in line with it, and then run the frame's script through
 * runScript(). Ticks reach the same path by way of enter(). Scripts and handlers may jump, remove
 * or drop clips while these methods are still running, so the steps after such calls check the
 * frame, the parent or the retired flag again.
 */
#include "runtime/display/clip.h"

#include "runtime/movie.h"
#include "runtime/player.h"

#include <algorithm>

namespace runtime {
namespace {

// Stands in until bind() is called, so definition_ can be read without a null check.
const ClipDefinition blank;

// Outside a movie there is no player to go through, so the code runs directly and what it throws
// reaches the caller.
void guarded(const DisplayObject& object, const std::function<void()>& code) {
    if (const Movie* movie = object.movie())
        movie->player().guarded(code);
    else
        code();
}

} // namespace

Clip::Clip() : definition_(&blank) {}

Clip::~Clip() = default;

void Clip::bind(const ClipDefinition& definition, const std::shared_ptr<Movie>& movie) {
    definition_ = &definition;
    if (movie) {
        // Holding the library keeps `definition` alive behind the raw pointer. Without a movie the
        // caller has to set library_ itself, as make() does.
        library_ = movie->sharedLibrary();
        joinMovie(movie);
    }
    // The pointer picks a button's frame, so ticks must not advance it; play() leaves buttons
    // alone too.
    if (definition.button) {
        playing_ = false;
        setPointerChildren(false);
        setButtonMode(true);
    }
}

void Clip::build() {
    if (built_)
        return;
    // Scripts may drop the last owner of this clip, such as by closing its movie, while it builds.
    const auto keep = weak_from_this().lock();
    // Set before any script can run: enter() ignores jumps on an unbuilt clip, so set-up code
    // could not jump otherwise, and a second build() from inside returns at once.
    built_ = true;
    // A start frame past the end falls back to the last one: 9 in a clip of 5 frames starts on 5.
    // The clamp needs a frame count of at least 1.
    frame_ = std::clamp(startFrame_, 1, frameCount());
    placeChildren();
    touch();
    const int first = frame_;
    if (classSetUp_)
        guarded(*this, [this] { classSetUp_(*this); });
    guarded(*this, [this] { setUp(); });
    // Set-up code that jumped has run the script of the frame it jumped to, and passed the first.
    if (frame_ == first)
        runScript();
}

const std::string& Clip::label() const {
    static const std::string none;
    const std::string* found = &none;
    // The last match in list order wins, which relies on labels sorted by frame. With labels on 1
    // and 10, frame 12 gives the second and frame 9 the first.
    for (const Label& each : definition_->labels)
        if (each.frame <= frame_)
            found = &each.name;
    return *found;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(definition_->labels, label, &Label::name);
    return found != definition_->labels.end() ? std::optional(found->frame) : std::nullopt;
}

void Clip::play() {
    if (!definition_->button)
        playing_ = true;
}

void Clip::stop() {
    playing_ = false;
}

void Clip::gotoAndPlay(int frame) {
    // The playing state is set before the jump so that the new frame has the last word: a stop
    // defined on it, or a stop() in its script, still holds. gotoAndStop() keeps the same order,
    // so a script there may call play().
    play();
    enter(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    enter(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    const auto frame = frameOf(label);
    if (!frame)
        throw MissingLabel(path() + " " + std::string(label));
    gotoAndPlay(*frame);
}

void Clip::gotoAndStop(std::string_view label) {
    const auto frame = frameOf(label);
    if (!frame)
        throw MissingLabel(path() + " " + std::string(label));
    gotoAndStop(*frame);
}

void Clip::nextFrame() {
    // On the last frame enter() clamps the number back to the frame shown and does nothing, but
    // the clip is stopped all the same.
    gotoAndStop(frame_ + 1);
}

void Clip::prevFrame() {
    gotoAndStop(frame_ - 1);
}

void Clip::script(int frame, std::function<void()> script) {
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void Clip::script(std::string_view label, std::function<void()> script) {
    const auto frame = frameOf(label);
    if (!frame)
        throw MissingLabel(path() + " " + std::string(label));
    // The label is turned into a frame number once, here. The `this->` is needed because the
    // parameter hides the method's name.
    this->script(*frame, std::move(script));
}

void Clip::tick() {
    if (!built_ || retired_)
        return;
    // Taken before the step, so children made by this tick's frame wait for the next one. The
    // parent check below drops those that the step, or an earlier sibling, has taken away.
    const std::vector<std::shared_ptr<DisplayObject>> before(children().begin(), children().end());
    // Wraps from the last frame to 1. A clip that follows its parent does not step here; the
    // parent's placeChildren() moves it.
    if (playing_ && !follows_ && frameCount() > 1)
        enter(frame_ == frameCount() ? 1 : frame_ + 1);
    for (const auto& child : before)
        if (child->parent() == this)
            tickTree(*child);
}

void Clip::enter(int frame) {
    // Clamping comes before the comparison, so a jump to 0 while frame 1 is shown counts as no
    // jump and runs nothing.
    frame = std::clamp(frame, 1, frameCount());
    if (!built_ || retired_ || frame == frame_)
        return;
    const auto keep = weak_from_this().lock();
    frame_ = frame;
    placeChildren();
    touch();
    // A child's first script may have jumped this clip on; that jump ran the newer frame's script.
    if (frame_ == frame)
        runScript();
}

void Clip::runScript() {
    if (retired_)
        return;
    const int shown = frame_;
    // Stops take effect before the script runs, so a script may start the clip again with play().
    if (definition_->button || std::ranges::find(definition_->stops, shown) != definition_->stops.end())
        playing_ = false;
    const auto found = scripts_.find(shown);
    if (found == scripts_.end())
        return;
    // Runs a copy, because the script may replace or erase its own entry in scripts_ while it is
    // running.
    const auto script = found->second;
    guarded(*this, script);
}

void Clip::placeChildren() {
    // Taking a child off may run pointer handlers, which may jump this clip again; each step checks what is left.
    const auto& placements = definition_->placements;
    const int shown = frame_;
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    // Ended placements leave the list before any child is removed, so a jump made by a removal
    // handler finds instances_ already in step with `shown`. Entries whose object code took away
    // also stay until here, which keeps their placements from being filled again.
    std::erase_if(instances_, [&](const Instance& instance) {
        if (placements[instance.placement].standsOn(shown))
            return false;
        if (auto object = instance.object.lock(); object && object->parent() == this)
            leaving.push_back(std::move(object));
        return true;
    });
    for (const auto& object : leaving) {
        // Retired first, so that handlers run by the removal cannot make the leaving clip enter a
        // frame or run a script.
        retire(*object);
        if (object->parent() == this)
            removeChild(*object);
    }
    // A nested jump has already placed the children of the newer frame; going on would mix in
    // those of the old one.
    if (frame_ != shown)
        return;

    std::vector<std::shared_ptr<DisplayObject>> fresh;
    for (std::size_t index = 0; index < placements.size(); ++index) {
        const bool made =
            std::ranges::any_of(instances_, [index](const Instance& each) { return each.placement == index; });
        if (made || !placements[index].standsOn(shown))
            continue;
        auto object = make(placements[index]);
        addChildAt(object, depthFor(index));
        instances_.push_back({index, Ref<DisplayObject>(object)});
        fresh.push_back(std::move(object));
    }

    // Works on a copy, since a following clip's scripts may jump this clip and change instances_.
    // Masks are set only now because a mask's placement may come later in the list than the child
    // it masks.
    for (const Instance& instance : std::vector(instances_)) {
        const auto object = instance.object.lock();
        if (!object || object->parent() != this)
            continue;
        const Placement& placement = placements[instance.placement];
        // Fresh children were posed in make().
        if (std::ranges::find(fresh, object) == fresh.end())
            poseChild(*object, placement);
        if (placement.mask) {
            const auto mask = std::ranges::find(instances_, *placement.mask, &Instance::placement);
            if (mask != instances_.end() && object->mask() != mask->object.get())
                object->setMask(mask->object.get());
        }
        // Followers take this clip's frame number, clamped to their own length: on frame 12 a
        // follower of 8 frames shows 8. Fresh ones are not built yet and start from startFrame_
        // instead.
        if (auto* clip = dynamic_cast<Clip*>(object.get()); clip != nullptr && clip->follows_ && clip->built_)
            clip->enter(shown);
    }

    // Built last, when all siblings stand in place, so a child's first script can reach them. An
    // earlier sibling's script may have removed a child, which is then left unbuilt.
    for (const auto& object : fresh)
        if (auto* clip = dynamic_cast<Clip*>(object.get()); clip != nullptr && object->parent() == this)
            clip->build();
}

// Finds the child index that keeps timeline children in placement order. Children added or moved
// by code do not count: with placement 0, a code child and placement 2 standing, placement 1 goes
// to index 2, just below placement 2. With no higher placement it goes right above the last lower
// one.
std::size_t Clip::depthFor(std::size_t placement) const {
    const auto placementOf = [this](const DisplayObject& child) -> std::optional<std::size_t> {
        if (child.depthSetByCode_)
            return std::nullopt;
        const auto found =
            std::ranges::find_if(instances_, [&](const Instance& each) { return each.object.get() == &child; });
        return found != instances_.end() ? std::optional(found->placement) : std::nullopt;
    };
    std::size_t depth = 0;
    for (std::size_t index = 0; index < childCount(); ++index) {
        const auto other = placementOf(*childAt(index));
        if (!other)
            continue;
        if (*other > placement)
            return index;
        depth = index + 1;
    }
    return depth;
}

std::shared_ptr<DisplayObject> Clip::make(const Placement& placement) {
    std::shared_ptr<DisplayObject> object;
    if (const auto* nested = std::get_if<NestedClip>(&placement.content)) {
        const ClipDefinition& definition = library_->clips.at(nested->definition);
        std::shared_ptr<Clip> clip;
        if (Movie* own = movie())
            clip = own->instantiate(definition);
        else {
            clip = std::make_shared<Clip>();
            clip->bind(definition, nullptr);
            clip->library_ = library_;
        }
        if (nested->heldFrame) {
            clip->startFrame_ = *nested->heldFrame;
            clip->playing_ = false;
        }
        // Comes after the held frame and overrides it: a follower starts on the frame its parent
        // shows now.
        if (nested->follows) {
            clip->startFrame_ = frame_;
            clip->follows_ = true;
            clip->playing_ = false;
        }
        object = std::move(clip);
    } else {
        object = std::make_shared<DisplayObject>(std::visit(
            [](const auto& content) -> Content {
                // Nested clips took the branch above; this case is here because the visitor must
                // compile for every alternative.
                if constexpr (std::is_same_v<std::decay_t<decltype(content)>, NestedClip>)
                    return std::monostate{};
                else
                    return content;
            },
            placement.content));
    }
    object->name_ = placement.name;
    object->seenThrough_ = placement.name.empty();
    object->visible_ = !placement.hidden;
    if (placement.ignoresPointer) {
        object->pointerEnabled_ = false;
        object->pointerChildren_ = false;
    }
    // The whole pose goes in first, then the tracks write their values for the current frame over
    // it.
    object->pose_ = placement.pose;
    poseChild(*object, placement);
    return object;
}

void Clip::poseChild(DisplayObject& child, const Placement& placement) const {
    for (const Track& track : placement.tracks)
        if (!child.setByCode(track.property))
            child.setFromTimeline(track.property, track.valueAt(frame_));
}

void Clip::retire(DisplayObject& object) {
    if (auto* clip = dynamic_cast<Clip*>(&object)) {
        clip->retired_ = true;
        clip->playing_ = false;
    }
    // Goes through plain objects as well, so clips nested below them are retired too.
    for (const auto& child : object.children())
        retire(*child);
}

void Clip::pointerState(int frame) {
    // A button with too few frames keeps the one it shows: with two frames, pressing asks for 3
    // and changes nothing.
    if (definition_->button && frame <= frameCount())
        enter(frame);
}

void tickTree(DisplayObject& root) {
    if (auto* clip = dynamic_cast<Clip*>(&root)) {
        // The clip's tick() visits its own children, so going on to the loop below would tick them
        // twice.
        clip->tick();
        return;
    }
    const std::vector<std::shared_ptr<DisplayObject>> before(root.children().begin(), root.children().end());
    for (const auto& child : before)
        if (child->parent() == &root)
            tickTree(*child);
}

} // namespace runtime
