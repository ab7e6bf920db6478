#pragma once

#include "game_engine/util/util.h"

#include "../runtime/stand.h"

namespace game_engine::util_testing {

/// Clip classes for the tests to tell apart: a Tray is a Panel.
struct Screen : runtime::Clip {};
struct Panel : runtime::Clip {};
struct Tray : Panel {};

inline std::shared_ptr<runtime::DisplayObject> named(std::string name) {
    auto object = std::make_shared<runtime::DisplayObject>();
    object->setName(std::move(name));
    return object;
}

} // namespace game_engine::util_testing
