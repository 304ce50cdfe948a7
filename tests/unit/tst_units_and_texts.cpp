// The runtime's conversions: twips to pixels, designed colours to Qt colours, designed fonts to
// pixel sizes, and texts to and from the ANSI code page.
#include "QtTexts.h"
#include "forms/Units.h"
#include "forms/qt/QtUnits.h"

#include <QtTest>

// Most conversions are checked against fixed numbers in data rows, so a change in rounding, byte
// order or code page fails in the row that names it.
class UnitsAndTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 15 twips make one pixel, at 1440 twips and 96 pixels to the inch: 8475 / 15 = 565.
    void twipsBecomePixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("main window width") << 8475 << 565;
        QTest::newRow("main window height") << 5310 << 354;
        QTest::newRow("zero") << 0 << 0;
        // 7 / 15 is about 0.47 and rounds to 0.
        QTest::newRow("just under a half") << 7 << 0;
        QTest::newRow("a half rounds up") << 8 << 1; // 7.5 twips is half a pixel
        // 5789 / 15 is about 385.93; cutting off the fraction would give 385.
        QTest::newRow("the white separator's end") << 5789 << 386;
        // -8 / 15 is about -0.53, which must become -1, the mirror image of the row for 8.
        QTest::newRow("negative half rounds away from zero") << -8 << -1;
    }

    void twipsBecomePixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(forms::pixelsFromTwips(twips), pixels);
    }

    // The bytes run blue, green, red from high to low: 0x00336699 has red 0x99, green 0x66 and
    // blue 0x33, the reverse of Qt's usual order.
    void coloursAreReadRedInTheLowestByte_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("grey") << 0x00808080u << QColor(128, 128, 128);
        QTest::newRow("white") << 0x00FFFFFFu << QColor(255, 255, 255);
        QTest::newRow("mixed") << 0x00336699u << QColor(0x99, 0x66, 0x33);
        // The set top bit marks a system colour, so the low byte is an index and not an amount of
        // red.
        QTest::newRow("system button text") << 0x80000012u << QColor(0, 0, 0);
    }

    void coloursAreReadRedInTheLowestByte() {
        QFETCH(uint, value);
        QFETCH(QColor, color);
        QCOMPARE(forms::qt::colorFromOle(value), color);
    }

    void designedFontsTakeTheirPixelSizeAtNinetySixDotsPerInch() {
        // 8.25 points at 96 dots per inch are 8.25 * 96 / 72 = 11 pixels.
        const QFont bold = forms::qt::fontFromDesign({.Size = 8.25, .Weight = 700});
        QCOMPARE(bold.pixelSize(), 11);
        QVERIFY(bold.bold());
        QCOMPARE(bold.family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(!forms::qt::fontFromDesign({}).bold());
    }

    // Depends on the machine: Liberation Sans and DejaVu Sans must be installed, and the two
    // invented names must not be.
    void widgetsTakeTheInstalledFamilyOfTheDesignedFont() {
        // A family that is not installed is named by the installed substitute Qt would take,
        // spelled as installed; an installed one, or one without a substitute, keeps its name.
        QFont::insertSubstitution(QStringLiteral("Kelmoran Absent Face"),
                                  QStringLiteral("Liberation Sans"));
        const QFont substituted =
            forms::qt::installedFont({.Name = u"Kelmoran Absent Face", .Weight = 700});
        QCOMPARE(substituted.family(), QStringLiteral("Liberation Sans"));
        // No size is given above, so this also checks the default size.
        QCOMPARE(substituted.pixelSize(), 11);
        QVERIFY(substituted.bold());
        QCOMPARE(forms::qt::installedFont({.Name = u"DejaVu Sans"}).family(),
                 QStringLiteral("DejaVu Sans"));
        QCOMPARE(forms::qt::installedFont({.Name = u"Kelmoran Face Nowhere"}).family(),
                 QStringLiteral("Kelmoran Face Nowhere"));
    }

    void textsTravelInWindows1251_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("ansi");
        QTest::newRow("ascii") << QStringLiteral("Open") << QByteArray("Open");
        QTest::newRow("capital А to я") << QStringLiteral("Ая") << QByteArray("\xC0\xFF");
        QTest::newRow("ё and Ё") << QStringLiteral("ёЁ") << QByteArray("\xB8\xA8");
        QTest::newRow("no-break space, №, euro")
            << QStringLiteral("\u00A0№€") << QByteArray("\xA0\xB9\x88");
        QTest::newRow("Ukrainian letters")
            << QStringLiteral("ЇїІіЄєҐґ") << QByteArray("\xAF\xBF\xB2\xB3\xAA\xBA\xA5\xB4");
        QTest::newRow("quotes and dashes") << QStringLiteral("«—»") << QByteArray("\xAB\x97\xBB");
    }

    void textsTravelInWindows1251() {
        QFETCH(QString, text);
        QFETCH(QByteArray, ansi);
        QCOMPARE(toAnsi(text), ansi);
        QCOMPARE(fromAnsi(ansi), text);
    }

    // Checked in one direction only, since a question mark cannot be turned back into the lost
    // character.
    void charactersOutsideTheCodePageBecomeQuestionMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("ansi");
        QTest::newRow("Greek") << QStringLiteral("αβ") << QByteArray("??");
        QTest::newRow("a character beyond 16 bits is one mark")
            << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b");
        // The accented letter is not reduced to a plain "e".
        QTest::newRow("Latin with accent") << QStringLiteral("é") << QByteArray("?");
    }

    void charactersOutsideTheCodePageBecomeQuestionMarks() {
        QFETCH(QString, text);
        QFETCH(QByteArray, ansi);
        QCOMPARE(toAnsi(text), ansi);
    }

    // Covers 254 bytes: 1 to 255 without 0x98. NUL is checked separately below.
    void everyByteReadsBackAsItself() {
        QByteArray all;
        for (int byte = 1; byte < 256; ++byte)
            if (byte != 0x98) // the one byte the code page leaves unassigned
                all.append(char(byte));
        QCOMPARE(toAnsi(fromAnsi(all)), all);
        // The length 3 is given explicitly, because without it QByteArray would stop at the NUL
        // and hold only "a".
        QCOMPARE(fromAnsi(QByteArray("a\0b", 3)).size(), 3); // NUL is a character too
    }
};

// Unlike a test without a user interface, this one needs a GUI application object, because it
// works with fonts.
QTEST_MAIN(UnitsAndTexts)
#include "tst_units_and_texts.moc"
