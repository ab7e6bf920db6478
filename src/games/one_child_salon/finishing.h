#pragma once

#include "one_child_salon/braiding.h"

/// The finishing level: six tools on her portrait, one after the other.
namespace one_child_salon {

/// "level4": tools 1-4 are rubbed over their layers of the portrait `mainMc1.modMc`, which zooms in for each; tools
/// 5 and 6 are applied with a click on it. The banner leads to the final page, where the portrait stays as left.
class Finishing : public LaterLevel {
public:
    explicit Finishing(OneChildSalonTimeline& timeline);

    void enter() override;

private:
    void steps();
    void clicks();
    void moves();
    /// The tools come in to their places, or leave.
    void slideTools(std::initializer_list<int> which, bool in);
    /// A tool applied with one click on the portrait: its layer shows and the tool is done.
    void apply(int tool);
    /// Over the toggles and the menu button the system pointer shows in place of the tool.
    void showOverButtons();

    RandomBubble bubble{shell_};
};

} // namespace one_child_salon
