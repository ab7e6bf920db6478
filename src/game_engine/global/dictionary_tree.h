#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game_engine {

/// A key of a `DictionaryTree`: an object by its identity, or a text, a number or a flag by value.
using DictionaryKey = std::variant<const void*, std::string, std::int64_t, bool>;
using DictionaryPath = std::vector<DictionaryKey>;

/// A nested map addressed by paths of keys. An entry holds a leaf value or a sub-tree; removing the last leaf of a
/// branch removes the branch.
template <class Value>
class DictionaryTree {
public:
    using Node = std::variant<Value, std::unique_ptr<DictionaryTree>>;

    DictionaryTree() = default;
    DictionaryTree(const DictionaryTree&) = delete;
    DictionaryTree& operator=(const DictionaryTree&) = delete;
    virtual ~DictionaryTree() = default;

    /// A leaf on the way is replaced by a sub-tree.
    void store(const DictionaryPath& path, Value value) {
        if (path.empty())
            return;
        if (path.size() == 1) {
            storage.insert_or_assign(path.front(), Node(std::move(value)));
            return;
        }
        auto& node = storage[path.front()];
        if (!std::holds_alternative<std::unique_ptr<DictionaryTree>>(node) || !std::get<1>(node))
            node = std::make_unique<DictionaryTree>();
        std::get<1>(node)->store(rest(path), std::move(value));
    }

    /// The leaf or sub-tree at the path; nothing when there is none.
    const Node* retrieve(const DictionaryPath& path) const {
        if (path.empty())
            return nullptr;
        const auto found = storage.find(path.front());
        if (found == storage.end())
            return nullptr;
        if (path.size() == 1)
            return &found->second;
        const auto* below = std::get_if<std::unique_ptr<DictionaryTree>>(&found->second);
        return below != nullptr ? (*below)->retrieve(rest(path)) : nullptr;
    }
    /// The leaf value at the path, when a leaf stands there.
    const Value* leaf(const DictionaryPath& path) const {
        const Node* node = retrieve(path);
        return node != nullptr ? std::get_if<Value>(node) : nullptr;
    }

    void remove(const DictionaryPath& path) {
        if (path.empty())
            return;
        const auto found = storage.find(path.front());
        if (found == storage.end())
            return;
        auto* below = std::get_if<std::unique_ptr<DictionaryTree>>(&found->second);
        if (path.size() == 1)
            storage.erase(found);
        else if (below != nullptr) {
            (*below)->remove(rest(path));
            if ((*below)->isEmpty())
                storage.erase(found);
        }
    }

    bool isEmpty() const { return storage.empty(); }
    void flush() { storage.clear(); }

    /// Every leaf that passes `filter`, depth first in key order, with a copy of its path. The function may change
    /// the tree: each leaf is visited at most once, and one removed before its turn is not visited.
    void forEach(const std::function<void(DictionaryPath, const Value&)>& function) {
        std::vector<DictionaryPath> paths;
        _forEach([&](DictionaryPath path, const Value&) { paths.push_back(std::move(path)); }, {});
        for (auto& path : paths)
            if (const Value* value = leaf(path); value != nullptr && filter(*value))
                function(std::move(path), Value(*value));
    }

    std::vector<Value> values() {
        std::vector<Value> all;
        forEach([&](const DictionaryPath&, const Value& value) { all.push_back(value); });
        return all;
    }

    /// The leaf test of the walk; every value passes here.
    virtual bool filter(const Value& /*value*/) const { return true; }

    std::map<DictionaryKey, Node> storage;

protected:
    void _forEach(const std::function<void(DictionaryPath, const Value&)>& function, const DictionaryPath& path) const {
        for (const auto& [key, node] : storage) {
            DictionaryPath here = path;
            here.push_back(key);
            if (const auto* below = std::get_if<std::unique_ptr<DictionaryTree>>(&node))
                (*below)->_forEach(function, here);
            else if (filter(std::get<Value>(node)))
                function(here, std::get<Value>(node));
        }
    }

private:
    static DictionaryPath rest(const DictionaryPath& path) { return {path.begin() + 1, path.end()}; }
};

} // namespace game_engine
