/*
 * Finds display objects by walking the tree up through parents or down through children, by name,
 * path or ancestry. The pointers returned are plain ones that own nothing, and a failed search
 * gives null or an empty list. The name searches up the ancestors and down the whole subtree share
 * one matching rule, while the search among direct children has its own.
 */
#include "game_engine/util/lookups.h"

#include <string>

namespace game_engine::Util {
namespace {

// When matching by part, an unnamed object never matches, though an empty text would be found in
// any name. An exact match with an empty text does accept unnamed objects.
bool nameMatches(const std::string& name, std::string_view text, bool contains) {
    return contains ? !name.empty() && name.find(text) != std::string::npos : name == text;
}

void buildChildrenNameRec(const runtime::DisplayObject& container, std::string_view name, bool contains,
                          std::vector<runtime::DisplayObject*>& output) {
    for (const auto& child : container.children()) {
        // Descending before testing the child puts matches deeper down ahead of the ancestors that
        // hold them.
        buildChildrenNameRec(*child, name, contains, output);
        if (nameMatches(child->name(), name, contains))
            output.push_back(child.get());
    }
}

} // namespace

// Gives the direct child of the ancestor on the way to the object, which may be the object itself;
// null when the object is the ancestor or lies outside it.
runtime::DisplayObject* findChildContaining(const runtime::DisplayObject& ancestor, runtime::DisplayObject& object) {
    for (runtime::DisplayObject* each = &object; each != nullptr; each = each->parent())
        if (each->parent() == &ancestor)
            return each;
    return nullptr;
}

runtime::DisplayObject& getRoot(runtime::DisplayObject& object) {
    runtime::DisplayObject* top = &object;
    while (top->parent() != nullptr)
        top = top->parent();
    return *top;
}

// Follows the path piece by piece: "../b/c" goes to the parent, then to its "b", then to that
// one's "c". A leading "/" starts from the given root, or from the top of the chain when that is
// null.
runtime::DisplayObject* getDisplayObjectByPath(runtime::DisplayObject& start, std::string_view path,
                                               runtime::DisplayObject* root) {
    runtime::DisplayObject* at = &start;
    if (path.starts_with('/')) {
        at = root != nullptr ? root : &getRoot(start);
        path.remove_prefix(1);
    }
    while (at != nullptr) {
        const auto cut = path.find('/');
        const std::string_view piece = path.substr(0, cut);
        if (piece == "..") {
            // Goes up at least once, then on past parents that are `seenThrough`, so these do not
            // count as levels of the path.
            do
                at = at->parent();
            while (at != nullptr && at->seenThrough());
        } else if (piece != ".") {
            at = at->find(piece);
        }
        // Must come before the prefix is removed: `npos + 1` is 0, so nothing would be cut and the
        // last piece would be looked up again.
        if (cut == std::string_view::npos)
            break;
        path.remove_prefix(cut + 1);
    }
    return at;
}

runtime::DisplayObject* getAncestorByName(runtime::DisplayObject& object, std::string_view name, bool contains) {
    // Starts at the parent, so the object's own name is not tested.
    for (runtime::DisplayObject* each = object.parent(); each != nullptr; each = each->parent())
        if (nameMatches(each->name(), name, contains))
            return each;
    return nullptr;
}

// Looks at direct children only and skips those that are not clips. An empty text matches every
// clip here, even an unnamed one.
std::vector<runtime::Clip*> getChildrenByName(const runtime::DisplayObject& container, std::string_view text) {
    std::vector<runtime::Clip*> found;
    for (const auto& child : container.children())
        if (auto* clip = dynamic_cast<runtime::Clip*>(child.get());
            clip != nullptr && clip->name().find(text) != std::string::npos)
            found.push_back(clip);
    return found;
}

std::vector<runtime::DisplayObject*> getChildrenByNameRec(const runtime::DisplayObject& container,
                                                          std::string_view name, bool contains) {
    std::vector<runtime::DisplayObject*> found;
    buildChildrenNameRec(container, name, contains, found);
    return found;
}

void traceChildrenTypeName(runtime::Application& debug, const runtime::DisplayObject& container) {
    const std::string rule(10, '-');
    debug.debug(rule);
    debug.debug("NumChildren: " + std::to_string(container.childCount()));
    for (std::size_t index = 0; index < container.childCount(); ++index) {
        const runtime::DisplayObject& child = *container.childAt(index);
        debug.debug("Child[ " + std::to_string(index) + " ]: " + getClass(child).name() + " " + child.name());
    }
    debug.debug(rule);
}

} // namespace game_engine::Util
