#pragma once

#include "game_engine/info/game_info.h"
#include "game_engine/info/game_state.h"
#include "game_engine/log/logger.h"

#include "runtime/movie.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>

namespace game_engine {

/// The registry of the game's shared objects by key, where the framework finds the settings, the platform, the
/// click log and the screen units' data. A key can be locked for the rest of the run.
class Globals {
public:
    static constexpr const char* GAME_INFO = "GAME_INFO";
    static constexpr const char* PLATFORM_INFO = "PLATFORM_INFO";
    static constexpr const char* LOGGER = "LOGGER";
    static constexpr const char* GAME_DATA = "GAME_DATA";

    /// The registry of the game that the movie runs.
    static Globals& of(runtime::Movie& movie) { return movie.state<Globals>(); }

    /// False when the key is locked, holds an object and no overwrite is asked, or is one of the settings' keys and
    /// the object is not of their kind.
    template <class T>
    bool addObject(std::shared_ptr<T> object, const std::string& key, bool overwrite = false, bool lock = false) {
        if (locked_.contains(key) || (getObject<void>(key) != nullptr && !overwrite))
            return false;
        Entry entry = kept(std::move(object));
        if ((key == GAME_INFO && entry.type != typeid(GameInfo)) ||
            (key == PLATFORM_INFO && entry.type != typeid(PlatformInfo)))
            return false;
        list.insert_or_assign(key, std::move(entry));
        if (lock)
            locked_.insert(key);
        return true;
    }

    /// The object under the key when it is a `T`; `void` gives any object.
    template <class T>
    std::shared_ptr<T> getObject(const std::string& key) const {
        const auto found = list.find(key);
        if (found == list.end())
            return nullptr;
        if constexpr (std::is_void_v<T>)
            return found->second.object;
        else
            return found->second.type == typeid(T) ? std::static_pointer_cast<T>(found->second.object) : nullptr;
    }

    std::shared_ptr<GameInfo> getInfo() const { return getObject<GameInfo>(GAME_INFO); }
    std::shared_ptr<PlatformInfo> getPlatform() const { return getObject<PlatformInfo>(PLATFORM_INFO); }
    std::shared_ptr<Logger> getLogger() const { return getObject<Logger>(LOGGER); }
    std::shared_ptr<GameData> getGameData() const { return getObject<GameData>(GAME_DATA); }

    struct Entry {
        std::shared_ptr<void> object;
        /// The framework's kind that it is of, or else its own class.
        std::type_index type;
    };
    std::map<std::string, Entry> list;

private:
    /// Objects of the framework's kinds are kept as those kinds, so that the getters find them.
    template <class T>
    static Entry kept(std::shared_ptr<T> object) {
        if constexpr (std::is_convertible_v<T*, GameInfo*>)
            return {std::shared_ptr<GameInfo>(std::move(object)), typeid(GameInfo)};
        else if constexpr (std::is_convertible_v<T*, PlatformInfo*>)
            return {std::shared_ptr<PlatformInfo>(std::move(object)), typeid(PlatformInfo)};
        else if constexpr (std::is_convertible_v<T*, Logger*>)
            return {std::shared_ptr<Logger>(std::move(object)), typeid(Logger)};
        else if constexpr (std::is_convertible_v<T*, GameData*>)
            return {std::shared_ptr<GameData>(std::move(object)), typeid(GameData)};
        else
            return {std::move(object), typeid(T)};
    }

    std::set<std::string> locked_;
};

} // namespace game_engine
