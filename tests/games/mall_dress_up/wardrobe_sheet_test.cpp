#include "mall_library.h"

#include "mall_dress_up/classes.h"
#include "mall_dress_up/girl.h"

#include "render/imaging.h"
#include "render/picture_cache.h"
#include "render/qt_bitmap.h"
#include "runtime/player.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>

namespace mall_dress_up {
namespace {

/// One row of the sheet: what the girl wears in its six cells, the k-th item of a kind in the k-th.
struct Row {
    std::string name;
    std::function<void(OutfitState&, int girl, int k)> wear;
};

/// A bought dress covers the top and the bottom, as buying one records it.
void wearDress(OutfitState& outfit, int k) {
    outfit.at(dress) = k;
    outfit.at(top) = coveredFrame;
    outfit.at(bottom) = coveredFrame;
}

/// Everything the accessories shop sells, the k-th of each.
void wearAccessories(OutfitState& outfit, int girl, int k) {
    outfit.at(wornSet(girl) == 1 ? hairSet1 : hairSet2) = k;
    outfit.at(wornSet(girl) == 1 ? umbrellaSet1 : umbrellaSet2) = k;
    outfit.at(hat) = k;
    outfit.at(shoes) = k;
    outfit.at(neck) = k;
}

std::vector<Row> rows() {
    const auto slotRow = [](std::string name, Slot slot) {
        return Row{std::move(name), [slot](OutfitState& outfit, int, int k) { outfit.at(slot) = k; }};
    };
    const auto setRow = [](std::string name, Slot set1, Slot set2) {
        return Row{std::move(name), [set1, set2](OutfitState& outfit, int girl, int k) {
                       outfit.at(wornSet(girl) == 1 ? set1 : set2) = k;
                   }};
    };
    return {
        setRow("hair", hairSet1, hairSet2),
        setRow("umbrella", umbrellaSet1, umbrellaSet2),
        slotRow("shoes", shoes),
        slotRow("hat", hat),
        slotRow("neck", neck),
        {"dress", [](OutfitState& outfit, int, int k) { wearDress(outfit, k); }},
        slotRow("top", top),
        slotRow("bottom", bottom),
        {"top and bottom",
         [](OutfitState& outfit, int, int k) {
             outfit.at(top) = k;
             outfit.at(bottom) = 7 - k;
         }},
        {"all accessories and a dress",
         [](OutfitState& outfit, int girl, int k) {
             wearAccessories(outfit, girl, k);
             wearDress(outfit, 7 - k);
         }},
        {"all accessories, top and bottom",
         [](OutfitState& outfit, int girl, int k) {
             wearAccessories(outfit, girl, k);
             outfit.at(top) = k % 6 + 1;
             outfit.at(bottom) = (k + 2) % 6 + 1;
         }},
    };
}

runtime::ClassRegistry mallClasses() {
    runtime::ClassRegistry classes;
    registerClasses(classes);
    return classes;
}

/// Both girls in every item of the real game, drawn as the game draws them: a sheet for each girl, a row for each
/// kind and for a few whole outfits, a column for each of the six items, and her bare look in the first.
class WardrobeSheet : public ::testing::Test {
protected:
    static constexpr runtime::Size cell{250, 330};
    /// The girl's face is the clip's origin; she spans about y -270 (a parasol) to 470 (her shoes).
    static constexpr double scale = 0.42;
    static constexpr runtime::Point origin{114, 122};

    WardrobeSheet() { player.start(testing::builtMallMovie()); }

    runtime::Bitmap drawGirl(int girl, const OutfitState& outfit) {
        Data data;
        data.dressupArray.at(static_cast<std::size_t>(girl)) = outfit;
        const auto clip = player.movie()->make("GirlClip");
        dressGirlClip(*clip, girl, data);
        return imaging.draw(*clip, runtime::Matrix{scale, 0, 0, scale, origin.x, origin.y}, cell, 0xFFFFF4FA);
    }

    static OutfitState bare() {
        OutfitState outfit{};
        outfit.fill(bareFrame);
        return outfit;
    }

    std::shared_ptr<testing::Network> network = std::make_shared<testing::Network>();
    render::PictureCache pictures;
    render::QtImaging imaging{pictures};
    runtime::Player player{testing::servicesOn(network), mallClasses(), 1, {800, 480}};
};

void writePng(const runtime::Bitmap& bitmap, const std::string& name) {
    const auto file = std::filesystem::path(MALL_SHEETS) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(render::imageOver(bitmap).save(QString::fromStdString(file.string()), "PNG")) << file;
}

void paste(runtime::Bitmap& sheet, const runtime::Bitmap& cellImage, int column, int row) {
    const auto width = static_cast<std::size_t>(cellImage.size.width);
    const auto height = static_cast<std::size_t>(cellImage.size.height);
    const auto sheetWidth = static_cast<std::size_t>(sheet.size.width);
    const auto left = static_cast<std::size_t>(column) * width;
    const auto top = static_cast<std::size_t>(row) * height;
    for (std::size_t y = 0; y < height; ++y)
        std::copy_n(cellImage.pixels.begin() + static_cast<std::ptrdiff_t>(y * width), width,
                    sheet.pixels.begin() + static_cast<std::ptrdiff_t>((top + y) * sheetWidth + left));
}

// Each item is a drawing of its own: on either girl, no two items of a kind look alike, and each changes her look.
// The sheets go into the build folder, to be looked at.
TEST_F(WardrobeSheet, EveryItemOnEitherGirlIsItsOwnDrawing) {
    const auto table = rows();
    for (const int girl : {1, 2}) {
        runtime::Bitmap sheet{
            {cell.width * 7, cell.height * static_cast<int>(table.size())},
            std::vector<std::uint32_t>(static_cast<std::size_t>(cell.width) * 7 * cell.height * table.size())};
        const runtime::Bitmap bareLook = drawGirl(girl, bare());
        for (std::size_t r = 0; r < table.size(); ++r) {
            paste(sheet, bareLook, 0, static_cast<int>(r));
            std::set<std::vector<std::uint32_t>> looks{bareLook.pixels};
            for (int k = 1; k <= 6; ++k) {
                OutfitState outfit = bare();
                table[r].wear(outfit, girl, k);
                const runtime::Bitmap look = drawGirl(girl, outfit);
                paste(sheet, look, k, static_cast<int>(r));
                EXPECT_TRUE(looks.insert(look.pixels).second)
                    << "girl " << girl << ", " << table[r].name << " " << k << " looks like another";
            }
        }
        writePng(sheet, "wardrobe-girl-" + std::to_string(girl));
    }
}

/// The screens that the game passes over, entered as its own first frames would be.
class ScreensBeforeTheTitle : public WardrobeSheet {
protected:
    runtime::Clip& game() { return *player.movie()->main(); }
    /// The whole game area with its bleed, as the timeline stands.
    void look(const std::string& name) {
        player.advance(std::chrono::milliseconds(50));
        const runtime::Matrix toBitmap{1, 0, 0, 1, 20, 60};
        writePng(imaging.draw(game(), toBitmap, {840, 680}, 0xFF000000), "screen-" + name);
    }
};

// Loading counts as over at once in the app, so the bar fills, ends, and brings out Play.
TEST_F(ScreensBeforeTheTitle, TheLoadingScreenFillsItsBarAndOffersPlay) {
    game().gotoAndStop(1);
    look("loading");
    auto& loading = game().child("preloader");
    EXPECT_FALSE(loading.child("playButton").visible());
    player.advance(std::chrono::milliseconds(13500));
    EXPECT_TRUE(loading.child("playButton").visible());
    EXPECT_TRUE(loading.child("moreButton").visible());
    look("loading-done");
}

TEST_F(ScreensBeforeTheTitle, TheHouseAdvertWaitsOnTheMallsWallThenShowsThePortalsPicture) {
    game().gotoAndStop(2);
    look("advert-asking");
    ASSERT_EQ(network->pending.size(), 1U);
    network->pending.front()("x=1&show=yes&picture=adverts/summer.png");
    ASSERT_EQ(network->fetched.size(), 1U);
    // A picture from the web has its top left corner at its origin.
    runtime::Picture advert =
        *std::get<runtime::PicturePtr>(player.movie()->picture("mall_dress_up/mall/thumb-1")->content());
    advert.bounds.x = 0;
    advert.bounds.y = 0;
    network->pictureReplies.front()(std::make_shared<const runtime::Picture>(std::move(advert)));
    EXPECT_TRUE(game().child("ads").child("adsPlace").visible());
    look("advert-showing");
    player.advance(std::chrono::milliseconds(8100));
    EXPECT_EQ(game().frame(), frames::title) << "the advert is over, and its second frame passes on at once";
}

} // namespace
} // namespace mall_dress_up
