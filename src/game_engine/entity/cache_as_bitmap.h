#pragma once

#include "runtime/display/clip.h"

#include <vector>

namespace game_engine {

class Entity;

/// Bitmap caching for every clip in an entity, the entity included, whose name carries the tag "cache".
class CacheAsBitmap {
public:
    explicit CacheAsBitmap(Entity& entity);
    /// Caching off, and each clip that still has a parent taken off it; a second call does nothing.
    void deleteAll();

private:
    static constexpr const char* CACHE_TAG = "cache";

    void walk(runtime::Clip& clip);

    std::vector<runtime::Ref<runtime::Clip>> cached_;
};

} // namespace game_engine
