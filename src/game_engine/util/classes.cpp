#include "game_engine/util/classes.h"

#include "runtime/display/clip.h"
#include "runtime/display/loader.h"
#include "runtime/display/stage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace game_engine {
namespace {

std::string demangled(const std::type_info& type) {
    int status = 0;
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain != nullptr ? plain : type.name();
    std::free(plain); // NOLINT(cppcoreguidelines-no-malloc): the demangler hands back malloc'd text
    return name;
}

std::map<std::string, ClassTable::Entry, std::less<>>& table() {
    static std::map<std::string, ClassTable::Entry, std::less<>> entries = [] {
        std::map<std::string, ClassTable::Entry, std::less<>> start;
        const auto put = [&start](Class type, std::optional<Class> base) {
            start.emplace(type.name, ClassTable::Entry{type, std::move(base), nullptr});
        };
        put(Class::of<runtime::DisplayObject>(), std::nullopt);
        put(Class::of<runtime::Clip>(), Class::of<runtime::DisplayObject>());
        put(Class::of<runtime::Stage>(), Class::of<runtime::DisplayObject>());
        put(Class::of<runtime::Loader>(), Class::of<runtime::DisplayObject>());
        start.at(Class::of<runtime::DisplayObject>().name).make = [] {
            return std::make_shared<runtime::DisplayObject>();
        };
        return start;
    }();
    return entries;
}

} // namespace

std::string qualifiedClassName(const std::type_info& type) {
    std::string full = demangled(type);
    // The last "::" outside template arguments parts the namespaces from the class's own name.
    int depth = 0;
    std::string::size_type last = std::string::npos;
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
    std::string package;
    for (std::string::size_type at = 0; at < last; ++at) {
        if (full.compare(at, 2, "::") == 0) {
            package += '.';
            ++at;
        } else {
            package += full[at];
        }
    }
    return package + "::" + full.substr(last + 2);
}

void ClassTable::add(Entry entry) {
    std::string name = entry.type.name;
    table().insert_or_assign(std::move(name), std::move(entry));
}

const ClassTable::Entry* ClassTable::find(std::string_view name) {
    const auto found = table().find(name);
    return found == table().end() ? nullptr : &found->second;
}

} // namespace game_engine
