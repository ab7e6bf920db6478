#pragma once

#include <array>

namespace mall_dress_up {

/// Where each girl's look is kept: the frame that the holders of a slot show.
enum Slot : std::size_t {
    hairSet1,
    hairSet2,
    hat,
    umbrellaSet1,
    umbrellaSet2,
    shoes,
    top,
    bottom,
    dress,
    neck,
    slotCount
};

/// Every holder's frame before anything is bought; in the dress slot it means no dress.
inline constexpr int bareFrame = 7;
/// A top or bottom that a bought dress covers.
inline constexpr int coveredFrame = 8;
inline constexpr int startMoney = 1000;
inline constexpr int bagCount = 9;

using OutfitState = std::array<int, slotCount>;

/// The game as played so far. The movie owns it, so each opening of the game starts afresh, while a replay from the
/// end screen keeps what both girls bought. The girls are numbered 1 and 2; entry 0 is never read.
struct Data {
    int charSelected = 1;
    int MONEY = startMoney;
    bool girl1Done = false;
    bool girl2Done = false;
    std::array<std::array<int, bagCount>, 3> bagFrames{};
    std::array<OutfitState, 3> dressupArray = {bare(), bare(), bare()};
    int frameToGo = 0;

    OutfitState& outfit() { return dressupArray.at(static_cast<std::size_t>(charSelected)); }
    bool& done(int girl) { return girl == 1 ? girl1Done : girl2Done; }

private:
    static constexpr OutfitState bare() {
        OutfitState state{};
        state.fill(bareFrame);
        return state;
    }
};

} // namespace mall_dress_up
