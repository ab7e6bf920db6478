/*
 * Finds a body's direct children by parts of their names and acts on the item clips among them.
 * Nothing is cached: each call searches the present children again, so added or renamed clips
 * count at once. Copying and replacing work on whole bodies and need them owned by shared
 * pointers.
 */
#include "game_engine/body/body.h"

#include "game_engine/main/class_names.h"
#include "game_engine/util/placement.h"

namespace game_engine {
namespace {

const bool named = nameClass<Body, Entity>("game_engine.body::Body");

} // namespace

void Body::setUp() {
    (void)named;
    Entity::setUp();
    stop();
    recursive_awareness = true;
}

bool Body::isItem(const runtime::DisplayObject& child) {
    // The tag may stand anywhere in the name, in lower case: "item_2" and "bigitem" both match. A
    // child that isn't a clip never does, which is what the static cast in getItems relies on.
    return dynamic_cast<const runtime::Clip*>(&child) != nullptr && child.name().find(ITEM_TAG) != std::string::npos;
}

std::vector<runtime::Clip*> Body::getItems() const {
    std::vector<runtime::Clip*> items;
    for (const auto& child : children())
        if (isItem(*child))
            items.push_back(static_cast<runtime::Clip*>(child.get()));
    return items;
}

void Body::hideItems() {
    for (runtime::Clip* item : getItems()) {
        // Only the alpha changes, not the visible flag, so show() alone would not bring an item
        // back.
        item->setAlpha(0);
        item->stop();
    }
}

void Body::stopItems() {
    for (runtime::Clip* item : getItems())
        item->stop();
}

std::vector<runtime::DisplayObject*> Body::getElementsByName(std::string_view text) const {
    std::vector<runtime::DisplayObject*> found;
    for (const auto& child : children())
        if (child->name().find(text) != std::string::npos)
            found.push_back(child.get());
    return found;
}

std::shared_ptr<Body> Body::clone() const {
    auto copy = std::make_shared<Body>();
    // The exact type is compared because the copy is always a plain Body: only then is it bound to
    // this clip's definition. A derived body's copy merely joins the movie.
    if (movie() != nullptr && typeid(*this) == typeid(Body))
        copy->bind(definition(), movie()->shared_from_this());
    else if (movie() != nullptr)
        copy->joinMovie(movie()->shared_from_this());
    copy->build();
    Util::clone(*this, *copy);
    return copy;
}

void Body::replaceBody(Body& other) {
    // A body without a parent gives null here too, and the call then does nothing.
    auto* holder = dynamic_cast<Entity*>(other.parent());
    if (holder == nullptr)
        return;
    holder->container.replaceChild(other, std::static_pointer_cast<Entity>(shared_from_this()));
}

} // namespace game_engine
