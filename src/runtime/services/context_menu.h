#pragma once

#include <functional>
#include <string>
#include <vector>

namespace runtime {

/// The menu that the pointer's second button opens over the app, with the device's own items hidden and a game's
/// items in their place. In this silent form there is none.
class ContextMenu {
public:
    struct Item {
        std::string caption;
        /// Runs on the games' thread, between frames.
        std::function<void()> chosen;
    };

    virtual ~ContextMenu() = default;

    /// Replaces every item; with none, the menu does not open.
    virtual void setItems(const std::vector<Item>& /*items*/) {}
};

} // namespace runtime
