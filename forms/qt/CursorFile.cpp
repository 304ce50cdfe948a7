#include "forms/qt/CursorFile.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace forms::qt {

QCursor cursorFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCursor();
    const QByteArray bytes = file.readAll();
    // The directory header (6 bytes), then the first entry: width, height, colour count, a
    // reserved byte, and the hot spot as two 16-bit little-endian numbers.
    constexpr int hotSpotOffset = 6 + 4;
    if (bytes.size() < hotSpotOffset + 4)
        return QCursor();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const int hotX = qFromLittleEndian<quint16>(data + hotSpotOffset);
    const int hotY = qFromLittleEndian<quint16>(data + hotSpotOffset + 2);

    file.seek(0);
    QImageReader reader(&file, "ico");
    const QImage image = reader.read();
    if (image.isNull())
        return QCursor();
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

} // namespace forms::qt
