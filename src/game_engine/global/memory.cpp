/*
 * Keeps lists of loosely typed values in a two-level map, first by an id that registerId draws,
 * then by a key of the caller's choice. storeValue makes records and lists as needed, while the
 * lookups use find and so add nothing. The pointers and references handed out lead into the store
 * itself, so a later append, reset or clear on the same list can leave them dangling.
 */
#include "game_engine/global/memory.h"

#include "game_engine/util/random.h"

#include <string_view>

namespace game_engine {
namespace {

constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

} // namespace

Memory& Memory::of(runtime::Movie& movie) {
    return movie.state<Memory>();
}

std::string Memory::registerId(runtime::Movie& movie) {
    std::string id;
    do {
        id.clear();
        for (std::size_t i = 0; i < ID_SIZE; ++i)
            id += alphabet[static_cast<std::size_t>(Util::randomRangeInt(movie, 0, alphabet.size() - 1))];
    } while (store_.contains(id));
    // The empty record reserves the id: has() finds it from now on, and the loop above will not
    // accept it again.
    store_[id];
    return id;
}

Memory::Values& Memory::storeValue(const std::string& id, const std::string& key, std::any value, bool reset) {
    auto& list = store_[id][key];
    if (reset)
        list.clear();
    list.push_back(std::move(value));
    return list;
}

const std::any* Memory::getValue(const std::string& id, const std::string& key, int index) const {
    const auto record = store_.find(id);
    if (record == store_.end())
        return nullptr;
    const auto list = record->second.find(key);
    if (list == record->second.end() || list->second.empty())
        return nullptr;
    // With three values stored, -1 and 2 both give the third, and 3 gives null.
    if (index < 0)
        return &list->second.back();
    return static_cast<std::size_t>(index) < list->second.size() ? &list->second[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

Memory::Values* Memory::getArray(const std::string& id, const std::string& key) {
    const auto record = store_.find(id);
    if (record == store_.end())
        return nullptr;
    const auto list = record->second.find(key);
    return list == record->second.end() ? nullptr : &list->second;
}

void Memory::clear(const std::string& id, const std::optional<std::string>& key, int index) {
    const auto record = store_.find(id);
    if (record == store_.end())
        return;
    if (!key) {
        store_.erase(record);
        return;
    }
    const auto list = record->second.find(*key);
    if (list == record->second.end())
        return;
    // Dropping the last list still leaves the record, so the id stays taken. Erasing one value
    // moves the later ones down: after index 0 goes, the old index 1 is found at 0.
    if (index < 0)
        record->second.erase(list);
    else if (static_cast<std::size_t>(index) < list->second.size())
        list->second.erase(list->second.begin() + index);
}

} // namespace game_engine
