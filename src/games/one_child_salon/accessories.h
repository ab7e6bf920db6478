#pragma once

#include "one_child_salon/later_level.h"

/// The accessories level: her braid decorated with an item of each of six categories.
namespace one_child_salon {

/// The cursor frame that carries item `item` (1-6) of category `category` (1-6), after the braiding tool's.
constexpr int accessoryInHand(int category, int item) {
    return 62 + 6 * (category - 1) + item;
}

/// "level3": the category bar `iconsMc` opens the items panel `itemsMc` on a category; an item pressed there is
/// carried to the hair and fills that category's slot. The finish button keeps the six slots for the final page.
class Accessories : public LaterLevel {
public:
    explicit Accessories(OneChildSalonTimeline& timeline);

    void enter() override;

private:
    void arriving();
    void turningPages();
    void decorating();
    void finishing();

    /// Sets up the buttons or items on the page shown of a panel, each flashing and zooming in.
    void showPage(std::string_view panel, std::string_view prefix);
    void showItems();
    int category();

    salon::PageArrows categoryPages{shell_, "a1_1", "a1_2"};
    salon::PageArrows itemPages{shell_, "a2_1", "a2_2"};
};

} // namespace one_child_salon
