// The Qt back end reads the program's BMP pictures itself, faster than Qt's image reader. Its
// images must be Qt's, pixel for pixel: every committed picture read both ways, and small
// bitmaps made here whose every pixel is known (rows stored bottom-up, padded to whole words,
// blue before green before red). Any bitmap it does not read itself it must refuse, so that
// Qt's reader reads it.
#include "forms/qt/BitmapFile.h"

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstdint>
#include <vector>

namespace {

template <typename T> void put(QByteArray& bytes, qsizetype offset, T value) {
    qToLittleEndian<T>(value, bytes.data() + offset);
}

// A BMP file with the given header fields; `rows` holds the stored rows, bottom row first,
// each already padded.
QByteArray bitmap(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                  std::uint32_t compression, const QByteArray& rows) {
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put<std::uint32_t>(bytes, 2, std::uint32_t(54 + rows.size()));
    put<std::uint32_t>(bytes, 10, 54);
    put<std::uint32_t>(bytes, 14, 40);
    put<std::int32_t>(bytes, 18, width);
    put<std::int32_t>(bytes, 22, height);
    put<std::uint16_t>(bytes, 26, 1);
    put<std::uint16_t>(bytes, 28, bitCount);
    put<std::uint32_t>(bytes, 30, compression);
    return bytes + rows;
}

// Three pixels a row, two rows: 9 bytes of pixels and 3 of padding each.
const QByteArray threeByTwo = QByteArray::fromHex("0000ff"
                                                  "00ff00"
                                                  "ff0000"
                                                  "000000" // bottom
                                                  "ffffff"
                                                  "000000"
                                                  "336699"
                                                  "000000"); // top

} // namespace

class TestBitmapFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEachPictureAsQtDoes_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"transm0.bmp", "transm1.bmp", "masya0.bmp", "masya1.bmp", "help.bmp", "about.bmp"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void readsEachPictureAsQtDoes() {
        QFETCH(QString, name);
        const QString path = QStringLiteral(":/assets/") + name;
        const QImage ours = forms::qt::imageFromFile(path);
        const QImage qts(path);
        QVERIFY(!qts.isNull());
        QCOMPARE(ours.format(), qts.format());
        QCOMPARE(ours.size(), qts.size());
        QVERIFY2(ours == qts, "a pixel differs from Qt's reading");
    }

    void storedRowsBecomeImageRowsTopFirst() {
        const QImage image = forms::qt::imageFromPlainBitmap(bitmap(3, 2, 24, 0, threeByTwo));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(2, 0), qRgb(0x99, 0x66, 0x33));
        QCOMPARE(image.pixel(0, 1), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, 1), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(2, 1), qRgb(0, 0, 255));
        QCOMPARE(image, QImage::fromData(bitmap(3, 2, 24, 0, threeByTwo), "BMP")
                            .convertToFormat(QImage::Format_RGB32));
    }

    void refusesWhatItDoesNotRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("top-down rows") << bitmap(3, -2, 24, 0, threeByTwo);
        QTest::newRow("32 bits a pixel") << bitmap(3, 2, 32, 0, threeByTwo);
        QTest::newRow("run-length compressed") << bitmap(3, 2, 24, 1, threeByTwo);
        QTest::newRow("pixels cut short") << bitmap(3, 2, 24, 0, threeByTwo.left(23));
        QTest::newRow("no pixels") << bitmap(3, 2, 24, 0, {});
        QTest::newRow("header cut short") << bitmap(3, 2, 24, 0, threeByTwo).left(40);
        QTest::newRow("not a bitmap") << QByteArray("GIF89a", 6) + QByteArray(60, '\0');
        QTest::newRow("no width") << bitmap(0, 2, 24, 0, threeByTwo);
    }

    void refusesWhatItDoesNotRead() {
        QFETCH(QByteArray, bytes);
        QVERIFY(forms::qt::imageFromPlainBitmap(bytes).isNull());
    }

    void leavesOtherFilesToQt() {
        const QString icon = QStringLiteral(":/assets/kelmoran.ico");
        QCOMPARE(forms::qt::imageFromFile(icon), QImage(icon));
        QVERIFY(forms::qt::imageFromFile(QStringLiteral(":/assets/no-such-picture.bmp")).isNull());
    }
};

QTEST_MAIN(TestBitmapFile)
#include "tst_bitmapfile.moc"
