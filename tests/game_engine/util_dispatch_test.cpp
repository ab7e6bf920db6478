/*
 * Checks the parts of Util that decide by type. checkType tells which of several listed classes a
 * value matches, applyFunc walks nested collections and hands items to the function for their
 * class, and the class helpers name, compare and build objects. ClassTable holds the names and
 * bases those helpers use and is filled by static calls, so tests that build a class by name
 * register it first.
 */
#include "util_fixture.h"

#include <functional>
#include <map>
#include <string>

using namespace game_engine;
using runtime::Clip;
using runtime::DisplayObject;
using ::testing::ElementsAre;

namespace {

using namespace game_engine::util_testing;
using Callback = std::function<void()>;

// The result is a position in the template list counted from 0, or -1 for no match. A Panel tested
// against Tray, Clip and Panel gives 1: it is no Tray, it is a Clip, and the exact match at 2 is
// not reached.
TEST(UtilDispatch, CheckTypeGivesTheFirstClassTheValueIsAnInstanceOf) {
    auto panel = std::make_shared<Panel>();
    auto plain = named("plain");
    DisplayObject* none = nullptr;
    EXPECT_EQ((Util::checkType<Tray, Clip, Panel>(panel)), 1) << "derived classes match, and the first one wins";
    EXPECT_EQ((Util::checkType<Tray, Panel>(panel.get())), 1);
    EXPECT_EQ((Util::checkType<Clip, DisplayObject>(*plain)), 1);
    EXPECT_EQ((Util::checkType<Clip, Panel>(plain)), -1);
    EXPECT_EQ((Util::checkType<DisplayObject>(none)), -1) << "none is an instance of nothing";
    EXPECT_EQ((Util::checkType<Callback>(Callback{})), -1) << "an empty function is none";
    EXPECT_EQ((Util::checkType<DisplayObject, std::string>(std::string("name"))), 1);
    // The variant holds the pointer, so std::string at 0 fails and DisplayObject at 1 matches.
    const std::variant<DisplayObject*, std::string> either = plain.get();
    EXPECT_EQ((Util::checkType<std::string, DisplayObject>(either)), 1) << "a variant is what it holds";
}

TEST(UtilDispatch, NestedListsAreWalkedInOrderAndEachKindGetsItsOwnFunction) {
    std::vector<std::string> calls;
    // The returned function outlives the call to note, so it copies the name and refers only to
    // calls, which lives as long as the test.
    const auto note = [&](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
    const Callback a = note("a"), b = note("b"), c = note("c");
    const auto run = [](const Callback& callback) { callback(); };

    // The inner list is finished before its neighbour is reached, so a and b run before c.
    Util::applyFunc<Callback>(Util::Items<Callback>{{a, b}, c}, run);
    EXPECT_THAT(calls, ElementsAre("a", "b", "c"));

    calls.clear();
    // The empty inner list adds nothing, and a lone callback needs no list around it. Passing over
    // the empty callback matters, since calling it through run would throw std::bad_function_call.
    Util::applyFunc<Callback>(std::vector<std::vector<Callback>>{{c}, {}, {b, a}}, run);
    Util::applyFunc<Callback>(a, run);
    Util::applyFunc<Callback>(Callback{}, run);
    EXPECT_THAT(calls, ElementsAre("c", "b", "a", "a")) << "an empty function is passed over";

    std::vector<std::string> seen;
    auto star = named("star");
    using Entry = std::variant<DisplayObject*, std::string>;
    // The entries lie at different depths and hold different kinds. "moon" can only become the
    // string alternative, as a character pointer does not convert to a DisplayObject pointer.
    const std::vector<Util::Items<Entry>> mixed{Entry{star.get()}, Util::Items<Entry>{{Entry{"moon"}}}};
    Util::applyFunc<DisplayObject, std::string>(
        mixed, [&](DisplayObject& object) { seen.push_back("object " + object.name()); },
        [&](const std::string& name) { seen.push_back("name " + name); });
    EXPECT_THAT(seen, ElementsAre("object star", "name moon"));
}

TEST(UtilDispatch, AValueThatMatchesIsNeverWalkedAndOneWithoutItsFunctionIs) {
    using Row = std::vector<int>;
    int rows = 0;
    int numbers = 0;
    // A row is both a listed class and a collection of int, so it could be handled whole or
    // walked. The match is tried first: 2 rows are counted and no numbers.
    const std::vector<Row> table{{1, 2}, {3}};
    Util::applyFunc<Row, int>(
        table, [&](const Row&) { ++rows; }, [&](int) { ++numbers; });
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(numbers, 0) << "a row that matches is handled whole";

    rows = 0;
    // With no function for Row the walk goes inside, and 1, 2 and 3 make three calls.
    Util::applyFunc<Row, int>(table, nullptr, [&](int) { ++numbers; });
    EXPECT_EQ(numbers, 3) << "a row whose function is missing is walked";
    // Two classes are listed but only one function is given. 2.5 matches double at position 1,
    // where there is no function, so the count stays at 3.
    Util::applyFunc<int, double>(2.5, [&](int) { ++numbers; });
    EXPECT_EQ(numbers, 3) << "a class beyond the functions calls nothing";
}

TEST(UtilDispatch, ClipsOfACollectionAreFoundAmongOtherObjects) {
    auto panel = std::make_shared<Panel>();
    auto plain = named("plain");
    std::vector<DisplayObject*> clips;
    // plain is no Clip and the null pointer is an instance of nothing, so both are passed over
    // without a call.
    const std::vector<std::shared_ptr<DisplayObject>> collection{plain, panel, nullptr};
    Util::applyFunc<Clip>(collection, [&](Clip& clip) { clips.push_back(&clip); });
    EXPECT_THAT(clips, ElementsAre(panel.get()));
}

// No other test here uses this class, so giving it new names cannot disturb their lookups.
struct Badge : Clip {};

TEST(UtilClasses, QualifiedNamesAreThoseGivenOrThoseOfTheNamespaces) {
    // The namespaces are joined by dots and only the last separator stays a double colon:
    // game_engine::util_testing::Panel becomes "game_engine.util_testing::Panel".
    EXPECT_EQ(Util::getClass(Panel{}).name(), "game_engine.util_testing::Panel");
    EXPECT_EQ(qualifiedClassName(typeid(Clip)), "runtime.display::Clip");
    // Only the first 10 characters are compared, because the rest of a map's spelling differs
    // between standard libraries.
    EXPECT_EQ(qualifiedClassName(typeid(std::map<int, runtime::Point>)).substr(0, 10), "std::map<i")
        << "template arguments keep their own colons";
    EXPECT_EQ(qualifiedClassName(typeid(int)), "int");

    ClassTable::add<Badge, Clip>("game_engine.items::Badge");
    EXPECT_EQ(Util::getClass(Badge{}).name(), "game_engine.items::Badge");
    EXPECT_NE(dynamic_cast<Badge*>(Util::creatObjectByClassName("game_engine.items::Badge").get()), nullptr);
    // A second registration replaces the name of the class instead of adding an alias, so the
    // first name builds nothing afterwards.
    ClassTable::add<Badge, Clip>("game_engine.buttons::Badge");
    EXPECT_EQ(Util::creatObjectByClassName("game_engine.items::Badge"), nullptr) << "the class went by its new name";
}

TEST(UtilClasses, AnObjectsClassIsItsOwnNotThatOfTheReference) {
    Tray tray;
    // The reference says Panel while the object is a Tray, so only a lookup by the object's
    // runtime type gives the right class.
    const Panel& seen = tray;
    EXPECT_EQ(Util::getClass(seen), Class::of<Tray>());
    EXPECT_FALSE(Util::getClass(seen) == Class::of<Panel>());
}

TEST(UtilClasses, ExtendingFollowsTheBasesTheTableKnows) {
    // Bases are registered one link at a time: Tray to Panel, and Panel to Clip. The link from
    // Clip to DisplayObject is not added here, yet the checks below count on it.
    ClassTable::add<Panel, Clip>();
    ClassTable::add<Tray, Panel>();
    const Class tray = Class::of<Tray>();
    EXPECT_TRUE(Util::testClassExtendsClass(tray, tray));
    EXPECT_TRUE(Util::testClassExtendsClass(tray, Class::of<Panel>()));
    EXPECT_TRUE(Util::testClassExtendsClass(tray, Class::of<DisplayObject>()));
    EXPECT_TRUE(Util::testClassExtendsClass(Class::of<int>(), Class::of<Object>())) << "everything extends Object";
    EXPECT_FALSE(Util::testClassExtendsClass(Class::of<Panel>(), tray));
    EXPECT_FALSE(Util::testClassExtendsClass(Class::of<int>(), Class::of<Clip>())) << "a class the table lacks";
    EXPECT_TRUE((Util::testClassExtendsClass<Tray, Clip>()));
    EXPECT_TRUE((Util::testClassExtendsClass<int, Object>()));
    EXPECT_FALSE((Util::testClassExtendsClass<Clip, Tray>()));
}

TEST(UtilClasses, ObjectsAreBuiltByTheNamesOfTheirClasses) {
    ClassTable::add<Tray, Panel>();
    const auto built = Util::creatObjectByClassName("game_engine.util_testing::Tray");
    EXPECT_NE(dynamic_cast<Tray*>(built.get()), nullptr);
    EXPECT_EQ(Util::creatObjectByClassName("game_engine.util_testing::Nothing"), nullptr);
    // The new object has the runtime class of the one passed, here Tray, but it is a separate
    // object, so the two pointers differ.
    EXPECT_NE(dynamic_cast<Tray*>(Util::sameInstance(*built).get()), nullptr);
    EXPECT_NE(Util::sameInstance(*built), built);
}

TEST(UtilClasses, ClipsOfTheLibraryDifferByTheirLibraryClass) {
    // No C++ class is bound to "star" or "moon", so only the library name can tell the two apart.
    runtime::testing::Stand stand{{{.className = "Main"}, {.className = "star"}, {.className = "moon"}}};
    const auto star = stand.movie().make("star");
    const auto moon = stand.movie().make("moon");
    EXPECT_EQ(Util::getClass(*star).name(), "star");
    EXPECT_FALSE(Util::getClass(*star) == Util::getClass(*moon));
    EXPECT_EQ(Util::getClass(*star), Util::getClass(*stand.movie().make("star")));
    EXPECT_TRUE(Util::testClassExtendsClass(Util::getClass(*star), Class::of<Clip>()));
}

} // namespace
