// The pictures, the icon and the cursor are rendered by assets/render.sh and committed. These
// tests read the committed files byte by byte, so that a renderer that writes a slightly
// different header (another bit depth, a compressed or top-down bitmap, a missing mask, a
// wrong hot spot) is caught here and not only on the user's screen, and then check that Qt
// reads the same files, from the source tree and from the program's resources.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSize>
#include <QString>
#include <QtTest>

#include <array>
#include <cmath>

namespace {

QString assetPath(const QString& name) {
    return qEnvironmentVariable("KELMORAN_SOURCE_DIR") + QStringLiteral("/assets/") + name;
}

// The whole file, or an empty array when it cannot be read.
QByteArray readAsset(const QString& name) {
    QFile file(assetPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Little-endian fields. Every offset is checked against the size before it is read.
quint8 u8(const QByteArray& data, qsizetype offset) {
    return static_cast<quint8>(data.at(offset));
}

quint16 u16(const QByteArray& data, qsizetype offset) {
    return static_cast<quint16>(u8(data, offset) | (u8(data, offset + 1) << 8));
}

quint32 u32(const QByteArray& data, qsizetype offset) {
    return static_cast<quint32>(u16(data, offset)) |
           (static_cast<quint32>(u16(data, offset + 2)) << 16);
}

qint32 s32(const QByteArray& data, qsizetype offset) {
    return static_cast<qint32>(u32(data, offset));
}

// Bytes per stored row of a DIB: rows are padded to whole 32-bit words.
qsizetype rowStride(int width, int bitsPerPixel) {
    return (static_cast<qsizetype>(width) * bitsPerPixel + 31) / 32 * 4;
}

// The one-bit AND mask of an icon or cursor image, rows stored bottom-up.
bool maskBit(const QByteArray& data, qsizetype maskOffset, int width, int height, int x, int y) {
    const qsizetype row = maskOffset + rowStride(width, 1) * (height - 1 - y);
    return (u8(data, row + x / 8) >> (7 - x % 8)) & 1;
}

// The 4-bit colour index of a pixel of a cursor image, rows stored bottom-up.
int nibble(const QByteArray& data, qsizetype pixelOffset, int width, int height, int x, int y) {
    const qsizetype row = pixelOffset + rowStride(width, 4) * (height - 1 - y);
    const quint8 byte = u8(data, row + x / 2);
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

bool everyPixelOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

constexpr int bitmapInfoHeaderSize = 40;
constexpr int cursorHotSpotX = 12;
constexpr int cursorHotSpotY = 1;

// Red, green, blue of the standard 16-colour Windows palette, in palette order.
constexpr std::array<std::array<int, 3>, 16> standardPalette{{
    {0, 0, 0},       // black
    {128, 0, 0},     // maroon
    {0, 128, 0},     // green
    {128, 128, 0},   // olive
    {0, 0, 128},     // navy
    {128, 0, 128},   // purple
    {0, 128, 128},   // teal
    {192, 192, 192}, // silver
    {128, 128, 128}, // grey
    {255, 0, 0},     // red
    {0, 255, 0},     // lime
    {255, 255, 0},   // yellow
    {0, 0, 255},     // blue
    {255, 0, 255},   // fuchsia
    {0, 255, 255},   // aqua
    {255, 255, 255}, // white
}};

} // namespace

class TestAssetFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bitmapHeader_data();
    void bitmapHeader();
    void iconImage_data();
    void iconImage();
    void cursorImage();
    void qtReadsAsset_data();
    void qtReadsAsset();
};

void TestAssetFormats::bitmapHeader_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("circuit, state 0") << "transm0.bmp" << 382 << 265;
    QTest::newRow("circuit, state 1") << "transm1.bmp" << 382 << 265;
    QTest::newRow("character, state 0") << "masya0.bmp" << 170 << 135;
    QTest::newRow("character, state 1") << "masya1.bmp" << 170 << 135;
    QTest::newRow("explanation") << "help.bmp" << 344 << 184;
    QTest::newRow("about") << "about.bmp" << 381 << 226;
}

// 24-bit, uncompressed, bottom-up, 96 dpi, and a file exactly as long as its header says.
void TestAssetFormats::bitmapHeader() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);

    const QByteArray data = readAsset(name);
    QVERIFY2(data.size() >= 14 + bitmapInfoHeaderSize, qPrintable(name + " is missing or short"));
    QCOMPARE(data.left(2), QByteArray("BM"));
    QCOMPARE(qsizetype(u32(data, 2)), data.size());
    QCOMPARE(u32(data, 14), quint32(bitmapInfoHeaderSize));
    // No palette at 24 bits: the pixels follow the header directly.
    QCOMPARE(u32(data, 10), quint32(14 + bitmapInfoHeaderSize));
    QCOMPARE(s32(data, 18), width);
    QCOMPARE(s32(data, 22), height); // positive: rows stored bottom-up
    QCOMPARE(u16(data, 26), quint16(1));
    QCOMPARE(u16(data, 28), quint16(24));
    QCOMPARE(u32(data, 30), quint32(0));

    const qsizetype pixelBytes = rowStride(width, 24) * height;
    QCOMPARE(data.size(), 14 + bitmapInfoHeaderSize + pixelBytes);
    const quint32 imageSize = u32(data, 34);
    QVERIFY2(imageSize == 0 || imageSize == pixelBytes,
             qPrintable(QStringLiteral("biSizeImage %1").arg(imageSize)));

    for (const qsizetype offset : {38, 42}) {
        const qint32 pixelsPerMetre = s32(data, offset);
        QVERIFY2(
            std::lround(pixelsPerMetre * 0.0254) == 96,
            qPrintable(QStringLiteral("%1 pixels per metre is not 96 dpi").arg(pixelsPerMetre)));
    }
}

void TestAssetFormats::iconImage_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");

    QTest::newRow("16x16") << 0 << 16;
    QTest::newRow("32x32") << 1 << 32;
}

// Two images, each 8 bits per pixel with 256 palette colours and no transparent pixel.
void TestAssetFormats::iconImage() {
    QFETCH(int, index);
    QFETCH(int, size);

    const QByteArray data = readAsset(QStringLiteral("kelmoran.ico"));
    QVERIFY2(data.size() >= 6 + 2 * 16, "kelmoran.ico is missing or short");
    QCOMPARE(u16(data, 0), quint16(0));
    QCOMPARE(u16(data, 2), quint16(1)); // icon, not cursor
    QCOMPARE(u16(data, 4), quint16(2));

    const qsizetype entry = 6 + 16 * index;
    QCOMPARE(int(u8(data, entry)), size);
    QCOMPARE(int(u8(data, entry + 1)), size);
    QCOMPARE(int(u8(data, entry + 2)), 0); // 0 stands for 256 colours
    QCOMPARE(int(u8(data, entry + 3)), 0);
    QCOMPARE(u16(data, entry + 4), quint16(1));
    QCOMPARE(u16(data, entry + 6), quint16(8));
    const qsizetype bytes = u32(data, entry + 8);
    const qsizetype offset = u32(data, entry + 12);
    QVERIFY2(offset + bytes <= data.size(), "image data runs past the end of the file");

    QCOMPARE(u32(data, offset), quint32(bitmapInfoHeaderSize));
    QCOMPARE(s32(data, offset + 4), size);
    QCOMPARE(s32(data, offset + 8), 2 * size); // colour bitmap and AND mask
    QCOMPARE(u16(data, offset + 12), quint16(1));
    QCOMPARE(u16(data, offset + 14), quint16(8));
    QCOMPARE(u32(data, offset + 16), quint32(0));
    const quint32 coloursUsed = u32(data, offset + 32);
    QVERIFY2(coloursUsed == 0 || coloursUsed == 256,
             qPrintable(QStringLiteral("%1 palette colours").arg(coloursUsed)));

    const qsizetype maskOffset =
        offset + bitmapInfoHeaderSize + 256 * 4 + rowStride(size, 8) * size;
    QCOMPARE(maskOffset + rowStride(size, 1) * size, offset + bytes);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QVERIFY2(!maskBit(data, maskOffset, size, size, x, y),
                     qPrintable(QStringLiteral("pixel %1,%2 is transparent").arg(x).arg(y)));
}

// One 32x32 image at 4 bits per pixel in the standard palette, hot spot on the finger tip,
// transparency through the AND mask only.
void TestAssetFormats::cursorImage() {
    const int size = 32;
    const QByteArray data = readAsset(QStringLiteral("link.cur"));
    QVERIFY2(data.size() >= 6 + 16, "link.cur is missing or short");
    QCOMPARE(u16(data, 0), quint16(0));
    QCOMPARE(u16(data, 2), quint16(2)); // cursor
    QCOMPARE(u16(data, 4), quint16(1));

    QCOMPARE(int(u8(data, 6)), size);
    QCOMPARE(int(u8(data, 7)), size);
    QCOMPARE(int(u8(data, 8)), 16);
    QCOMPARE(int(u8(data, 9)), 0);
    QCOMPARE(int(u16(data, 10)), cursorHotSpotX);
    QCOMPARE(int(u16(data, 12)), cursorHotSpotY);
    const qsizetype bytes = u32(data, 14);
    const qsizetype offset = u32(data, 18);
    QVERIFY2(offset + bytes <= data.size(), "image data runs past the end of the file");

    QCOMPARE(u32(data, offset), quint32(bitmapInfoHeaderSize));
    QCOMPARE(s32(data, offset + 4), size);
    QCOMPARE(s32(data, offset + 8), 2 * size);
    QCOMPARE(u16(data, offset + 12), quint16(1));
    QCOMPARE(u16(data, offset + 14), quint16(4));
    QCOMPARE(u32(data, offset + 16), quint32(0));
    const quint32 coloursUsed = u32(data, offset + 32);
    QVERIFY2(coloursUsed == 0 || coloursUsed == 16,
             qPrintable(QStringLiteral("%1 palette colours").arg(coloursUsed)));

    const qsizetype paletteOffset = offset + bitmapInfoHeaderSize;
    for (int i = 0; i < 16; ++i) {
        const qsizetype quad = paletteOffset + 4 * i; // blue, green, red, reserved
        const std::array<int, 3> colour{u8(data, quad + 2), u8(data, quad + 1), u8(data, quad)};
        QVERIFY2(colour == standardPalette[i],
                 qPrintable(QStringLiteral("palette entry %1 is %2,%3,%4")
                                .arg(i)
                                .arg(colour[0])
                                .arg(colour[1])
                                .arg(colour[2])));
    }

    const qsizetype pixelOffset = paletteOffset + 16 * 4;
    const qsizetype maskOffset = pixelOffset + rowStride(size, 4) * size;
    QCOMPARE(maskOffset + rowStride(size, 1) * size, offset + bytes);
    // AND 1 with a colour other than black would invert the screen under the cursor.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (maskBit(data, maskOffset, size, size, x, y))
                QVERIFY2(nibble(data, pixelOffset, size, size, x, y) == 0,
                         qPrintable(QStringLiteral("pixel %1,%2 inverts").arg(x).arg(y)));
    QVERIFY2(!maskBit(data, maskOffset, size, size, cursorHotSpotX, cursorHotSpotY),
             "the hot spot lies on a transparent pixel, not on the finger tip");
    QVERIFY2(maskBit(data, maskOffset, size, size, 0, 0), "the corner is not transparent");
}

void TestAssetFormats::qtReadsAsset_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QSize>>("sizes");

    QTest::newRow("transm0.bmp") << "transm0.bmp" << QList<QSize>{{382, 265}};
    QTest::newRow("transm1.bmp") << "transm1.bmp" << QList<QSize>{{382, 265}};
    QTest::newRow("masya0.bmp") << "masya0.bmp" << QList<QSize>{{170, 135}};
    QTest::newRow("masya1.bmp") << "masya1.bmp" << QList<QSize>{{170, 135}};
    QTest::newRow("help.bmp") << "help.bmp" << QList<QSize>{{344, 184}};
    QTest::newRow("about.bmp") << "about.bmp" << QList<QSize>{{381, 226}};
    QTest::newRow("kelmoran.ico") << "kelmoran.ico" << QList<QSize>{{16, 16}, {32, 32}};
    QTest::newRow("link.cur") << "link.cur" << QList<QSize>{{32, 32}};
}

// Qt decodes every image of each file, both from the source tree and from the resources
// compiled into the program, with the expected size; only the cursor has transparent pixels.
void TestAssetFormats::qtReadsAsset() {
    QFETCH(QString, name);
    QFETCH(QList<QSize>, sizes);

    const bool isCursor = name.endsWith(QStringLiteral(".cur"));
    for (const QString& path : {assetPath(name), QStringLiteral(":/assets/") + name}) {
        QImageReader reader(path);
        for (int i = 0; i < sizes.size(); ++i) {
            QVERIFY2(i == 0 || reader.jumpToImage(i),
                     qPrintable(QStringLiteral("%1: no image %2").arg(path).arg(i)));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
            QCOMPARE(image.size(), sizes.at(i));
            if (isCursor) {
                QCOMPARE(qAlpha(image.pixel(cursorHotSpotX, cursorHotSpotY)), 255);
                QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            } else {
                QVERIFY2(everyPixelOpaque(image), qPrintable(path + " has transparent pixels"));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestAssetFormats)
#include "tst_assetformats.moc"
