#pragma once

#include "game_engine/util/dispatch.h"

#include "runtime/display/clip.h"
#include "runtime/movie.h"
#include "runtime/services/application.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace game_engine::Util {

// Display tree lookups. A class is given as a template argument; an object is of the class when it is an instance
// of it or of a class derived from it.

template <class C>
bool isInstance(const runtime::DisplayObject& object) {
    if constexpr (std::derived_from<runtime::DisplayObject, C>)
        return true;
    else
        return dynamic_cast<const C*>(&object) != nullptr;
}

/// The object itself, or its ancestor whose parent is the ancestor given; nothing when that is not above it.
runtime::DisplayObject* findChildContaining(const runtime::DisplayObject& ancestor, runtime::DisplayObject& object);
/// The top of the object's parent chain: the stage for an object on it, the object itself when it has no parent.
runtime::DisplayObject& getRoot(runtime::DisplayObject& object);
/// Follows a path of instance names joined by "/", where ".." is the parent and "." stays; a leading "/" starts at
/// the root given or, without one, at the top of the chain. Nothing once a step leads nowhere. The steps are those
/// that code sees: a name is looked up as `find` looks it up, and ".." passes over the unnamed parts of a timeline.
runtime::DisplayObject* getDisplayObjectByPath(runtime::DisplayObject& start, std::string_view path,
                                               runtime::DisplayObject* root = nullptr);

/// The nearest ancestor of the class, or the object itself when asked and of the class.
template <class C>
C* findAncestorOfClass(runtime::DisplayObject& object, bool includeSelf = false) {
    for (runtime::DisplayObject* each = includeSelf ? &object : object.parent(); each != nullptr; each = each->parent())
        if (auto* found = dynamic_cast<C*>(each))
            return found;
    return nullptr;
}

/// The object itself or its nearest ancestor of the class, but never the main object of the movie it stands in on
/// the stage: the walk gives nothing once it reaches that. Off the stage it runs to the top of the chain.
template <class C>
C* getParentByType(runtime::DisplayObject& object) {
    const runtime::Movie* movie = object.movie();
    const runtime::DisplayObject* root = object.stage() != nullptr && movie != nullptr ? movie->main() : nullptr;
    runtime::DisplayObject* each = &object;
    while (each != nullptr && !isInstance<C>(*each) && each != root)
        each = each->parent();
    return each == nullptr || each == root ? nullptr : dynamic_cast<C*>(each);
}

/// The nearest ancestor, not the object itself, whose instance name is the name, or with `contains` holds it.
runtime::DisplayObject* getAncestorByName(runtime::DisplayObject& object, std::string_view name, bool contains = false);

/// The first direct child of the class, from index 0 up.
template <class C>
C* getChildType(const runtime::DisplayObject& container) {
    for (const auto& child : container.children())
        if (auto* found = dynamic_cast<C*>(child.get()))
            return found;
    return nullptr;
}

/// The direct children that are clips and whose instance names hold the text, in index order.
std::vector<runtime::Clip*> getChildrenByName(const runtime::DisplayObject& container, std::string_view text);
/// Every descendant whose instance name is the name, or with `contains` holds it; the matches inside an object come
/// before the object itself, and siblings come in index order.
std::vector<runtime::DisplayObject*> getChildrenByNameRec(const runtime::DisplayObject& container,
                                                          std::string_view name, bool contains = false);

/// Whether the container has a child of that name, as `find` looks it up, and it is of the class.
template <class C>
bool hasChildNameType(const runtime::DisplayObject& container, std::string_view name) {
    const runtime::DisplayObject* named = container.find(name);
    return named != nullptr && isInstance<C>(*named);
}

namespace detail {

template <class C>
void buildChildrenTypeRec(const runtime::DisplayObject& container, std::vector<C*>& output) {
    for (const auto& child : container.children()) {
        buildChildrenTypeRec(*child, output);
        if (auto* found = dynamic_cast<C*>(child.get()))
            output.push_back(found);
    }
}

} // namespace detail

/// Every descendant of the class, in the order of `getChildrenByNameRec`.
template <class C>
std::vector<C*> getChildrenByTypeRec(const runtime::DisplayObject& container) {
    std::vector<C*> found;
    detail::buildChildrenTypeRec(container, found);
    return found;
}

/// The objects of the class under the stage point: for each object with ink there, from the top down, the object or
/// its ancestors of the class, the nearest only when `firstOnly`. At most `most` of them (0: no limit), none twice,
/// and none that `exclude` holds; `exclude` gains each match but the one that reaches the limit. The container only
/// leads to the stage.
template <class C>
std::vector<C*> getObjectsUnderPointByClass(runtime::DisplayObject& container, runtime::Point global, unsigned most = 0,
                                            std::vector<runtime::DisplayObject*>* exclude = nullptr,
                                            bool firstOnly = true) {
    std::vector<runtime::DisplayObject*> own;
    std::vector<runtime::DisplayObject*>& excluded = exclude != nullptr ? *exclude : own;
    std::vector<C*> found;
    std::vector<runtime::DisplayObject*> under = getRoot(container).objectsUnder(global);
    for (std::size_t top = under.size(); top-- > 0;) {
        for (runtime::DisplayObject* each = under[top]; each != nullptr; each = each->parent()) {
            auto* match = dynamic_cast<C*>(each);
            if (match == nullptr || std::ranges::find(excluded, each) != excluded.end())
                continue;
            found.push_back(match);
            if (most > 0 && found.size() == most)
                return found;
            excluded.push_back(each);
            if (firstOnly)
                break;
        }
    }
    return found;
}

/// Writes the container's direct children, with their classes and names, to the debug output.
void traceChildrenTypeName(runtime::Application& debug, const runtime::DisplayObject& container);

} // namespace game_engine::Util
