/*
 * Keeps a two-way registry between C++ types and the qualified names used for them. add() fills
 * both maps, of() goes from type to name and falls back to a name derived from the demangled type,
 * and find() goes from name to entry. Registration runs during static initialisation, so the maps
 * are reached only through table().
 */
#include "game_engine/main/class_names.h"

#include "runtime/display/clip.h"
#include "runtime/display/stage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace game_engine {
namespace {

struct Table {
    std::map<std::type_index, ClassNames::Entry> byType;
    std::map<std::string, std::type_index, std::less<>> byName;
};

// A local static is built on first use, so an add() from another file's static initialiser finds
// the maps ready whatever the initialisation order.
Table& table() {
    static Table made;
    return made;
}

/// "a::b::C" becomes "a.b::C"; templates keep their arguments as they are.
std::string fromNamespaces(std::string cpp) {
    const auto bracket = cpp.find('<');
    // Searching back from "<" skips any "::" inside template arguments; without a bracket the
    // position is npos and the whole text is searched. "a::b::C<d::E>" is cut before "::C" and
    // gives "a.b::C<d::E>".
    const auto last = cpp.rfind("::", bracket);
    if (last == std::string::npos)
        return cpp;
    std::string path = cpp.substr(0, last);
    for (auto at = path.find("::"); at != std::string::npos; at = path.find("::", at))
        path.replace(at, 2, ".");
    return path + cpp.substr(last);
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The runtime's own display classes, as a subject of an error or a class looked up by name.
const bool runtimeNamed = ClassNames::add<runtime::DisplayObject>("runtime.display::DisplayObject") &&
                          ClassNames::add<runtime::Clip>("runtime.display::Clip") &&
                          ClassNames::add<runtime::Stage>("runtime.display::Stage");

} // namespace

bool ClassNames::add(const std::type_info& type, std::string name,
                     std::function<bool(const runtime::DisplayObject&)> isInstance) {
    Table& known = table();
    // The name is copied here because the next line moves from it; the two lines cannot be
    // swapped.
    known.byName.insert_or_assign(name, std::type_index(type));
    known.byType.insert_or_assign(std::type_index(type), Entry{std::move(name), std::move(isInstance)});
    return true;
}

std::string ClassNames::of(const std::type_info& type) {
    (void)runtimeNamed;
    const Table& known = table();
    if (const auto found = known.byType.find(std::type_index(type)); found != known.byType.end())
        return found->second.name;
    return fromNamespaces(demangled(type));
}

const ClassNames::Entry* ClassNames::find(std::string_view name) {
    (void)runtimeNamed;
    const Table& known = table();
    const auto found = known.byName.find(name);
    // at() finds its key because add() writes both maps and nothing erases from them. The pointer
    // stays valid as the map grows.
    return found == known.byName.end() ? nullptr : &known.byType.at(found->second);
}

} // namespace game_engine
