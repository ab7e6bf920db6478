#include "game_engine/items/item.h"

#include "game_engine/items/functionalities/item_functionality.h"

#include "game_engine/main/class_names.h"
#include "game_engine/util/placement.h"

#include <algorithm>

namespace game_engine {
namespace {

const bool named = nameClass<Item, Entity>("game_engine.items::Item");

} // namespace

void Item::setUp() {
    (void)named;
    Entity::setUp();
    stop();
}

void Item::create() {
    if (bounding_box)
        applyBoundingBox();
    init();
}

ItemFunctionality* Item::getFuncByType(std::string_view type) const {
    const auto found =
        std::ranges::find_if(_functionalities, [type](const auto& each) { return each->type() == type; });
    return found == _functionalities.end() ? nullptr : found->get();
}

void Item::addFunctionality(const std::shared_ptr<ItemFunctionality>& functionality, bool activateAfterCreate) {
    const auto same =
        std::ranges::find_if(_functionalities, [&](const auto& each) { return each->type() == functionality->type(); });
    if (same != _functionalities.end())
        *same = functionality;
    else
        _functionalities.push_back(functionality);
    functionality->item(this);
    if (activateAfterCreate)
        addCB(CB_TYPE_AFTER_CREATE,
              Callback<>(functionality.get(), "activate", [functionality] { functionality->activate(); }));
}

void Item::activateFunctionality(std::string_view type) {
    if (ItemFunctionality* functionality = getFuncByType(type)) {
        try {
            functionality->activate();
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a failing behaviour leaves the item be
        }
    }
}

void Item::deActivateFunctionality(std::string_view type) {
    if (ItemFunctionality* functionality = getFuncByType(type)) {
        try {
            functionality->deActivate();
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a failing behaviour leaves the item be
        }
    }
}

void Item::activateAllFunctionalities() {
    for (const auto& functionality : std::vector(_functionalities))
        functionality->activate();
}

void Item::deActivateAllFunctionalities() {
    for (const auto& functionality : std::vector(_functionalities))
        functionality->deActivate();
}

void Item::applyBoundingBox() {
    // Measured in the item's own units, since the box is its child: in its parent's units, a scaled item would have
    // its scale applied to it twice.
    Util::applyBoundingBox(*this, 0, 0xFF0000);
}

} // namespace game_engine
