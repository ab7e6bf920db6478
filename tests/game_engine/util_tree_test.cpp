/*
 * Checks the Util functions that walk, measure and change the display tree, against a small movie
 * built in code. A fresh stand plays that movie for each test, so a test may remove, move or add
 * objects without touching the next. Most tests start from the chain main object, panel, lid;
 * others make loose objects from the same library and compare them before and after a call.
 * Presses are checked by asking the player which object lies under a stage point.
 */
#include "util_fixture.h"

using namespace game_engine;
using runtime::Clip;
using runtime::DisplayObject;
using runtime::Point;
using runtime::Rect;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

using namespace game_engine::util_testing;

// Each value is the index of its definition in the list below, and placements refer to clips by
// that index. The two orders must stay equal: limbClip is 4 because "limb" is the fifth entry.
enum Definition : std::size_t { mainClip, panelClip, lidClip, bodyClip, limbClip, otherClip, gappedClip };

/// The movie's main object is a Screen holding a Panel named "panel" that holds a clip "lid" of three frames; beside
/// them stand bodies of jointed limbs to copy frames between, and a clip of two boxes with a gap between.
std::vector<runtime::ClipDefinition> library() {
    return {
        {.className = "Main", .placements = {nested("panel", panelClip)}},
        {.className = "Panel", .placements = {nested("lid", lidClip)}},
        {.className = "lid", .frameCount = 3},
        {.className = "Body",
         .placements = {nested("arm", limbClip), picture("skin", {0, 0, 5, 5}), nested("leg", limbClip)}},
        {.className = "limb", .frameCount = 5, .placements = {nested("hand", lidClip)}},
        {.className = "Other", .placements = {nested("arm", limbClip)}},
        {.className = "gapped", .placements = {picture("left", {10, 20, 10, 30}), picture("right", {40, 20, 10, 30})}},
    };
}

runtime::ClassRegistry classes() {
    runtime::ClassRegistry registry;
    registry.movie("Main").add<Screen>("Main").add<Panel>("Panel");
    return registry;
}

// Members are built in the order written: the stand must come first, since the three references
// point into the tree it owns.
struct UtilTree : ::testing::Test {
    Stand stand{library(), classes()};
    Clip& main = stand.main();
    Panel& panel = main.child<Panel>("panel");
    Clip& lid = panel.child<Clip>("lid");
};

TEST_F(UtilTree, TheParentByTypeIsNeverTheMoviesMainObject) {
    ASSERT_NE(dynamic_cast<Screen*>(&main), nullptr);
    EXPECT_EQ(Util::getParentByType<Panel>(lid), &panel);
    EXPECT_EQ(Util::getParentByType<Panel>(panel), &panel) << "the object itself counts";
    EXPECT_EQ(Util::getParentByType<Screen>(lid), nullptr) << "the only Screen above is the main object";
    EXPECT_EQ(Util::getParentByType<Screen>(main), nullptr);
    EXPECT_EQ(Util::getParentByType<Clip>(lid), &lid);

    // An object made but never added has no main object above it, so the walk has to end at a
    // missing parent instead.
    const auto loose = stand.movie().make("Panel");
    auto& inner = loose->child<Clip>("lid");
    EXPECT_EQ(Util::getParentByType<Panel>(inner), loose.get()) << "off the stage the walk runs to the top";
    EXPECT_EQ(Util::getParentByType<Screen>(inner), nullptr);
}

TEST_F(UtilTree, FindAncestorOfClassSkipsTheObjectUnlessAsked) {
    EXPECT_EQ(Util::findAncestorOfClass<Panel>(panel), nullptr);
    EXPECT_EQ(Util::findAncestorOfClass<Panel>(panel, true), &panel);
    EXPECT_EQ(Util::findAncestorOfClass<Screen>(lid), &main) << "unlike getParentByType it reaches the main object";
}

TEST_F(UtilTree, RemoveTakesAnObjectOutOfItsParentAndLetsNoneAndOrphansBe) {
    Util::remove(nullptr);
    auto orphan = std::make_shared<DisplayObject>();
    Util::remove(orphan.get());
    EXPECT_EQ(orphan->parent(), nullptr);

    // This handle does not keep the clip alive, so it turns false once the parent lets go. From
    // then on the fixture's lid refers to a destroyed object and must not be used.
    const auto kept = lid.ref<Clip>();
    Util::remove(&lid);
    EXPECT_EQ(panel.childCount(), 0);
    EXPECT_FALSE(kept) << "no one else kept it";
}

TEST_F(UtilTree, PositionsCopyBetweenPointsAndObjects) {
    Util::setPos(panel, Point{3, 4});
    EXPECT_EQ(Util::getPos(panel), (Point{3, 4}));
    Point point;
    Util::setPos(point, panel);
    EXPECT_EQ(point, (Point{3, 4}));
    // Adds to the position rather than replacing it: (3, 4) and (1, -1) give (4, 3).
    Util::setDiffPos(panel, Point{1, -1});
    EXPECT_EQ(Util::getPos(panel), (Point{4, 3}));
}

TEST_F(UtilTree, TheBoundingBoxCoversTheClipInItsOwnUnscaledUnitsAndTakesPresses) {
    const auto gapped = stand.movie().make("gapped");
    main.addChild(gapped);
    gapped->moveTo({100, 50});
    gapped->setScale(2);
    // Stage point (160, 100) is (30, 25) in the clip, after taking off its position and halving.
    // The left box ends at x 20 and the right one starts at 40, so neither is hit and the stage
    // itself answers.
    ASSERT_EQ(&stand.player().target({160, 100}), &stand.player().stage()) << "the press falls in the gap";

    Util::applyBoundingBox(*gapped);
    ASSERT_EQ(gapped->childCount(), 3);
    const DisplayObject& box = *gapped->childAt(2);
    const auto& fill = std::get<runtime::Fill>(box.content());
    // The left box spans x 10 to 20 and the right one 40 to 50, so the union starts at 10 and is
    // 40 wide. Had the scale of 2 leaked in, it would be 80.
    EXPECT_EQ(fill.box, (Rect{10, 20, 40, 30}));
    EXPECT_EQ(fill.colour, 0x00FF0000U) << "red, unseen";
    EXPECT_EQ(&stand.player().target({160, 100}), &box) << "the unseen box takes the press";

    // An opacity of 0.5 becomes the top byte 0x80, above the colour's three bytes; the default
    // seen above leaves that byte 0.
    Util::applyBoundingBox(lid, 0.5, 0x00FF00);
    EXPECT_EQ(std::get<runtime::Fill>(lid.childAt(0)->content()).colour, 0x8000FF00U);
}

TEST_F(UtilTree, CloneCopiesTheFramesOfNestedClipsOfTheSameClass) {
    const auto source = stand.movie().make("Body");
    const auto target = stand.movie().make("Body");
    const auto other = stand.movie().make("Other");
    source->child<Clip>("arm").gotoAndStop(4);
    source->child<Clip>("leg").gotoAndStop(2);
    source->child<Clip>("arm").child<Clip>("hand").gotoAndStop(3);
    source->child<Clip>("leg").setVisible(false);
    // Set playing first, so that the later check proves clone stops the clip and does not merely
    // find it at rest.
    target->child<Clip>("arm").play();

    EXPECT_TRUE(Util::clone(*source, *target));
    auto& arm = target->child<Clip>("arm");
    EXPECT_EQ(arm.frame(), 4);
    EXPECT_FALSE(arm.playing()) << "stopped there";
    EXPECT_EQ(target->child<Clip>("leg").frame(), 2);
    EXPECT_EQ(arm.child<Clip>("hand").frame(), 3) << "all the way down";

    // Both have an "arm" of the same class, yet the differing classes at the top are enough to
    // refuse the copy before any child is touched.
    EXPECT_FALSE(Util::clone(*source, *other));
    EXPECT_EQ(other->child<Clip>("arm").frame(), 1) << "a clip of another class keeps its frames";

    // Visibility is a separate copy: clone has already run here, and the hidden leg is carried
    // over by this call.
    EXPECT_TRUE(Util::copyVisibilities(*source, *target));
    EXPECT_FALSE(target->child<Clip>("leg").visible());
    EXPECT_TRUE(target->child<Clip>("arm").visible());
}

} // namespace
