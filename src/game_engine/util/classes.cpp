/*
 * Keeps one process-wide table tying C++ types to qualified names, bases and builders, and derives
 * a name for types not in it. `ClassTable::add` and both `find` overloads go through `table()`,
 * which fills itself with the runtime's display classes on first use. A lookup by name goes from
 * name to type and then to the entry, so each entry is stored once, by type.
 */
#include "game_engine/util/classes.h"

#include "runtime/display/clip.h"
#include "runtime/display/loader.h"
#include "runtime/display/stage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace game_engine {
namespace {

// `__cxa_demangle` hands back a malloc'ed buffer, hence the `std::free` deleter. A name it cannot
// demangle is returned as given.
std::string demangled(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

/// "a::b::C" becomes "a.b::C"; template arguments keep their own colons.
std::string fromNamespaces(const std::string& full) {
    int depth = 0;
    std::string::size_type last = std::string::npos;
    // Looks for the last "::" outside angle brackets: in "a::b::C<d::E>" it is at index 4, so the
    // result is "a.b::C<d::E>".
    for (std::string::size_type at = 0; at < full.size(); ++at) {
        if (full[at] == '<')
            ++depth;
        else if (full[at] == '>')
            --depth;
        else if (depth == 0 && full.compare(at, 2, "::") == 0)
            last = at++;
    }
    if (last == std::string::npos)
        return full;
    std::string package = full.substr(0, last);
    for (auto at = package.find("::"); at != std::string::npos; at = package.find("::", at))
        package.replace(at, 2, ".");
    return package + full.substr(last);
}

// The two maps mirror each other: every name in `byName` leads to a type in `byType` whose entry
// bears that name.
struct Table {
    std::map<std::type_index, ClassTable::Entry> byType;
    std::map<std::string, std::type_index, std::less<>> byName;

    void add(ClassTable::Entry entry) {
        // A type added again under a new name gives up its old one, which would otherwise still
        // find it.
        if (const auto old = byType.find(entry.type); old != byType.end())
            byName.erase(old->second.name);
        // A name taken over from another type removes that type's whole entry, not just its name.
        if (const auto named = byName.find(entry.name); named != byName.end())
            byType.erase(named->second);
        byName.insert_or_assign(entry.name, entry.type);
        const std::type_index type = entry.type;
        byType.insert_or_assign(type, std::move(entry));
    }
};

Table& table() {
    // Built on the first call, so `add` also works from static initialisers that run before this
    // file's own.
    static Table known = [] {
        Table start;
        const std::type_index display = typeid(runtime::DisplayObject);
        start.add({display, "runtime.display::DisplayObject", std::nullopt,
                   [] { return std::make_shared<runtime::DisplayObject>(); }});
        // A null builder means the class can be found by name, but `creatObjectByClassName` gives
        // nothing for it.
        start.add({typeid(runtime::Clip), "runtime.display::Clip", display, nullptr});
        start.add({typeid(runtime::Stage), "runtime.display::Stage", display, nullptr});
        start.add({typeid(runtime::Loader), "runtime.display::Loader", display, nullptr});
        return start;
    }();
    return known;
}

} // namespace

std::string qualifiedClassName(std::type_index type) {
    if (const ClassTable::Entry* entry = ClassTable::find(type))
        return entry->name;
    return fromNamespaces(demangled(type.name()));
}

std::string Class::name() const {
    return libraryClass.empty() ? qualifiedClassName(type) : libraryClass;
}

void ClassTable::add(Entry entry) {
    if (entry.name.empty())
        entry.name = fromNamespaces(demangled(entry.type.name()));
    table().add(std::move(entry));
}

const ClassTable::Entry* ClassTable::find(std::string_view name) {
    const Table& known = table();
    const auto found = known.byName.find(name);
    // `at` cannot throw while the two maps mirror each other. The pointer leads into the map and
    // holds until a later `add` drops that entry.
    return found == known.byName.end() ? nullptr : &known.byType.at(found->second);
}

const ClassTable::Entry* ClassTable::find(std::type_index type) {
    const Table& known = table();
    const auto found = known.byType.find(type);
    return found == known.byType.end() ? nullptr : &found->second;
}

} // namespace game_engine
