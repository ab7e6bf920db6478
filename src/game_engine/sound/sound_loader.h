#pragma once

#include "game_engine/entity/entity.h"

#include "runtime/library/sound.h"

#include <optional>
#include <vector>

namespace game_engine {

/// The base of a game's list of sounds: once created on the stage it registers them, takes each whose name holds
/// "Music" as a music track and starts the one named exactly "Music". Only subclasses can be built, which stands in
/// for the abstract-class error that building the base would raise.
class SoundLoader : public Entity {
public:
    static constexpr const char* MUSIC_NAME = "Music";
    static constexpr const char* CLICK_NAME = "Click";
    static constexpr const char* HOVER_NAME = "Hover";
    static constexpr const char* UNLOCK_NAME = "Unlock";

    struct Entry {
        runtime::SoundPtr sound;
        std::optional<double> volume;
    };

protected:
    SoundLoader() = default;

    void create() override;

    std::vector<Entry> list;
};

} // namespace game_engine
