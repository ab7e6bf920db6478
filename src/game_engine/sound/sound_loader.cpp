/*
 * Feeds the entity's list of sounds to the SoundManager in list order when the entity is created,
 * and the library name alone decides between music and effect.
 */
#include "game_engine/sound/sound_loader.h"

#include "game_engine/sound/sound_manager.h"

namespace game_engine {
namespace {

const bool named = nameClass<SoundLoader, Entity>("game_engine.sound::SoundLoader");

} // namespace

void SoundLoader::create() {
    (void)named;
    SoundManager& sounds = SoundManager::singleton(*movie());
    for (const Entry& entry : list) {
        if (!entry.sound)
            continue;
        const std::string& name = entry.sound->name();
        if (name.find(MUSIC_NAME) != std::string::npos) {
            sounds.addMusic(entry.sound, entry.volume.value_or(-1));
            // Works only after addMusic, since switching to an unregistered name does nothing.
            if (name == MUSIC_NAME)
                sounds.music(name);
        } else
            sounds.addSound(entry.sound, entry.volume.value_or(1));
    }
}

} // namespace game_engine
