#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Encoders and decoders of the picture conversion: JPEG through
// libjpeg-turbo, PNG through libpng and BMP by our own writer; reading goes
// through the platform's picture reader for the named format only. Every
// function is safe to call from several threads at once.
namespace PictureFiles {

// The file's picture if it is of the format ("bmp", "jpeg", "png"); a null
// image otherwise.
QImage read(const QString &path, const char *format);

// The encoded bytes; empty when the picture cannot be encoded.
QByteArray encodeJpeg(const QImage &picture, int quality, bool progressive);
QByteArray encodePng(const QImage &picture, bool interlaced);
// The zlib compression level PNG files are written at: zlib's own default,
// the usual balance of size and time.
constexpr int pngCompressionLevel = 6;
// A 24-bit uncompressed bitmap, bottom-up rows padded to 4 bytes.
QByteArray encodeBmp(const QImage &picture);

// Writes the bytes as the whole new content of the file: the old file is
// replaced in one step or left as it was. False when it cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes);

// The versions of the outside libraries, as they report themselves.
QString jpegLibraryVersion();
QString pngLibraryVersion();

} // namespace PictureFiles
