/*
 * Tracks the game's way through its named states and keeps values and bodies in maps by state and
 * key. Stepping changes only the stack and the current name, so what a state stored is still there
 * when the game returns to it. A GameData view holds a state name and a plain pointer to its
 * GameState, and passes its calls on with that name filled in.
 */
#include "game_engine/info/game_state.h"

#include <cmath>

namespace game_engine {
namespace {

/// What a loose value that counts as no value becomes among typed ones.
bool countsAsNone(const std::any& value) {
    // any_cast matches the exact type, so only bool, int, double and std::string are tested. A
    // zero held as another type, such as unsigned, counts as a value.
    if (!value.has_value())
        return true;
    if (const auto* flag = std::any_cast<bool>(&value))
        return !*flag;
    if (const auto* number = std::any_cast<int>(&value))
        return *number == 0;
    if (const auto* number = std::any_cast<double>(&value))
        return *number == 0 || std::isnan(*number);
    if (const auto* text = std::any_cast<std::string>(&value))
        return text->empty();
    return false;
}

} // namespace

GameState::GameState(std::string initial) : current_(initial), stack_{std::move(initial)} {}

// Only the current name is compared, so a state may stand on the stack more than once: menu, map,
// menu makes three entries.
const std::string& GameState::stepForward(const std::string& name) {
    if (name != current_)
        stack_.push_back(name);
    current_ = name;
    return current_;
}

const std::string& GameState::stepBack(unsigned count) {
    // The first entry is never popped, so back() always has something to give. From menu, map,
    // level, a count of 5 stops at menu after two steps.
    for (unsigned step = 0; step < count; ++step) {
        if (stack_.size() > 1)
            stack_.pop_back();
        current_ = stack_.back();
        if (stack_.size() == 1)
            break;
    }
    return current_;
}

void GameState::store(const std::string& state, const std::string& key, std::any value, bool overwrite) {
    // Indexing makes an empty slot for a new key, which counts as none, so a first store succeeds
    // even without overwrite.
    auto& slot = data_[state][key];
    if (overwrite || countsAsNone(slot))
        slot = std::move(value);
}

void GameState::storeBody(const std::string& state, const std::string& key, std::shared_ptr<Body> body,
                          bool overwrite) {
    auto& slot = bodies_[state][key];
    if (overwrite || !slot)
        slot = std::move(body);
}

std::shared_ptr<Body> GameState::getBody(const std::string& state, const std::string& key) const {
    const auto record = bodies_.find(state);
    if (record == bodies_.end())
        return nullptr;
    const auto found = record->second.find(key);
    return found == record->second.end() ? nullptr : found->second;
}

const std::any* GameState::getData(const std::string& state, const std::string& key) const {
    const auto record = data_.find(state);
    if (record == data_.end())
        return nullptr;
    const auto found = record->second.find(key);
    return found == record->second.end() ? nullptr : &found->second;
}

std::shared_ptr<GameData> GameState::getGameData() {
    // The view is built only on the first request for this state. Map entries do not move when
    // others are added, so its address holds.
    auto& view = views_.try_emplace(current_, current_, *this).first->second;
    // The pointer leads to the view but shares ownership of the whole GameState. The view's plain
    // pointer back avoids an ownership cycle.
    return {shared_from_this(), &view};
}

void GameData::store(const std::string& key, std::any value, bool overwrite) {
    owner_->store(state_, key, std::move(value), overwrite);
}

void GameData::storeBody(const std::string& key, std::shared_ptr<Body> body, bool overwrite) {
    owner_->storeBody(state_, key, std::move(body), overwrite);
}

std::shared_ptr<Body> GameData::getBody(const std::string& key, const std::string& state) const {
    return owner_->getBody(state.empty() ? state_ : state, key);
}

const std::any* GameData::getData(const std::string& key, const std::string& state) const {
    return owner_->getData(state.empty() ? state_ : state, key);
}

} // namespace game_engine
