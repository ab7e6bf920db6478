#pragma once

#include "runtime/display/clip.h"

namespace salon {

/// The first object called `name` below `root`, looked for breadth first; a dotted path looks for each name below
/// the one before it, so "arrMc.hitEc1" finds the marker inside its arrow clip. Nothing when there is none.
runtime::DisplayObject* findBelow(const runtime::DisplayObject& root, std::string_view path);

/// The same for a part that must be there and be of that kind; throws `runtime::MissingChild` with its path.
template <class T = runtime::Clip>
T& below(const runtime::DisplayObject& root, std::string_view path) {
    if (auto* found = dynamic_cast<T*>(findBelow(root, path)))
        return *found;
    throw runtime::MissingChild(root.path() + "." + std::string(path));
}

} // namespace salon
