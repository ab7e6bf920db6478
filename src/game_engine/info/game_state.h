#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game_engine {

class Body;
class GameState;

/// A view of one state of a `GameState`, bound to it whichever state is current. An empty state name means its own.
/// The state holds its views.
class GameData {
public:
    GameData(std::string state, GameState& owner) : state_(std::move(state)), owner_(&owner) {}

    const std::string& state() const { return state_; }
    void store(const std::string& key, std::any value, bool overwrite = true);
    template <std::derived_from<Body> T>
    void store(const std::string& key, std::shared_ptr<T> body, bool overwrite = true) {
        storeBody(key, std::move(body), overwrite);
    }
    const std::any* getData(const std::string& key, const std::string& state = {}) const;
    std::shared_ptr<Body> getBody(const std::string& key, const std::string& state = {}) const;
    template <class T>
    const T* getData(const std::string& key, const std::string& state = {}) const {
        const std::any* value = getData(key, state);
        return value != nullptr ? std::any_cast<T>(value) : nullptr;
    }

private:
    void storeBody(const std::string& key, std::shared_ptr<Body> body, bool overwrite);

    std::string state_;
    GameState* owner_;
};

/// The game's path through its states: a stack of names whose first is never left behind, with data kept per
/// state for the whole run, whichever state is current.
class GameState : public std::enable_shared_from_this<GameState> {
public:
    explicit GameState(std::string initial);

    const std::string& current() const { return current_; }
    const std::vector<std::string>& stack() const { return stack_; }

    /// Pushed unless it is the current state already.
    const std::string& stepForward(const std::string& name);
    /// Back by up to `count` states, never past the first.
    const std::string& stepBack(unsigned count);

    /// Without `overwrite` a value is only written over one that counts as none: empty, false, zero, not a number or
    /// an empty text.
    void store(const std::string& state, const std::string& key, std::any value, bool overwrite = true);
    /// Bodies are kept apart from the data.
    template <std::derived_from<Body> T>
    void store(const std::string& state, const std::string& key, std::shared_ptr<T> body, bool overwrite = true) {
        storeBody(state, key, std::move(body), overwrite);
    }
    /// Nothing when the state never stored under the key.
    const std::any* getData(const std::string& state, const std::string& key) const;
    template <class T>
    const T* getData(const std::string& state, const std::string& key) const {
        const std::any* value = getData(state, key);
        return value != nullptr ? std::any_cast<T>(value) : nullptr;
    }

    std::shared_ptr<Body> getBody(const std::string& state, const std::string& key) const;
    void storeBody(const std::string& state, const std::string& key, std::shared_ptr<Body> body, bool overwrite);

    /// The one view of the current state, the same each time that state is asked for; it keeps the state alive. The
    /// state must be owned by a shared pointer.
    std::shared_ptr<GameData> getGameData();

private:
    std::string current_;
    std::vector<std::string> stack_;
    std::map<std::string, std::map<std::string, std::any>> data_;
    std::map<std::string, std::map<std::string, std::shared_ptr<Body>>> bodies_;
    std::map<std::string, GameData> views_;
};

} // namespace game_engine
