#pragma once

#include "game_engine/entity/entity.h"

namespace game_engine {

/// A clip made of item clips, the children whose names hold "item": it stops or hides them, finds children by name
/// and can take another body's place.
class Body : public Entity {
public:
    void stopItems();
    template <class... Parts>
    static std::string constructName(const Parts&... parts) {
        return Container::constructName(parts...);
    }
    template <class... Parts>
    runtime::Clip* grab(const Parts&... parts) const {
        return container.grab(parts...);
    }
    /// Children of any kind whose names hold the text.
    std::vector<runtime::DisplayObject*> getElementsByName(std::string_view text) const;
    std::vector<runtime::Clip*> getItems() const;
    /// Takes the other body's place, pose and depth, when the other stands in an entity.
    void replaceBody(Body& other);
    /// A new body of the same clip, not in the tree, its clips on this body's frames; for a class derived from
    /// `Body`, a plain body with nothing copied.
    std::shared_ptr<Body> clone() const;

protected:
    static constexpr const char* NAME_SEP = "_";
    static constexpr const char* ITEM_TAG = "item";

    static bool isItem(const runtime::DisplayObject& child);
    void hideItems();
    void setUp() override;
};

} // namespace game_engine
