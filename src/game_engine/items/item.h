#pragma once

#include "game_engine/entity/entity.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game_engine {

class ItemFunctionality;

/// An entity that carries behaviours, at most one of each type, switched on once it is created on the stage.
class Item : public Entity {
public:
    /// At each creation, an invisible hit rectangle over the whole item.
    bool bounding_box = false;

    ItemFunctionality* getFuncByType(std::string_view type) const;
    /// Takes the place of the one of its type, else goes last; with `activateAfterCreate` it is switched on at once
    /// when the item is created, else at each of its creations.
    void addFunctionality(const std::shared_ptr<ItemFunctionality>& functionality, bool activateAfterCreate = true);
    /// Nothing for a type it lacks; a failure inside is swallowed.
    void activateFunctionality(std::string_view type);
    void deActivateFunctionality(std::string_view type);
    void activateAllFunctionalities();
    void deActivateAllFunctionalities();
    /// An invisible box over what the item covers, in its own units, which takes presses for it.
    void applyBoundingBox();

protected:
    virtual void init() {}
    void setUp() override;
    void create() override;

    std::vector<std::shared_ptr<ItemFunctionality>> _functionalities;
};

} // namespace game_engine
