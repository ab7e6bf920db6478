/*
 * Checks the helpers of Util that move objects between containers, place them, or draw them into a
 * bitmap. The placement tests start from one parent with three children and another holding x, and
 * read the outcome as a list of child names plus positions. The bitmap tests run a player whose
 * imaging service is Camera, which notes the matrix and size it was asked for and returns a plain
 * filled bitmap. The request and the finished clone can thus be checked without real drawing.
 */
#include "util_fixture.h"

using namespace game_engine;
using namespace game_engine::util_testing;
using runtime::DisplayObject;
using runtime::Point;
using runtime::Rect;
using ::testing::ElementsAre;

namespace {

/// Where the corners of a box in the object's own units stand on the stage.
std::vector<Point> stageCorners(const DisplayObject& object) {
    // The origin and one point on each axis fix the whole matrix, so if these three stay put,
    // position, scale and rotation have all been kept.
    const runtime::Matrix toStage = object.stageMatrix();
    return {toStage.map(Point{0, 0}), toStage.map(Point{10, 0}), toStage.map(Point{0, 10})};
}

void expectNear(const std::vector<Point>& seen, const std::vector<Point>& wanted) {
    // Stops here on a mismatch, so the loop cannot read past the end of the shorter list.
    ASSERT_EQ(seen.size(), wanted.size());
    for (std::size_t at = 0; at < seen.size(); ++at) {
        EXPECT_NEAR(seen[at].x, wanted[at].x, 1e-9) << "corner " << at;
        EXPECT_NEAR(seen[at].y, wanted[at].y, 1e-9) << "corner " << at;
    }
}

// The lowest child comes first, so a name's place in the list is the child's index.
std::vector<std::string> names(const DisplayObject& container) {
    std::vector<std::string> found;
    for (const auto& child : container.children())
        found.push_back(child->name());
    return found;
}

/// A parent holding a, r and b; x stands elsewhere.
struct UtilPlacement : ::testing::Test {
    std::shared_ptr<DisplayObject> parent = named("parent");
    std::shared_ptr<DisplayObject> a = named("a"), r = named("r"), b = named("b"), x = named("x");
    std::shared_ptr<DisplayObject> elsewhere = named("elsewhere");

    UtilPlacement() {
        for (const auto& child : {a, r, b})
            parent->addChild(child);
        // r and x get different positions so that a test can tell whether an object kept its own
        // place or took that of its reference.
        r->moveTo({7, 8});
        x->moveTo({1, 2});
        elsewhere->addChild(x);
    }
};

TEST_F(UtilPlacement, RelocatingKeepsTheLookOnTheStage) {
    auto first = named("first");
    // The two containers differ in position, scale and rotation, but each scales evenly. That lets
    // the unevenly scaled x keep its look under either with position, scale and rotation alone.
    first->moveTo({100, 50});
    first->setScale(2);
    first->setRotation(90);
    auto second = named("second");
    second->moveTo({300, 300});
    second->setScale(0.5);
    second->setRotation(-45);
    second->addChild(named("under"));
    parent->addChild(first);
    parent->addChild(second);
    first->addChild(x);
    x->setScaleY(0.5);
    x->setRotation(30);
    const auto before = stageCorners(*x);

    // Starts as something other than null, so a null afterwards proves that the function ran and
    // saw no parent.
    DisplayObject* parentWhileOut = x.get();
    Util::relocate(*x, *second, 0, [&] { parentWhileOut = x->parent(); });
    EXPECT_EQ(parentWhileOut, nullptr) << "the function runs once the object is out";
    EXPECT_THAT(names(*second), ElementsAre("x", "under"));
    expectNear(stageCorners(*x), before);

    Util::relocate(*x, *first);
    EXPECT_EQ(first->childAt(first->childCount() - 1), x.get()) << "-1 puts it on top";
    expectNear(stageCorners(*x), before);
}

TEST_F(UtilPlacement, RotationsAreBroughtIntoOneTurn) {
    // The result lies from 0 up to but not including 360: whole turns become 0, -90 becomes 270,
    // and 359.5 is left alone.
    const std::pair<double, double> cases[] = {{-90, 270}, {720, 0}, {359.5, 359.5}, {360, 0}, {-0.5, 359.5}};
    for (const auto& [given, set] : cases) {
        Util::setRot(*x, given);
        EXPECT_DOUBLE_EQ(x->rotation(), set) << given;
    }
}

TEST_F(UtilPlacement, ChildrenGoUnderOrAboveTheirReference) {
    // x takes the index of r, which moves up by one. It also leaves its former parent, so
    // elsewhere ends up empty.
    Util::addChildUnder(*x, *r);
    EXPECT_THAT(names(*parent), ElementsAre("a", "x", "r", "b"));
    EXPECT_EQ(Util::getPos(*x), (Point{7, 8})) << "on the reference's place";
    EXPECT_EQ(elsewhere->childCount(), 0);

    // a stands below r, so taking it out shifts r from index 2 to 1. The new index has to be found
    // after that: the old one would put a above b. With false, a keeps its own position.
    Util::addChildAbove(*a, *r, false);
    EXPECT_THAT(names(*parent), ElementsAre("x", "r", "a", "b")) << "a sibling is taken out first";
    EXPECT_EQ(Util::getPos(*a), (Point{0, 0}));
    // An object that is its own reference must survive the call with its place unchanged.
    Util::addChildAbove(*b, *b);
    EXPECT_THAT(names(*parent), ElementsAre("x", "r", "a", "b"));

    Util::addChildUnder(*a, *elsewhere);
    EXPECT_EQ(a->parent(), parent.get()) << "a reference without a parent changes nothing";
}

TEST_F(UtilPlacement, TheNestedFormsStandBesideTheChildHoldingTheDescendant) {
    auto deep = named("deep");
    r->addChild(named("middle"));
    r->childAt(0)->addChild(deep);
    // deep lies two levels below r, so r is the child of parent that holds it, and x goes directly
    // above r.
    Util::addChildAboveNested(*parent, *x, *deep);
    EXPECT_THAT(names(*parent), ElementsAre("a", "r", "x", "b"));
    // b is itself a direct child and stands for itself, so a goes just below it.
    Util::addChildUnderNested(*parent, *a, *b, false);
    EXPECT_THAT(names(*parent), ElementsAre("r", "x", "a", "b"));
    Util::addChildUnderNested(*elsewhere, *a, *deep);
    EXPECT_EQ(a->parent(), parent.get()) << "a descendant of another tree changes nothing";
}

TEST_F(UtilPlacement, ReplacingTakesTheIndexButNotThePosition) {
    Util::replace(*r, *x);
    EXPECT_THAT(names(*parent), ElementsAre("a", "x", "b"));
    EXPECT_EQ(Util::getPos(*x), (Point{1, 2}));
    EXPECT_EQ(r->parent(), nullptr);
    // r lost its parent in the first replacement, so there is no index for a to take.
    Util::replace(*r, *a);
    EXPECT_EQ(a->parent(), parent.get()) << "an old object without a parent changes nothing";

    Util::removeChildren(*parent);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(UtilPlacement, ChildrenAreAddedAtAPositionOrAtThatOfAReferenceSeenFromTheContainer) {
    Util::addChildAtPos(*parent, *x, Point{5, 6}, 1);
    EXPECT_THAT(names(*parent), ElementsAre("a", "x", "r", "b"));
    EXPECT_EQ(Util::getPos(*x), (Point{5, 6}));

    elsewhere->moveTo({100, 0});
    elsewhere->setScale(2);
    r->moveTo({300, 40});
    // The offset is added in the reference's space before the conversion: (310, 40) seen from a
    // container at (100, 0) with scale 2 is (105, 20). Added afterwards it would give 110.
    Util::addChildAtPosOf(*elsewhere, *a, *r, -1, Point{10, 0});
    EXPECT_EQ(a->parent(), elsewhere.get());
    EXPECT_EQ(Util::getPos(*a), (Point{105, 20}));
    Util::addChildAtPosOf(*elsewhere, *b, *r);
    EXPECT_EQ(Util::getPos(*b), (Point{100, 20}));
}

TEST_F(UtilPlacement, CopyInfoTakesPlaceScaleAndRotationButNotTheLook) {
    r->setScaleX(2);
    r->setScaleY(3);
    r->setRotation(45);
    r->setAlpha(0.5);
    Util::copyInfo(*x, *r);
    EXPECT_EQ(x->pose().x, 7);
    EXPECT_EQ(x->pose().y, 8);
    EXPECT_EQ(x->scaleX(), 2);
    EXPECT_EQ(x->scaleY(), 3);
    EXPECT_EQ(x->rotation(), 45);
    EXPECT_EQ(x->alpha(), 1);
}

/// Writes down what it was asked to draw.
struct Camera : runtime::Imaging {
    runtime::Matrix toBitmap;
    runtime::Size size;
    runtime::Bitmap draw(const DisplayObject&, const runtime::Matrix& matrix, runtime::Size asked,
                         runtime::Colour) override {
        toBitmap = matrix;
        size = asked;
        // The value differs from the card's own colour, so finding it in the clone proves that the
        // clone shows this bitmap. The width is widened before the multiplication so that the
        // product is not computed in int.
        return {asked, std::vector<std::uint32_t>(static_cast<std::size_t>(asked.width) * asked.height, 0xFF00FF00)};
    }
};

struct UtilBitmapClone : ::testing::Test {
    // Must stay declared before player: members are initialized in that order, and the player's
    // services copy this pointer.
    std::shared_ptr<Camera> camera = std::make_shared<Camera>();
    runtime::Player player{[this] {
                               runtime::Services services;
                               services.imaging = camera;
                               return services;
                           }(),
                           {},
                           1,
                           {800, 600}};
    // The box reaches equally far on both sides of the origin, so the card's position is also its
    // centre.
    std::shared_ptr<DisplayObject> card =
        std::make_shared<DisplayObject>(runtime::Fill{.box = {-50, -25, 100, 50}, .colour = 0xFFFF0000});

    UtilBitmapClone() {
        auto library = std::make_shared<runtime::Library>();
        library->mainClass = "Main";
        library->clips = {{.className = "Main"}};
        // Has to come before the next line, which reaches the main clip through the started movie.
        player.start(library);
        player.movie()->main()->addChild(card);
        card->moveTo({200, 100});
    }
};

TEST_F(UtilBitmapClone, TheCloneIsDrawnAtItsBoundsAndEnlargedAroundThePosition) {
    const auto clone = Util::createBitmapClone(*card, Point{400, 300});
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(camera->size, (runtime::Size{100, 50}));
    EXPECT_EQ(camera->toBitmap.map(Point{-50, -25}), (Point{0, 0})) << "the top left of the bounds at the corner";
    EXPECT_EQ(clone->parent(), nullptr);
    const Rect box = clone->bounds();
    // The bitmap is drawn at 100 by 50 and the clone is then enlarged by 1.284, giving 128.4 by
    // 64.2. Its centre, not its corner, lies on the position asked for.
    EXPECT_NEAR(box.width, 128.4, 1e-9);
    EXPECT_NEAR(box.height, 64.2, 1e-9);
    EXPECT_NEAR(box.centre().x, 400, 1e-9);
    EXPECT_NEAR(box.centre().y, 300, 1e-9);
    const auto& bitmap = std::get<runtime::BitmapPtr>(clone->content());
    EXPECT_EQ(bitmap->pixels.front(), 0xFF00FF00U) << "it shows what was drawn";

    // The place may also be given as an object, here the card itself at (200, 100). With the flag
    // set, the clone's own position is exactly that point.
    const auto cornered = Util::createBitmapClone(*card, *card, true);
    EXPECT_EQ(Util::getPos(*cornered), (Point{200, 100}));
}

TEST_F(UtilBitmapClone, AMirroredDrawingStaysInsideTheBitmap) {
    card->setScale(2);
    Util::createBitmapClone(*card, Point{}, false, true);
    EXPECT_EQ(camera->size, (runtime::Size{200, 100}));
    // Mirroring alone would send the drawing to negative x, so it is also shifted: with scale 2, x
    // becomes 100 - 2x, which takes 50 to 0 and -50 to 200. The vertical direction is not turned
    // over.
    EXPECT_EQ(camera->toBitmap.map(Point{50, -25}), (Point{0, 0})) << "the right edge lands on the left";
    EXPECT_EQ(camera->toBitmap.map(Point{-50, 25}), (Point{200, 100}));
}

TEST_F(UtilBitmapClone, NothingIsMadeOfAnObjectUnderOnePixel) {
    // The height becomes 50 * 0.001 = 0.05 pixels, which leaves nothing to draw, so a caller must
    // be ready for null.
    card->setScaleY(0.001);
    EXPECT_EQ(Util::createBitmapClone(*card, Point{}), nullptr);
}

} // namespace
