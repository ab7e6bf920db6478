/*
 * Covers the stores that game code keeps values in and the lookups that find children by name.
 * DictionaryTree maps paths of mixed keys to values, and Memory keeps lists under an id and a key.
 * Container splits names at underscores into numbers and tags, and its searches on a Shelf build
 * on such names. Absent entries are expected to come back as null, while asking an empty list for
 * its lowest index ends the game.
 */
#include "game_engine/global/dictionary_tree.h"
#include "game_engine/global/memory.h"
#include "game_engine/util/classes.h"
#include "stand.h"

namespace game_engine {
namespace {

using testing::Stand;

TEST(DictionaryTree, RemovingTheLastLeafOfABranchRemovesTheBranch) {
    DictionaryTree<int> tree;
    const DictionaryKey a = std::string("a");
    tree.store({a, std::string("b")}, 1);
    tree.store({a, std::string("c")}, 2);
    // The branch "a" still holds "c" and must stay; it goes only when "c" is removed too.
    tree.remove({a, std::string("b")});
    ASSERT_NE(tree.leaf({a, std::string("c")}), nullptr);
    EXPECT_EQ(*tree.leaf({a, std::string("c")}), 2);
    EXPECT_EQ(tree.retrieve({a, std::string("b")}), nullptr);
    tree.remove({a, std::string("c")});
    EXPECT_TRUE(tree.isEmpty());
    // Removing a path that is not there does nothing.
    tree.remove({a, std::string("gone")});
    EXPECT_TRUE(tree.isEmpty());
}

TEST(DictionaryTree, AStoreThroughALeafTurnsItIntoABranch) {
    DictionaryTree<int> tree;
    int owner = 0;
    // A key may be an object's address, an integer or a bool as well as a string, and one path can
    // mix them.
    const DictionaryKey object = &owner;
    tree.store({object}, 1);
    // The longer path needs a branch where the value 1 was, so that value is dropped.
    tree.store({object, std::int64_t{2}, true}, 3);
    EXPECT_EQ(tree.leaf({object}), nullptr);
    EXPECT_EQ(*tree.leaf({object, std::int64_t{2}, true}), 3);
}

TEST(DictionaryTree, AWalkMayRemoveWhatItWalks) {
    DictionaryTree<int> tree;
    for (std::int64_t i = 0; i < 4; ++i)
        tree.store({std::string("x"), i}, static_cast<int>(i));
    std::vector<int> seen;
    tree.forEach([&](const DictionaryPath& path, int value) {
        seen.push_back(value);
        tree.remove(path);
        // The first visit already removes the entry with value 3, so the walk must notice and
        // never reach it. The third visit removes the last leaf, and with it the branch being
        // walked.
        tree.remove({std::string("x"), std::int64_t{3}});
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(tree.isEmpty());
}

TEST(Memory, ListsUnderIdsAndKeys) {
    Stand stand;
    Memory& memory = Memory::of(stand.movie());
    const std::string id = memory.registerId(stand.movie());
    EXPECT_EQ(id.size(), 20U);
    // Each call gives a new id, even for the same object.
    EXPECT_NE(memory.registerId(stand.movie()), id);
    memory.storeValue(id, "steps", 1);
    memory.storeValue(id, "steps", 2);
    EXPECT_EQ(memory.getValue<int>(id, "steps", -5), 2) << "any negative index is the last";
    EXPECT_EQ(memory.getValue<int>(id, "steps", 0), 1);
    // The list holds two values, so index 2 is past its end and gives null; only negative indexes
    // are drawn back to the last value.
    EXPECT_EQ(memory.getValue(id, "steps", 2), nullptr);
    // With true the new value replaces the whole list instead of joining it.
    memory.storeValue(id, "steps", 7, true);
    EXPECT_EQ(memory.getArray(id, "steps")->size(), 1U);
    // Takes out the one value but leaves an empty list under the key; clearing by id alone drops
    // the id as well.
    memory.clear(id, "steps", 0);
    EXPECT_TRUE(memory.getArray(id, "steps")->empty());
    memory.clear(id);
    EXPECT_FALSE(memory.has(id));
    EXPECT_EQ(memory.getValue(id, "steps"), nullptr);
}

TEST(NameParts, IdsAndTags) {
    EXPECT_EQ(Container::constructName("star", 3), "star_3");
    EXPECT_EQ(Container::constructName(), "");
    EXPECT_EQ(Container::constructName("star"), "star");
    EXPECT_EQ(Container::getNameParts("a__b"), (std::vector<std::string>{"a", "", "b"}));
    struct Row {
        const char* name;
        std::vector<std::int32_t> ids;
    };
    // An empty part counts as 0. A part is kept if its value is whole and fits 32 bits, however
    // written: "4.0" gives 4 and "1e2" gives 100, but "1.5" and 99999999999 are left out.
    for (const Row& row : {Row{"star_3_x_-2", {3, -2}}, Row{"a__b", {0}}, Row{"tile_1.5", {}}, Row{"n_007", {7}},
                           Row{"big_99999999999", {}}, Row{"step_4.0_1e2", {4, 100}}})
        EXPECT_EQ(Container::getIdParts(row.name), row.ids) << row.name;
    EXPECT_TRUE(Container::hasTag("panel_mcf", "mcf"));
    // A tag must be a part of its own between underscores, not just the end of the name.
    EXPECT_FALSE(Container::hasTag("panelmcf", "mcf"));
}

// Sets the box apart from the plain clips in lookups by class.
class Shelf : public Entity {};

TEST(ContainerLookup, ByNameNumberPrefixAndClass) {
    // A class looked up by its name is one that the class table knows, with its base.
    ClassTable::add<Shelf, Entity>();
    Stand stand;
    auto& shelf = stand.placed<Shelf>();
    for (const char* name : {"star_1", "star_2", "star_4", "btn_a", "btn_a_1", "btn_ab", "btn"}) {
        auto clip = std::make_shared<runtime::Clip>();
        clip->setName(name);
        shelf.addChild(clip);
    }
    auto box = stand.made<Shelf>();
    box->setName("box");
    shelf.addChild(box);
    const auto names = [](const auto& objects) {
        std::vector<std::string> found;
        for (const auto* object : objects)
            found.push_back(object->name());
        return found;
    };
    // With true the numbers must follow on from each other: star_3 is missing, so star_4 is not
    // reached.
    EXPECT_EQ(names(shelf.container.getChildrenByName("star", true)), (std::vector<std::string>{"star_1", "star_2"}));
    EXPECT_EQ(names(shelf.container.getChildrenByName("star")),
              (std::vector<std::string>{"star_1", "star_2", "star_4"}));
    // The prefix matches whole parts, so "btn_ab" stays out although it begins with the same
    // letters.
    EXPECT_EQ(names(shelf.container.getChildrenByPrefix({"btn_a"})), (std::vector<std::string>{"btn_a", "btn_a_1"}));
    EXPECT_EQ(shelf.container.getChildByType<Shelf>(), box.get());
    // The box is found through its base class; the clips before it are no entities and are passed
    // over.
    EXPECT_EQ(shelf.container.getChildByType("game_engine.entity::Entity"), box.get());
    EXPECT_EQ(shelf.container.getChildByType("no.such::Class"), nullptr);
    EXPECT_EQ(shelf.container.grab("star", 4)->name(), "star_4");
    // Both names exist, but star_1 is a plain clip and no Shelf, so only one child is stored.
    EXPECT_EQ(shelf.container.storeChildren<Shelf>(std::vector<std::string>{"box", "star_1"}), 1U);
}

TEST(ContainerLookup, ReplacingAChildKeepsItsPlaceAndDepth) {
    Stand stand;
    auto& shelf = stand.placed<Shelf>();
    for (const char* name : {"back", "middle", "front"}) {
        auto clip = std::make_shared<runtime::Clip>();
        clip->setName(name);
        clip->moveTo({10, 20});
        shelf.addChild(clip);
    }
    auto entity = stand.made<Entity>();
    EXPECT_TRUE(shelf.container.replaceChildByName("middle", entity));
    EXPECT_EQ(shelf.childIndex(*entity), 1U);
    // The new entity was never moved; its x comes from the clip it replaced.
    EXPECT_EQ(entity->x(), 10);
    EXPECT_FALSE(entity->aware());
}

TEST(ContainerLookup, AnEmptyListHasNoLowestIndex) {
    Stand stand;
    auto& shelf = stand.placed<Shelf>();
    // The result is of no interest here, only the error that names the method and the exit asked
    // for with code 1.
    shelf.container.getMinIndex({});
    EXPECT_THAT(stand.console->lines.front(), ::testing::HasSubstr("a method named \"getMinIndex\""));
    EXPECT_EQ(stand.console->exits, std::vector<int>{1});
}

} // namespace
} // namespace game_engine
