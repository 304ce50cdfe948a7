// The icon theme gets the application icon as PNG files, made by assets/render.sh and
// committed: its two own images, and larger renderings of its scalable drawing. These tests
// catch files that no longer match the icon (the icon was changed and the script not run again,
// or a renderer changed the pixels) by comparing them with the icon file as Qt reads it.

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QtTest>

#include <cstdlib>
#include <numeric>

namespace {

QString assetPath(const QString& name) {
    return qEnvironmentVariable("KELMORAN_SOURCE_DIR") + QStringLiteral("/assets/") + name;
}

QImage themeImage(int size) {
    return QImage(assetPath(QStringLiteral("icons/%1.png").arg(size)));
}

// The image of the given size in the application icon, or a null image.
QImage iconImage(int size) {
    QImageReader reader(assetPath(QStringLiteral("kelmoran.ico")));
    do {
        const QImage image = reader.read();
        if (image.width() == size && image.height() == size)
            return image.convertToFormat(QImage::Format_ARGB32);
    } while (reader.jumpToNextImage());
    return {};
}

// `image` brought down to `size` x `size` pixels by averaging exactly the area that each new
// pixel covers (Qt's smooth scaling blurs more at sizes that are no whole multiple): scaled up
// without smoothing to a whole multiple of `size`, then averaged in square blocks.
QImage areaReduced(const QImage& image, int size) {
    const int block = image.width() / std::gcd(image.width(), size);
    const QImage large =
        image.scaled(size * block, size * block).convertToFormat(QImage::Format_ARGB32);
    QImage reduced(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int red = 0, green = 0, blue = 0;
            for (int v = y * block; v < (y + 1) * block; ++v)
                for (int u = x * block; u < (x + 1) * block; ++u) {
                    const QRgb pixel = large.pixel(u, v);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            const int count = block * block;
            reduced.setPixel(x, y, qRgb(red / count, green / count, blue / count));
        }
    return reduced;
}

// The mean difference of two images of one size, per colour channel, from 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * a.width() * a.height());
}

} // namespace

class TestIconThemeImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ownImages_data();
    void ownImages();
    void renderings_data();
    void renderings();
};

void TestIconThemeImages::ownImages_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("16x16") << 16;
    QTest::newRow("32x32") << 32;
}

// The 16 and 32 pixel files are the icon's own images, pixel for pixel.
void TestIconThemeImages::ownImages() {
    QFETCH(int, size);
    const QImage png = themeImage(size);
    const QImage ico = iconImage(size);
    QVERIFY2(!png.isNull(), "the PNG file is missing or unreadable");
    QVERIFY2(!ico.isNull(), "the icon has no image of this size");
    QCOMPARE(png.size(), ico.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QVERIFY2(png.pixel(x, y) == ico.pixel(x, y),
                     qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
}

void TestIconThemeImages::renderings_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("limit"); // the mean difference allowed, from 0 to 255
    // At 48 pixels an edge of the 32-pixel grid falls mid-pixel, which blurs every outline: the
    // right drawing comes to about 13 there and 6.5 at the larger sizes; a missing figure or a
    // frame with its colours swapped, to 18 and 14.
    QTest::newRow("48x48") << 48 << 16.0;
    QTest::newRow("64x64") << 64 << 10.0;
    QTest::newRow("128x128") << 128 << 10.0;
}

// The larger files are opaque drawings of the same design: brought down to 32 pixels they
// differ from the icon's 32x32 image only by the smoother outlines of the figures. A figure
// missing or moved by a pixel, or a frame of other colours, lies beyond that.
void TestIconThemeImages::renderings() {
    QFETCH(int, size);
    QFETCH(double, limit);
    const QImage png = themeImage(size);
    QVERIFY2(!png.isNull(), "the PNG file is missing or unreadable");
    QCOMPARE(png.size(), QSize(size, size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QVERIFY2(qAlpha(png.pixel(x, y)) == 255,
                     qPrintable(QStringLiteral("pixel %1,%2 is not opaque").arg(x).arg(y)));

    const double difference = meanDifference(areaReduced(png, 32), iconImage(32));
    QVERIFY2(difference < limit,
             qPrintable(QStringLiteral("mean difference %1 from the icon's 32x32 image")
                            .arg(difference, 0, 'f', 2)));
}

QTEST_GUILESS_MAIN(TestIconThemeImages)
#include "tst_icon_theme_images.moc"
