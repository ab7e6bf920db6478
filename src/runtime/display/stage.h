#pragma once

#include "runtime/display/display_object.h"

namespace runtime {

class Player;

/// The root of the tree, a window's worth of pixels. Presses on no object land on it.
class Stage : public DisplayObject {
public:
    explicit Stage(Player& player) : player_(player) {}

    Player& player() const { return player_; }
    Size size() const { return size_; }
    void setSize(Size size);

private:
    Player& player_;
    Size size_;
};

} // namespace runtime
