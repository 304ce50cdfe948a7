#include "forms/qt/QtUnits.h"

#include <QFontDatabase>
#include <QWidget>

#include <map>
#include <optional>
#include <utility>

namespace forms::qt {

QColor colorFromOle(std::uint32_t value) {
    const Rgb rgb = rgbFromOle(value);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont fontFromDesign(const FontDesign& design) {
    QFont font(toQString(design.Name));
    font.setPixelSize(fontPixelSize(design));
    font.setWeight(isBold(design) ? QFont::Bold : QFont::Normal);
    font.setItalic(design.Italic);
    font.setUnderline(design.Underline);
    font.setStrikeOut(design.Strikethrough);
    return font;
}

QFont installedFont(const FontDesign& design) {
    QFont font = fontFromDesign(design);
    const QString designed = font.family();
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(designed, Qt::CaseInsensitive))
        return font;
    // The table keeps its names in lower case; the font takes the installed spelling.
    for (const QString& substitute : QFont::substitutes(designed))
        for (const QString& family : installed)
            if (family.compare(substitute, Qt::CaseInsensitive) == 0) {
                font.setFamily(family);
                return font;
            }
    return font;
}

QString toQString(const char16_t* text) {
    return QString::fromUtf16(text ? text : u"");
}

namespace {

// The palettes made so far, by their colours. A palette made afresh at every load would give Qt's
// style a new key to cache the widget's look under each time.
const QPalette& sharedPalette(std::uint32_t background, std::optional<std::uint32_t> text) {
    static std::map<std::pair<std::uint32_t, std::optional<std::uint32_t>>, QPalette> palettes;
    auto [found, made] = palettes.try_emplace({background, text});
    if (made) {
        found->second.setColor(QPalette::Window, colorFromOle(background));
        if (text)
            found->second.setColor(QPalette::WindowText, colorFromOle(*text));
    }
    return found->second;
}

} // namespace

void setDesignedColours(QWidget* widget, std::uint32_t background) {
    widget->setAutoFillBackground(true);
    widget->setPalette(sharedPalette(background, std::nullopt));
}

void setDesignedColours(QWidget* widget, std::uint32_t background, std::uint32_t text) {
    widget->setAutoFillBackground(true);
    widget->setPalette(sharedPalette(background, text));
}

QString assetPath(const char* name) {
    return QStringLiteral(":/assets/") + QString::fromLatin1(name);
}

} // namespace forms::qt
