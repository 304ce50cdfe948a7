#pragma once

#include <QImage>
#include <QString>

namespace forms::qt {

// Reads a picture file. The program's pictures are uncompressed 24-bit bottom-up BMP files;
// those are read here, a row at a time straight from the resource's bytes, in a fraction of
// the time that Qt's image reader takes for them (it reads and converts them a pixel at a time
// through its device layer), giving the same image: Format_RGB32, the same colour in every
// pixel. Every other file goes to Qt's image reader.
QImage imageFromFile(const QString& path);

// The image of a 24-bit uncompressed bottom-up BMP file's bytes, or a null image for any other
// file (another depth, compressed, top-down, or cut short).
QImage imageFromPlainBitmap(const QByteArray& bytes);

} // namespace forms::qt
