#include "game_engine/util/dispatch.h"

namespace game_engine::Util {
namespace {

/// The class that the type derives from, by the table; a clip made from a library class alone derives from `Clip`.
std::optional<Class> baseOf(const Class& type) {
    if (!type.libraryClass.empty())
        return Class::of<runtime::Clip>();
    const ClassTable::Entry* entry = ClassTable::find(type.type);
    if (entry == nullptr || !entry->base)
        return std::nullopt;
    return Class{*entry->base, {}};
}

std::shared_ptr<runtime::DisplayObject> build(const ClassTable::Entry* entry) {
    return entry != nullptr && entry->make ? entry->make() : nullptr;
}

} // namespace

std::shared_ptr<runtime::DisplayObject> sameInstance(const runtime::DisplayObject& object) {
    const Class type = getClass(object);
    return type.libraryClass.empty() ? build(ClassTable::find(type.type)) : nullptr;
}

std::shared_ptr<runtime::DisplayObject> creatObjectByClassName(std::string_view name) {
    return build(ClassTable::find(name));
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
