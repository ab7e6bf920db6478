/*
 * Lays two plain pictures, one small and one large, on a contact sheet and probes single pixels to
 * see where each landed and how large it is.
 */
#include "contact_sheet.h"
#include "rasterising.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

runtime::PicturePtr square(const std::string& name, runtime::Size size, std::uint32_t colour) {
    const runtime::Bitmap bitmap{
        size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height, colour)};
    // The bounds are half the pixel size, so each unit of the picture is two pixels wide.
    return std::make_shared<runtime::Picture>(pictureOf(name, {{0, 0, size.width / 2.0, size.height / 2.0}, bitmap}));
}

std::uint32_t pixel(const runtime::Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.width + x];
}

TEST(ContactSheet, ShowsEachPictureInItsCellWithItsName) {
    const runtime::Bitmap sheet =
        contactSheet({square("m/a/red", {40, 20}, 0xFFFF0000), square("m/a/big", {1000, 500}, 0xFF0000FF)});
    // Two cells of 256 pixels side by side make 512.
    EXPECT_EQ(sheet.size, (runtime::Size{512, 278}));
    EXPECT_EQ(pixel(sheet, 128, 128), 0xFFFF0000u) << "a small picture at its own size, in the middle of its cell";
    // Centred at 128, a picture 40 wide ends at 148, so 153 lies outside it unless it was
    // enlarged.
    EXPECT_NE(pixel(sheet, 128 + 25, 128), 0xFFFF0000u);
    EXPECT_EQ(pixel(sheet, 256 + 10, 128), 0xFF0000FFu) << "a big one shrunk to fit its cell";
    // At most 256 wide, the 2:1 picture is at most 128 high and starts no higher than row 64, well
    // below row 40.
    EXPECT_NE(pixel(sheet, 256 + 128, 40), 0xFF0000FFu);
    // Counts dark pixels from row 260 down by their lowest byte.
    const auto caption = std::ranges::count_if(sheet.pixels.begin() + 260 * 512, sheet.pixels.end(),
                                               [](std::uint32_t p) { return (p & 0xFF) < 0x60; });
    EXPECT_GT(caption, 50) << "names are written under the pictures";
}

} // namespace
} // namespace bake
