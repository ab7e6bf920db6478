/*
 * Encodes bitmaps as JPEG through Qt, then walks the segments of the result and hands it out only
 * when its frame is baseline.
 */
#include "render/jpeg.h"

#include "render/qt_bitmap.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

namespace render {
namespace {

constexpr std::uint8_t markerStart = 0xFF;
constexpr std::uint8_t startOfImage = 0xD8;
constexpr std::uint8_t baselineFrame = 0xC0;
constexpr std::uint8_t startOfScan = 0xDA;

bool isFrameMarker(std::uint8_t marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range but start no frame.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

bool isBaselineJpeg(const runtime::Bytes& bytes) {
    if (bytes.size() < 4 || bytes[0] != markerStart || bytes[1] != startOfImage)
        return false;
    std::size_t at = 2;
    // A marker and its length take four bytes; a file that ends earlier, or has no marker here, is
    // refused.
    while (at + 4 <= bytes.size() && bytes[at] == markerStart) {
        const std::uint8_t marker = bytes[at + 1];
        if (isFrameMarker(marker))
            return marker == baselineFrame;
        // A scan must follow its frame, so meeting one first means there is no frame to judge by.
        if (marker == startOfScan)
            return false;
        // The length counts its own two bytes but not the marker's: a length of 16 at offset 2
        // leads to offset 20.
        at += 2 + (static_cast<std::size_t>(bytes[at + 2]) << 8 | bytes[at + 3]);
    }
    return false;
}

runtime::Bytes encodeJpeg(const runtime::Bitmap& bitmap, int quality) {
    if (bitmap.size.width <= 0 || bitmap.size.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height)
        return {};
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    writer.setOptimizedWrite(false);
    // A progressive file has another frame marker and would fail the check below.
    writer.setProgressiveScanWrite(false);
    if (!writer.write(imageOver(bitmap).convertToFormat(QImage::Format_RGB32)))
        return {};
    runtime::Bytes bytes(encoded.begin(), encoded.end());
    return isBaselineJpeg(bytes) ? bytes : runtime::Bytes{};
}

} // namespace render
