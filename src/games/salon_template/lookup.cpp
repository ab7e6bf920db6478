/*
 * Finds display objects by name, one breadth-first search for each name of a dotted path.
 */
#include "salon_template/lookup.h"

#include <deque>

namespace salon {
namespace {

runtime::DisplayObject* breadthFirst(const runtime::DisplayObject& root, std::string_view name) {
    std::deque<const runtime::DisplayObject*> waiting{&root};
    while (!waiting.empty()) {
        const runtime::DisplayObject* next = waiting.front();
        waiting.pop_front();
        for (const auto& child : next->children()) {
            if (child->name() == name)
                return child.get();
            waiting.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

// "arrMc.hitEc1" first finds the nearest `arrMc`, then searches below that one only; another
// `arrMc` is not tried if the marker is missing there. An empty path gives the root itself.
runtime::DisplayObject* findBelow(const runtime::DisplayObject& root, std::string_view path) {
    const runtime::DisplayObject* found = &root;
    while (found != nullptr && !path.empty()) {
        const std::size_t dot = path.find('.');
        found = breadthFirst(*found, path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return const_cast<runtime::DisplayObject*>(found);
}

} // namespace salon
