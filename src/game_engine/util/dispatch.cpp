#include "game_engine/util/dispatch.h"

namespace game_engine::Util {
namespace {

/// The class that the type derives from, by the table; a clip made from a library class alone derives from `Clip`.
std::optional<Class> baseOf(const Class& type) {
    if (const ClassTable::Entry* entry = ClassTable::find(type.name))
        return entry->base;
    if (type.type == typeid(runtime::Clip))
        return Class::of<runtime::Clip>();
    return std::nullopt;
}

std::shared_ptr<runtime::DisplayObject> build(std::string_view name) {
    const ClassTable::Entry* entry = ClassTable::find(name);
    return entry != nullptr && entry->make ? entry->make() : nullptr;
}

} // namespace

std::shared_ptr<runtime::DisplayObject> sameInstance(const runtime::DisplayObject& object) {
    return build(getClass(object).name);
}

std::shared_ptr<runtime::DisplayObject> creatObjectByClassName(std::string_view name) {
    return build(name);
}

bool testClassExtendsClass(const Class& type, const Class& base) {
    if (base == Class::of<Object>())
        return true;
    for (std::optional<Class> walk = type; walk; walk = baseOf(*walk))
        if (*walk == base)
            return true;
    return false;
}

} // namespace game_engine::Util
