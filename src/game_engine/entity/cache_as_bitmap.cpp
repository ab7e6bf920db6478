/*
 * Walks the entity once, on construction, and keeps a reference to each clip it caches; deleteAll
 * works from that list alone, so clips added or renamed later are not covered.
 */
#include "game_engine/entity/cache_as_bitmap.h"

#include "game_engine/entity/entity.h"

namespace game_engine {

CacheAsBitmap::CacheAsBitmap(Entity& entity) {
    walk(entity);
}

void CacheAsBitmap::walk(runtime::Clip& clip) {
    // Only clips are entered, and each is tested after what lies inside it.
    for (const auto& child : clip.children())
        if (auto* inner = dynamic_cast<runtime::Clip*>(child.get()))
            walk(*inner);
    if (Container::hasTag(clip, CACHE_TAG)) {
        clip.setCached(true);
        cached_.emplace_back(clip);
    }
}

void CacheAsBitmap::deleteAll() {
    // Emptying the list first keeps the loop independent of cached_ while clips are removed.
    for (const auto& each : std::exchange(cached_, {}))
        if (runtime::Clip* clip = each.get()) {
            clip->setCached(false);
            if (clip->parent() != nullptr)
                clip->removeFromParent();
        }
}

} // namespace game_engine
