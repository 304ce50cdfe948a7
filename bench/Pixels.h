#pragma once

#include <QImage>

// Whether the region of `shown` at `at` equals `expected` in every pixel's colour. Both are
// Format_RGB32; the fourth byte, which the X server leaves undefined, is not compared.
inline bool sameColours(const QImage& shown, QPoint at, const QImage& expected) {
    if (shown.format() != QImage::Format_RGB32 || expected.format() != QImage::Format_RGB32 ||
        !shown.rect().contains(QRect(at, expected.size())))
        return false;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(at.y() + y)) + at.x();
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x)
            if ((a[x] ^ b[x]) & 0x00FFFFFF)
                return false;
    }
    return true;
}
