/*
 * Checks how Util finds display objects: by slash-separated path, by name, by class, and by what
 * lies under a point. The fixtures build small trees and keep their nodes as members, so the tests
 * can compare the pointers found with known objects. Lists are compared in order, because the
 * order of the search is part of what is promised. Where a Stand is used, the stage is the root of
 * the tree; otherwise it is the topmost parent.
 */
#include "util_fixture.h"

using namespace game_engine;
using namespace game_engine::util_testing;
using runtime::Clip;
using runtime::DisplayObject;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

/// Writes down the debug output.
struct DebugLines : runtime::Application {
    std::vector<std::string> lines;
    // The line is copied, since the view need not stay valid after the call.
    void debug(std::string_view line) override { lines.emplace_back(line); }
};

// Does what named() does for a class of the caller's choice, which must be constructible without
// arguments.
template <class T>
std::shared_ptr<T> make(std::string name) {
    auto object = std::make_shared<T>();
    object->setName(std::move(name));
    return object;
}

/// root holds star_1 (a clip holding a clip "star" and an object "stardust"), a Panel "panel" holding a Tray
/// "tray", and an object "star" that is no clip.
struct UtilLookups : ::testing::Test {
    std::shared_ptr<DisplayObject> root = named("root");
    std::shared_ptr<Clip> star1 = make<Clip>("star_1");
    // The name "star" occurs twice: on this clip at the second level, and on looseStar, a plain
    // object directly under the root. The searches must tell the two apart by depth and by class.
    std::shared_ptr<Clip> innerStar = make<Clip>("star");
    std::shared_ptr<DisplayObject> dust = named("stardust");
    std::shared_ptr<Panel> panel = make<Panel>("panel");
    std::shared_ptr<Tray> tray = make<Tray>("tray");
    std::shared_ptr<DisplayObject> looseStar = named("star");

    UtilLookups() {
        root->addChild(star1);
        star1->addChild(innerStar);
        star1->addChild(dust);
        root->addChild(panel);
        panel->addChild(tray);
        root->addChild(looseStar);
    }
};

TEST_F(UtilLookups, PathsClimbAndDescendByName) {
    // The paths are read from dust. "../../panel/tray" climbs to star_1 and root, then goes down
    // through panel to tray. A third ".." would leave the tree, so it finds nothing, and neither
    // does a trailing slash, a missing name, or a name sought inside an object without children.
    const std::pair<const char*, DisplayObject*> cases[] = {
        {"../star", innerStar.get()},
        {"../../panel/tray", tray.get()},
        {".", dust.get()},
        {"./../star/.", innerStar.get()},
        {"/panel", panel.get()},
        {"../../../panel", nullptr},
        {"../missing/tray", nullptr},
        {"../star/", nullptr},
        {"../star/anything", nullptr},
    };
    for (const auto& [path, found] : cases)
        EXPECT_EQ(Util::getDisplayObjectByPath(*dust, path), found) << path;
    EXPECT_EQ(Util::getDisplayObjectByPath(*dust, "/tray", panel.get()), tray.get()) << "from the root given";
}

TEST_F(UtilLookups, ALeadingSlashStartsFromTheStageForAnObjectOnIt) {
    Stand stand{{{.className = "Main"}}};
    // Once root hangs under the main clip, the top of the tree is the stage. A path from there
    // must therefore name the main clip first.
    stand.main().addChild(root);
    EXPECT_EQ(&Util::getRoot(*dust), &stand.player().stage());
    const std::string fromTop = "/" + stand.main().name() + "/root/panel";
    EXPECT_EQ(Util::getDisplayObjectByPath(*dust, fromTop), panel.get());
}

TEST(UtilLookupsInTimelines, NamesAndPathsSeeThroughTheUnnamedPartsOfATimeline) {
    // The main clip places clip 1 without a name, clip 1 places clip 2 as "arrMc", and that holds
    // "hitEc1". There are three levels below main, but a path names only two of them.
    Stand stand{{{.className = "Main", .placements = {nested("", 1)}},
                 {.placements = {nested("arrMc", 2)}},
                 {.className = "Panel", .placements = {area("hitEc1", {0, 0, 5, 5})}}},
                [] {
                    runtime::ClassRegistry classes;
                    classes.movie("Main").add<Panel>("Panel");
                    return classes;
                }()};
    Clip& main = stand.main();
    DisplayObject* hit = Util::getDisplayObjectByPath(main, "arrMc/hitEc1");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "hitEc1");
    // The first step up gives arrMc and the second gives main, although another clip lies between
    // them.
    EXPECT_EQ(Util::getDisplayObjectByPath(*hit, "../.."), &main) << "the unnamed part is passed over";
    EXPECT_EQ(Util::getDisplayObjectByPath(*hit, "../../arrMc/hitEc1"), hit);
    // arrMc counts as a child of main here too, even though its real parent is the unnamed clip.
    EXPECT_TRUE(Util::hasChildNameType<Panel>(main, "arrMc"));
}

TEST_F(UtilLookups, AncestorsAndTheChildHoldingADescendant) {
    // The answer is the direct child on the way to the descendant. A direct child stands for
    // itself, and an object outside the container gives null.
    EXPECT_EQ(Util::findChildContaining(*root, *dust), star1.get());
    EXPECT_EQ(Util::findChildContaining(*root, *panel), panel.get());
    EXPECT_EQ(Util::findChildContaining(*panel, *dust), nullptr);
    EXPECT_EQ(&Util::getRoot(*dust), root.get());
    EXPECT_EQ(&Util::getRoot(*root), root.get());
    EXPECT_EQ(Util::getAncestorByName(*dust, "star_1"), star1.get());
    EXPECT_EQ(Util::getAncestorByName(*innerStar, "star"), nullptr) << "not the object itself";
    // The flag accepts a part of the name, so "tar" matches "star_1".
    EXPECT_EQ(Util::getAncestorByName(*dust, "tar", true), star1.get());
}

TEST_F(UtilLookups, ChildrenByNameAndClass) {
    // This form accepts a partial name, so "star_1" is found. looseStar has exactly the name asked
    // for but is left out.
    EXPECT_THAT(Util::getChildrenByName(*root, "star"), ElementsAre(star1.get())) << "clips only";
    // The recursive form wants the whole name unless told otherwise and takes objects that are no
    // clips, so star_1 drops out and looseStar comes in.
    EXPECT_THAT(Util::getChildrenByNameRec(*root, "star"), ElementsAre(innerStar.get(), looseStar.get()));
    EXPECT_THAT(Util::getChildrenByNameRec(*root, "star", true),
                ElementsAre(innerStar.get(), dust.get(), star1.get(), looseStar.get()))
        << "what a child holds comes before the child";
    EXPECT_TRUE(Util::hasChildNameType<Panel>(*root, "panel"));
    EXPECT_FALSE(Util::hasChildNameType<Tray>(*root, "panel"));
    // Name and class must fit the same child: star_1 is a Clip with a longer name, and looseStar
    // has the name but is no Clip.
    EXPECT_FALSE(Util::hasChildNameType<Clip>(*root, "star"));
    EXPECT_TRUE(Util::hasChildNameType<DisplayObject>(*root, "star"));
    EXPECT_EQ(Util::getChildType<Panel>(*root), panel.get());
    EXPECT_EQ(Util::getChildType<Tray>(*root), nullptr) << "direct children only";
    EXPECT_EQ(Util::getChildType<Clip>(*root), star1.get());
    // A Tray is a Panel, so tray matches as well, and it precedes the panel that holds it.
    EXPECT_THAT(Util::getChildrenByTypeRec<Panel>(*root), ElementsAre(tray.get(), panel.get()));
    EXPECT_THAT(Util::getChildrenByTypeRec<Clip>(*root),
                ElementsAre(innerStar.get(), star1.get(), tray.get(), panel.get()));
}

TEST_F(UtilLookups, TheListingOfChildrenNamesTheirClasses) {
    DebugLines out;
    // Only the three direct children are listed, each with its index and its runtime class, so
    // panel shows as Panel although the root holds it as a DisplayObject.
    Util::traceChildrenTypeName(out, *root);
    EXPECT_THAT(out.lines, ElementsAre("----------", "NumChildren: 3", "Child[ 0 ]: runtime.display::Clip star_1",
                                       "Child[ 1 ]: game_engine.util_testing::Panel panel",
                                       "Child[ 2 ]: runtime.display::DisplayObject star", "----------"));
}

/// On the stage: a Panel "outer" holding a Tray "inner" holding a box of ink, and over them a Panel "top" holding
/// a box of ink at the same place.
struct UtilUnderPoint : ::testing::Test {
    Stand stand{{{.className = "Main"}}};
    std::shared_ptr<Panel> outer = make<Panel>("outer");
    std::shared_ptr<Tray> inner = make<Tray>("inner");
    std::shared_ptr<Panel> top = make<Panel>("top");

    UtilUnderPoint() {
        // The panels draw nothing themselves, so these boxes give the point something to hit. A
        // new one is made per call, because an object can have only one parent.
        const auto ink = [] { return std::make_shared<DisplayObject>(runtime::Fill{.box = {0, 0, 50, 50}}); };
        stand.main().addChild(outer);
        outer->addChild(inner);
        inner->addChild(ink());
        // Added after outer and therefore drawn above it, which makes top the first result.
        stand.main().addChild(top);
        top->addChild(ink());
    }
};

TEST_F(UtilUnderPoint, ObjectsOfTheClassAreFoundFromTheTopDown) {
    // The object passed only leads to the stage: the search covers all of it and finds top, which
    // is neither above nor below this box in the tree.
    DisplayObject& anywhere = *inner->childAt(0);
    // By default a hit gives its nearest matching ancestor, so inner hides outer. With false as
    // the last argument the outer match is listed as well.
    EXPECT_THAT(Util::getObjectsUnderPointByClass<Panel>(anywhere, {10, 10}), ElementsAre(top.get(), inner.get()));
    EXPECT_THAT(Util::getObjectsUnderPointByClass<Panel>(anywhere, {10, 10}, 0, nullptr, false),
                ElementsAre(top.get(), inner.get(), outer.get()));
    EXPECT_THAT(Util::getObjectsUnderPointByClass<Tray>(anywhere, {10, 10}), ElementsAre(inner.get()));
    EXPECT_THAT(Util::getObjectsUnderPointByClass<Panel>(anywhere, {60, 10}), ElementsAre());
}

TEST_F(UtilUnderPoint, TheLimitReturnsAtOnceAndTheExcludedAreSkipped) {
    // The list is both read and written: objects in it are skipped, and new matches are added to
    // it, except for the one that reaches the limit.
    std::vector<DisplayObject*> exclude;
    EXPECT_THAT(Util::getObjectsUnderPointByClass<Panel>(*top, {10, 10}, 1, &exclude), ElementsAre(top.get()));
    EXPECT_THAT(exclude, ElementsAre()) << "the match that reaches the limit is not excluded";

    // Reusing the list moves the search further down with each call. With top excluded, inner is
    // found and added; with both excluded, the last call is left with outer.
    exclude = {top.get()};
    EXPECT_THAT(Util::getObjectsUnderPointByClass<Panel>(*top, {10, 10}, 0, &exclude), ElementsAre(inner.get()));
    EXPECT_THAT(exclude, ElementsAre(top.get(), inner.get()));
    EXPECT_THAT(Util::getObjectsUnderPointByClass<Panel>(*top, {10, 10}, 0, &exclude, false), ElementsAre(outer.get()));
}

} // namespace
