#pragma once

#include "game_engine/util/lookups.h"

#include "runtime/display/clip.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game_engine {

class Entity;

/// An entity's lookups among its children: by instance name, by the parts of names, and by class. Names are read
/// as parts joined by "_": a part that is a whole number is an id, and some parts are tags that switch on a
/// behaviour. A class is the template argument, or, for `getChildByType`, a qualified class name.
class Container {
public:
    explicit Container(Entity& owner) : owner_(owner) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class... Parts>
    static std::string constructName(const Parts&... parts);
    static std::vector<std::string> getNameParts(std::string_view name);
    static std::vector<std::string> getNameParts(const runtime::DisplayObject& object) {
        return getNameParts(object.name());
    }
    static std::vector<std::int32_t> getIdParts(std::string_view name);
    static bool hasTag(std::string_view name, std::string_view tag);
    static bool hasTag(const runtime::DisplayObject& object, std::string_view tag) {
        return hasTag(object.name(), tag);
    }
    static void makeVisible(const std::vector<runtime::Clip*>& clips, bool with_play = false);
    static void makeInvisible(const std::vector<runtime::Clip*>& clips);
    /// An invisible hit box over each clip, or one of that alpha and colour.
    static void addBoundingBox(const std::vector<runtime::Clip*>& clips, double alpha = 0,
                               std::uint32_t colour = 0xFF0000);

    template <class T>
    std::size_t getNumChildrenType() const {
        return getChildrenByType<T>().size();
    }
    /// The entity takes the clip's place, pose and depth; it stays unaware, so that it does not create itself.
    void replaceChild(runtime::DisplayObject& clip, const std::shared_ptr<Entity>& entity);
    template <class T>
    bool replaceChildByType(const std::shared_ptr<Entity>& entity) {
        T* found = getChildByType<T>();
        if (found != nullptr)
            replaceChild(*found, entity);
        return found != nullptr;
    }
    bool replaceChildByName(std::string_view name, const std::shared_ptr<Entity>& entity);

    template <class T>
    T* getChildByType() const {
        return Util::getChildType<T>(owner());
    }
    /// By a qualified class name: nothing for a name that is no clip class.
    runtime::Clip* getChildByType(std::string_view className) const;
    template <class T>
    std::vector<T*> getChildrenByType() const {
        std::vector<T*> found;
        for (const auto& child : owner().children())
            if (auto* typed = dynamic_cast<T*>(child.get()))
                found.push_back(typed);
        return found;
    }
    /// Depth first, each container's matches before the container itself.
    template <class T>
    std::vector<T*> getChildrenByTypeRecursively() const {
        return Util::getChildrenByTypeRec<T>(owner());
    }

    runtime::Clip* getChildbyName(std::string_view part) const;
    /// The clips with the part among their names' parts; numbered: part_first, part_first+1, ... while they run on.
    std::vector<runtime::Clip*> getChildrenByName(std::string_view part, bool numbered = false, int first = 1) const;
    std::vector<runtime::DisplayObject*> getChildrenByNameRec(std::string_view part) const;
    std::vector<runtime::DisplayObject*> getChildrenByPrefix(const std::vector<std::string>& prefixes) const;
    template <class T>
    std::vector<T*> getChildrenByNameAndType(std::string_view part) const {
        std::vector<T*> found;
        for (runtime::Clip* clip : getChildrenByName(part))
            if (auto* typed = dynamic_cast<T*>(clip))
                found.push_back(typed);
        return found;
    }
    template <class T>
    bool hasChildNameType(std::string_view name) const {
        return Util::hasChildNameType<T>(owner(), name);
    }
    template <class... Parts>
    runtime::Clip* grab(const Parts&... parts) const {
        return owner().find<runtime::Clip>(constructName(parts...));
    }

    std::size_t getMaxIndex(const std::vector<runtime::DisplayObject*>& clips) const;
    std::size_t getMinIndex(const std::vector<runtime::DisplayObject*>& clips) const;

    /// Keeps the owner's children of a class under their names: given themselves or by name (a name the owner
    /// lacks is fatal). Gives how many were new.
    template <class T = runtime::DisplayObject>
    std::size_t storeChildren(const std::vector<std::string>& names) {
        const std::size_t before = children.size();
        for (const auto& name : names)
            if (auto* child = lookUp(name); child != nullptr && dynamic_cast<T*>(child) != nullptr)
                children.try_emplace(child->name(), *child);
        return children.size() - before;
    }
    template <class T = runtime::DisplayObject>
    std::size_t storeChildren(const std::vector<runtime::DisplayObject*>& objects) {
        const std::size_t before = children.size();
        for (auto* child : objects)
            if (child != nullptr && child->parent() == &owner() && dynamic_cast<T*>(child) != nullptr)
                children.try_emplace(child->name(), *child);
        return children.size() - before;
    }

    std::map<std::string, runtime::Ref<runtime::DisplayObject>> children;

protected:
    static constexpr const char* NAME_SEP = "_";

private:
    const runtime::DisplayObject& owner() const;
    runtime::DisplayObject* lookUp(const std::string& name) const;
    void checkChild(const runtime::DisplayObject* clip, std::string_view method) const;

    Entity& owner_;
};

template <class... Parts>
std::string Container::constructName(const Parts&... parts) {
    std::string name;
    bool first = true;
    [[maybe_unused]] const auto text = [](const auto& part) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(part)>>)
            return std::to_string(part);
        else
            return std::string(part);
    };
    ((name += (first ? "" : NAME_SEP) + text(parts), first = false), ...);
    return name;
}

} // namespace game_engine
