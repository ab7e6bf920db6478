#include "launcher/game_holder.h"

namespace launcher {

std::string movieFileForIcon(std::string_view iconFile) {
    return std::string(movieFolder) + std::string(iconFile) + std::string(movieExtension);
}

void Game1::load(const std::string& moviePath) {
    unload();
    // The loader stands in the tree from the start, so that the movie is built on the stage; a loader shows its
    // movie only once the whole file is in.
    holder_ = std::make_shared<runtime::DisplayObject>();
    loader_ = std::make_shared<runtime::Loader>();
    holder_->addChild(loader_);
    addChild(holder_);
    loader_->loadMovie(moviePath);
}

void Game1::unload() {
    if (!loader_)
        return;
    loader_->unload();
    removeChild(*holder_);
    loader_.reset();
    holder_.reset();
}

runtime::DisplayObject* Game1::movieMain() const {
    return loader_ ? loader_->loaded() : nullptr;
}

} // namespace launcher
