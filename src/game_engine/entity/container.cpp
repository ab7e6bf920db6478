/*
 * Finds, replaces and orders an entity's children, mostly by splitting instance names at the
 * separator and comparing whole parts. The static helpers work on names or lists of clips and need
 * no owner, while the lookups read the owner's children afresh on each call. Replacement and the
 * index queries pass their clips through checkChild, which reports null or another parent's child
 * through GameError, and then test the parent again themselves before acting.
 */
#include "game_engine/entity/container.h"

#include "game_engine/entity/entity.h"
#include "game_engine/error/error_handler.h"
#include "game_engine/main/text_tools.h"
#include "game_engine/util/placement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game_engine {
namespace {

const bool named = nameClass<Container, Object>("game_engine.entity::Container");

} // namespace

std::vector<std::string> Container::getNameParts(std::string_view name) {
    return splitAt(name, NAME_SEP);
}

std::vector<std::int32_t> Container::getIdParts(std::string_view name) {
    // A part is an id when it reads as a number that is whole and within 32 bits: "007" is 7, "-2" is -2, "4.0" is
    // 4 and an empty part 0.
    std::vector<std::int32_t> ids;
    for (const auto& part : getNameParts(name)) {
        double number = 0;
        const char* end = part.data() + part.size();
        const auto [stop, error] = std::from_chars(part.data(), end, number);
        // Parsing an empty part reports an error but leaves number at 0, so it is let through as
        // id 0. A part such as "12a" stops short of its end and is dropped.
        if (!part.empty() && (error != std::errc() || stop != end))
            continue;
        // The range is tested on the double, because casting one that does not fit is undefined.
        // "nan" fails the equality and "inf" the upper limit.
        if (number == std::trunc(number) && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            ids.push_back(static_cast<std::int32_t>(number));
    }
    return ids;
}

bool Container::hasTag(std::string_view name, std::string_view tag) {
    // Whole parts are compared: "door_cache" has the tag "cache", "door_cached" does not.
    const auto parts = getNameParts(name);
    return std::ranges::find(parts, tag) != parts.end();
}

void Container::makeVisible(const std::vector<runtime::Clip*>& clips, bool with_play) {
    for (runtime::Clip* clip : clips) {
        clip->show();
        if (with_play)
            clip->play();
    }
}

void Container::makeInvisible(const std::vector<runtime::Clip*>& clips) {
    for (runtime::Clip* clip : clips) {
        clip->stop();
        clip->hide();
    }
}

void Container::addBoundingBox(const std::vector<runtime::Clip*>& clips, double alpha, std::uint32_t colour) {
    for (runtime::Clip* clip : clips)
        Util::applyBoundingBox(*clip, alpha, colour);
}

const runtime::DisplayObject& Container::owner() const {
    return owner_;
}

void Container::checkChild(const runtime::DisplayObject* clip, std::string_view method) const {
    if (clip == nullptr || clip->parent() != &owner())
        GameError::throwError(*owner().movie(),
                              ErrorMethodIncompatibleParameters(Described::of(*this), std::string(method)));
    (void)named;
}

void Container::replaceChild(runtime::DisplayObject& clip, const std::shared_ptr<Entity>& entity) {
    checkChild(&clip, "replaceChild");
    if (clip.parent() != &owner())
        return;
    entity->setX(clip.x());
    entity->setY(clip.y());
    entity->setScaleX(clip.scaleX());
    entity->setScaleY(clip.scaleY());
    entity->setRotation(clip.rotation());
    // The index has to be read while the clip is still a child. With children A, clip, B it is 1;
    // once the clip is gone B moves down to 1, and inserting there puts the entity between A and B
    // again.
    const std::size_t index = owner().childIndex(clip);
    owner_.removeChild(clip);
    entity->setToCreate(false);
    owner_.addChildAt(entity, index);
}

bool Container::replaceChildByName(std::string_view name, const std::shared_ptr<Entity>& entity) {
    auto* clip = owner().find<runtime::Clip>(name);
    if (clip != nullptr)
        replaceChild(*clip, entity);
    return clip != nullptr;
}

runtime::Clip* Container::getChildByType(std::string_view className) const {
    const ClassTable::Entry* entry = ClassTable::find(className);
    // typeid(void) only fills the value for an unknown name; the next test returns before it is
    // compared.
    const Class wanted{entry != nullptr ? entry->type : typeid(void), {}};
    if (entry == nullptr || !Util::testClassExtendsClass(wanted, Class::of<runtime::Clip>()))
        return nullptr;
    for (const auto& child : owner().children())
        if (auto* clip = dynamic_cast<runtime::Clip*>(child.get());
            clip != nullptr && Util::testClassExtendsClass(Util::getClass(*clip), wanted))
            return clip;
    return nullptr;
}

runtime::Clip* Container::getChildbyName(std::string_view part) const {
    const auto found = getChildrenByName(part);
    return found.empty() ? nullptr : found.front();
}

std::vector<runtime::Clip*> Container::getChildrenByName(std::string_view part, bool numbered, int first) const {
    std::vector<runtime::Clip*> found;
    if (numbered) {
        // The run ends at the first gap: for the part "slot" with slot_1, slot_2 and slot_4
        // present, two clips are found.
        for (int n = first; runtime::Clip* clip = grab(part, n); ++n)
            found.push_back(clip);
        return found;
    }
    for (const auto& child : owner().children())
        if (auto* clip = dynamic_cast<runtime::Clip*>(child.get()); clip != nullptr && hasTag(*clip, part))
            found.push_back(clip);
    return found;
}

std::vector<runtime::DisplayObject*> Container::getChildrenByNameRec(std::string_view part) const {
    std::vector<runtime::DisplayObject*> found;
    const std::function<void(const runtime::DisplayObject&)> walk = [&](const runtime::DisplayObject& under) {
        for (const auto& child : under.children()) {
            if (dynamic_cast<const runtime::Clip*>(child.get()) != nullptr)
                walk(*child);
            // The full name is compared too, since a part never contains the separator: "left_arm"
            // can match a name but not a tag.
            if (child->name() == part || hasTag(*child, part))
                found.push_back(child.get());
        }
    };
    walk(owner());
    return found;
}

std::vector<runtime::DisplayObject*> Container::getChildrenByPrefix(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> wanted;
    // The prefixes are split and strung together in order, so {"a_b", "c"} asks for names starting
    // with the parts a, b, c: "a_b_c_1" matches, "a_bc" does not. An empty list matches every
    // child.
    for (const auto& prefix : prefixes)
        std::ranges::copy(getNameParts(prefix), std::back_inserter(wanted));
    std::vector<runtime::DisplayObject*> found;
    for (const auto& child : owner().children()) {
        const auto parts = getNameParts(*child);
        if (parts.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), parts.begin()))
            found.push_back(child.get());
    }
    return found;
}

std::size_t Container::getMaxIndex(const std::vector<runtime::DisplayObject*>& clips) const {
    // An empty list has no index to give, so it is reported in the same way as a null clip.
    if (clips.empty())
        checkChild(nullptr, "getMaxIndex");
    std::size_t index = 0;
    for (const auto* clip : clips) {
        checkChild(clip, "getMaxIndex");
        if (clip->parent() == &owner())
            index = std::max(index, owner().childIndex(*clip));
    }
    return index;
}

std::size_t Container::getMinIndex(const std::vector<runtime::DisplayObject*>& clips) const {
    if (clips.empty())
        checkChild(nullptr, "getMinIndex");
    // The search starts from the last index, the highest there can be. Without children it starts
    // at 0, as the unsigned count minus one would wrap round.
    std::size_t index = owner().childCount() == 0 ? 0 : owner().childCount() - 1;
    for (const auto* clip : clips) {
        checkChild(clip, "getMinIndex");
        if (clip->parent() == &owner())
            index = std::min(index, owner().childIndex(*clip));
    }
    return index;
}

runtime::DisplayObject* Container::lookUp(const std::string& name) const {
    return ErrorHandler::getChildByName(owner(), name);
}

} // namespace game_engine
