/*
 * Encodes small bitmaps as JPEG and reads them back with Qt to check size and colour, then checks
 * that baseline files are told from progressive ones and from other bytes. Qt's own writer
 * supplies the samples of both kinds, so the detector is not tested on this encoder's output
 * alone.
 */
#include "render/jpeg.h"

#include "render/qt_bitmap.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

using runtime::Bitmap;
using runtime::Bytes;

/// Left half red, right half blue, 40 by 20.
Bitmap halves() {
    Bitmap bitmap{{40, 20}, {}};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            bitmap.pixels.push_back(x < 20 ? 0xFFFF0000 : 0xFF0000FF);
    return bitmap;
}

// The writer puts its bytes into the array through the buffer, which has to be open for writing
// first.
Bytes encodedByQt(const QImage& image, bool progressive) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return {data.begin(), data.end()};
}

TEST(Jpeg, KeepsSizeAndColoursAtTheHighestQuality) {
    const Bytes bytes = render::encodeJpeg(halves(), 100);
    ASSERT_TRUE(render::isBaselineJpeg(bytes));
    const QImage decoded = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "JPEG");
    ASSERT_EQ(decoded.size(), QSize(40, 20));
    // The colours meet at x 20, inside the 8 by 8 block of columns 16 to 23, where JPEG blurs
    // them. Columns 5 and 35 lie in blocks of one colour.
    const QColor left = decoded.pixelColor(5, 10);
    const QColor right = decoded.pixelColor(35, 10);
    EXPECT_GT(left.red(), 245);
    EXPECT_LT(left.blue(), 10);
    EXPECT_GT(right.blue(), 245);
    EXPECT_LT(right.red(), 10);
}

TEST(Jpeg, LowerQualityIsSmaller) {
    Bitmap noisy{{64, 64}, {}};
    std::uint32_t seed = 1;
    for (int i = 0; i < 64 * 64; ++i) {
        // A fixed seed gives the same noise at every run, and the unsigned product wraps without
        // harm. The shift drops the low bits, which vary least, and leaves the top byte free for
        // full alpha.
        seed = seed * 1664525 + 1013904223;
        noisy.pixels.push_back(0xFF000000 | seed >> 8);
    }
    EXPECT_LT(render::encodeJpeg(noisy, 30).size(), render::encodeJpeg(noisy, 100).size());
}

TEST(Jpeg, RefusesWhatItCannotEncode) {
    EXPECT_TRUE(render::encodeJpeg(Bitmap{}, 100).empty());
    // The size promises 16 pixels and one is given; an empty result reports the refusal.
    EXPECT_TRUE(render::encodeJpeg(Bitmap{{4, 4}, {0xFF000000}}, 100).empty()) << "fewer pixels than the size says";
}

TEST(Jpeg, TellsBaselineFromProgressiveAndFromOtherBytes) {
    const Bitmap bitmap = halves();
    const QImage image = render::imageOver(bitmap);
    EXPECT_TRUE(render::isBaselineJpeg(encodedByQt(image, false)));
    EXPECT_FALSE(render::isBaselineJpeg(encodedByQt(image, true)));
    EXPECT_FALSE(render::isBaselineJpeg(Bytes{}));
    EXPECT_FALSE(render::isBaselineJpeg(Bytes{0xFF, 0xD8, 0xFF}));
    EXPECT_FALSE(render::isBaselineJpeg(Bytes{0x89, 'P', 'N', 'G', 0, 0, 0, 0}));
    Bytes cut = encodedByQt(image, false);
    // The start of the file is still genuine, so the opening bytes alone must not be enough for a
    // yes.
    cut.resize(30);
    EXPECT_FALSE(render::isBaselineJpeg(cut)) << "cut before its frame header";
}

} // namespace
