/*
 * Resolves a class name to a new clip and an optional set-up function, trying the movie's own
 * scope before the shared one.
 */
#include "runtime/class_registry.h"

namespace runtime {

ClassRegistry::Scope& ClassRegistry::Scope::add(std::string className, SetUp setUp) {
    setUps_[std::move(className)] = std::move(setUp);
    return *this;
}

ClassRegistry::Made ClassRegistry::make(std::string_view mainClass, std::string_view className) const {
    // The first scope that knows the name in either map answers alone. A movie that binds only a
    // set-up gets a plain Clip with it, even if the shared scope has a factory for that name.
    for (const std::string_view scopeName : {mainClass, std::string_view()}) {
        const auto scope = scopes_.find(scopeName);
        if (scope == scopes_.end())
            continue;
        const auto factory = scope->second.factories_.find(className);
        const auto setUp = scope->second.setUps_.find(className);
        if (factory == scope->second.factories_.end() && setUp == scope->second.setUps_.end())
            continue;
        return {factory != scope->second.factories_.end() ? factory->second() : std::make_shared<Clip>(),
                setUp != scope->second.setUps_.end() ? setUp->second : SetUp()};
    }
    return {std::make_shared<Clip>(), {}};
}

} // namespace runtime
