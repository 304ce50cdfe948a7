#include "forms/qt/BitmapFile.h"

#include <QByteArray>
#include <QResource>
#include <QtEndian>

#include <cstdint>

namespace forms::qt {
namespace {

// The fields of the file header and the BITMAPINFOHEADER that follows it, little-endian.
constexpr qsizetype PixelsOffsetField = 10;
constexpr qsizetype InfoHeaderSizeField = 14;
constexpr qsizetype WidthField = 18;
constexpr qsizetype HeightField = 22;
constexpr qsizetype PlanesField = 26;
constexpr qsizetype BitCountField = 28;
constexpr qsizetype CompressionField = 30;
constexpr qsizetype HeadersEnd = 54;

template <typename T> T field(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

QImage imageFromPlainBitmap(const QByteArray& bytes) {
    if (bytes.size() < HeadersEnd || bytes[0] != 'B' || bytes[1] != 'M' ||
        field<std::uint32_t>(bytes, InfoHeaderSizeField) < 40 ||
        field<std::uint16_t>(bytes, PlanesField) != 1 ||
        field<std::uint16_t>(bytes, BitCountField) != 24 ||
        field<std::uint32_t>(bytes, CompressionField) != 0)
        return {};
    const std::int32_t width = field<std::int32_t>(bytes, WidthField);
    const std::int32_t height = field<std::int32_t>(bytes, HeightField);
    const std::uint32_t pixelsOffset = field<std::uint32_t>(bytes, PixelsOffsetField);
    // Rows are padded to whole 32-bit words; a negative height would mean top-down rows.
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        return {};
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    if (pixelsOffset < HeadersEnd || pixelsOffset + stride * height > bytes.size())
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + pixelsOffset;
    for (int y = 0; y < height; ++y) {
        const uchar* bgr = pixels + stride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Blue, green and red in that order are, read as a little-endian word, the pixel's
        // 0x..RRGGBB; every pixel but a row's last is read with the next one's first byte.
        int x = 0;
        for (; x + 1 < width; ++x, bgr += 3)
            out[x] = 0xFF000000u | (qFromLittleEndian<std::uint32_t>(bgr) & 0x00FFFFFFu);
        out[x] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    return image;
}

QImage imageFromFile(const QString& path) {
    const QResource resource(path);
    if (resource.isValid()) {
        const QImage image = imageFromPlainBitmap(resource.uncompressedData());
        if (!image.isNull())
            return image;
    }
    return QImage(path);
}

} // namespace forms::qt
