/*
 * Draws dolls in many outfits onto contact sheets, saves each sheet as a PNG to be looked at, and
 * compares the cells pixel by pixel. Each test builds a list of looks, draw() paints them on one
 * grid and cuts it back into cells in the same order, and expectAllDifferent() compares cells
 * whose looks share a kind. The kind therefore names what stays fixed within a group, and the one
 * thing that varies must change the picture.
 */
#include "story_stand.h"

#include "story_dress_up/outfit.h"

#include "render/renderer.h"

#include <filesystem>

namespace story_dress_up {
namespace {

/// One doll on a sheet: what she wears, and what her cell is about.
struct Look {
    OutfitState outfit;
    std::string kind;
};

constexpr runtime::Size cell{200, 320};
constexpr int columns = 9;

/// Sheets of Elowen in every item of the closet, each with what goes with it, drawn as the game draws them.
class OutfitSheet : public StoryTimeline {
protected:
    /// Lays the looks out in rows, paints them and writes the sheet; gives each cell's pixels.
    std::vector<runtime::Bitmap> draw(const std::vector<Look>& looks, const std::string& name) {
        // Rounds up so a part-filled last row gets its place: 96 looks give (96 + 8) / 9 = 11
        // rows, the last with six dolls.
        const int rows = (static_cast<int>(looks.size()) + columns - 1) / columns;
        const runtime::Size size{cell.width * columns, cell.height * rows};
        auto sheet = std::make_shared<runtime::DisplayObject>();
        auto& movie = *player.movie();
        std::vector<std::shared_ptr<runtime::Clip>> dolls;
        runtime::Rect reach{};
        for (const Look& look : looks) {
            auto doll = movie.make("ElowenDoll");
            sheet->addChild(doll);
            showMakeup(*doll);
            // Dressing comes before layering, which is given only the doll and not the outfit, and
            // before measuring, so that the bounds include the clothes.
            dressDoll(*doll, look.outfit);
            outfitLayering(*doll);
            const runtime::Rect own = doll->bounds(*doll);
            // The first doll replaces the empty rectangle instead of joining it, which would pull
            // the origin into the common bounds.
            reach = dolls.empty() ? own : reach.united(own);
            dolls.push_back(doll);
        }
        // All at one scale and on one spot of their cells, so that only what they wear tells them apart.
        const double scale = std::min((cell.width - 8) / reach.width, (cell.height - 8) / reach.height);
        for (std::size_t index = 0; index < dolls.size(); ++index) {
            dolls[index]->setScale(scale);
            // Centres the common bounds across the cell and puts their top 4 pixels below its
            // edge. Index 10 falls in column 1, row 1, so its cell starts at 200, 320 and its
            // centre line is x = 300.
            dolls[index]->moveTo({cell.width * static_cast<double>(index % columns) + cell.width / 2.0 -
                                      (reach.x + reach.width / 2) * scale,
                                  cell.height * static_cast<double>(index / columns) + 4 - reach.y * scale});
        }
        render::Renderer renderer(size);
        renderer.paint(*sheet);
        std::filesystem::create_directories(LARKSPIRE_SHEETS_DIR);
        EXPECT_TRUE(renderer.savePng(std::string(LARKSPIRE_SHEETS_DIR) + "/story-outfits-" + name + ".png"));
        const runtime::Bitmap whole = renderer.snapshot();
        std::vector<runtime::Bitmap> cells;
        for (std::size_t index = 0; index < looks.size(); ++index) {
            runtime::Bitmap one{cell, {}};
            const int left = cell.width * static_cast<int>(index % columns);
            const int top = cell.height * static_cast<int>(index / columns);
            // The sheet is stored row by row at its full width, so each cell row is picked out by
            // offset. For index 10 on a sheet 1800 wide, the first pixel is 320 × 1800 + 200 =
            // 576200.
            for (int y = 0; y < cell.height; ++y)
                for (int x = 0; x < cell.width; ++x)
                    one.pixels.push_back(whole.pixels[static_cast<std::size_t>((top + y) * size.width + left + x)]);
            cells.push_back(std::move(one));
        }
        return cells;
    }
    /// Every item of a kind is its own drawing: no two of its cells look alike.
    void expectAllDifferent(const std::vector<Look>& looks, const std::vector<runtime::Bitmap>& cells) {
        for (std::size_t one = 0; one < cells.size(); ++one)
            for (std::size_t other = one + 1; other < cells.size(); ++other)
                if (looks[one].kind == looks[other].kind) {
                    // Not fatal, so one run names every pair that looks the same.
                    EXPECT_NE(cells[one].pixels, cells[other].pixels)
                        << looks[one].kind << ": cells " << one << " and " << other << " look the same";
                }
    }
};

OutfitState with(std::initializer_list<std::pair<Slot, int>> changes) {
    // Changes are written straight into the starting outfit without the closet's press rules. A
    // look with a top and bottoms must therefore set noDress itself, or she would wear her dress
    // as well.
    OutfitState outfit = startingOutfit;
    for (const auto& [slot, frame] : changes)
        outfit[slot] = frame;
    return outfit;
}

TEST_F(OutfitSheet, EveryGarmentIsItsOwnDrawingAndFitsEveryOver) {
    std::vector<Look> looks;
    for (int dress = 1; dress <= 9; ++dress)
        for (int over = 1; over <= 5; ++over)
            looks.push_back({with({{dressSlot, dress}, {oversSlot, over}}), "dress over " + std::to_string(over)});
    const auto cells = draw(looks, "dresses");
    expectAllDifferent(looks, cells);
}

TEST_F(OutfitSheet, EveryTopAndBottomsAreTheirOwnDrawingsInEveryPairing) {
    std::vector<Look> looks;
    for (int top = 2; top <= 9; ++top)
        for (int bottoms = 2; bottoms <= 9; ++bottoms)
            looks.push_back({with({{dressSlot, noDress}, {topsSlot, top}, {bottomsSlot, bottoms}}),
                             "top with bottoms " + std::to_string(bottoms)});
    // Overs start at 2 because the pairings above already show the tops with none. Bottoms stay at
    // 5 so that only the top differs within a group.
    for (int top = 2; top <= 9; ++top)
        for (int over = 2; over <= 5; ++over)
            looks.push_back({with({{dressSlot, noDress}, {topsSlot, top}, {bottomsSlot, 5}, {oversSlot, over}}),
                             "top under over " + std::to_string(over)});
    const auto cells = draw(looks, "separates");
    expectAllDifferent(looks, cells);
}

TEST_F(OutfitSheet, EveryHairdoAndAccessoryIsItsOwnDrawingAndTheHatSitsOnEachHairdo) {
    std::vector<Look> looks;
    for (int hair = 1; hair <= 9; ++hair)
        looks.push_back({with({{hairSlot, hair}}), "hair"});
    for (int hair = 1; hair <= 9; ++hair)
        looks.push_back({with({{hairSlot, hair}, {headSlot, 7}}), "hat on hair"});
    // Each item goes with the slot the closet would put it in; bags, earrings and headwear have
    // several items for one slot, so each gets a look of its own.
    const std::pair<Slot, int> accessories[] = {{necklaceSlot, 2}, {bagSlot, 3},  {bagSlot, 4},  {earringSlot, 5},
                                                {earringSlot, 6},  {headSlot, 7}, {headSlot, 8}, {headSlot, 9}};
    for (const auto& [slot, item] : accessories)
        looks.push_back({with({{slot, item}}), "accessory"});
    // The only look of its kind, so it is compared with nothing and is there to be seen on the
    // sheet.
    looks.push_back(
        {with({{dressSlot, 8}, {hairSlot, 6}, {necklaceSlot, 2}, {bagSlot, 3}, {earringSlot, 6}, {headSlot, 8}}),
         "all at once"});
    const auto cells = draw(looks, "hair-and-accessories");
    expectAllDifferent(looks, cells);
}

} // namespace
} // namespace story_dress_up
