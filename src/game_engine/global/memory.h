#pragma once

#include "runtime/movie.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game_engine {

/// A scratch store in which an object keeps lists of values under an id of its own, for the game that runs. An
/// entity clears its record when it leaves the stage.
class Memory {
public:
    using Values = std::vector<std::any>;

    /// The store of the game that the movie runs.
    static Memory& of(runtime::Movie& movie);

    /// A fresh id of 20 characters that has no record yet, drawn from the movie's random source. (Named for what it
    /// does, since the plain word is taken by the language.)
    std::string registerId(runtime::Movie& movie);

    /// Appends the value to the key's list, made anew when there is none or with `reset`; returns that list.
    Values& storeValue(const std::string& id, const std::string& key, std::any value, bool reset = false);
    /// The value at index, the last for any negative index; nothing when there is none there.
    const std::any* getValue(const std::string& id, const std::string& key, int index = -1) const;
    template <class T>
    std::optional<T> getValue(const std::string& id, const std::string& key, int index = -1) const {
        const std::any* value = getValue(id, key, index);
        const T* typed = value != nullptr ? std::any_cast<T>(value) : nullptr;
        return typed != nullptr ? std::optional<T>(*typed) : std::nullopt;
    }
    Values* getArray(const std::string& id, const std::string& key);
    /// Without a key the whole record goes; with one, the value at index, or the whole list for a negative index.
    void clear(const std::string& id, const std::optional<std::string>& key = std::nullopt, int index = -1);

    bool has(const std::string& id) const { return store_.contains(id); }

private:
    static constexpr std::size_t ID_SIZE = 20;

    std::map<std::string, std::map<std::string, Values>> store_;
};

} // namespace game_engine
