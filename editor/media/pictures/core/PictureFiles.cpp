/*
 * Decodes picture files, encodes pictures to bytes in memory and writes those bytes to disk. The
 * encoders return an empty array on failure and writeFile() rejects an empty array, so a failed
 * encode leaves the old file alone. Both libjpeg and libpng report fatal errors by a long jump
 * back into the encoder, which then frees what the library holds. The functions share no changing
 * state; each call has its own library structures.
 */
#include "PictureFiles.h"

#include <QImageReader>
#include <QSaveFile>
#include <QSysInfo>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <jpeglib.h>
#include <png.h>

namespace {

// libjpeg reports a fatal error through this hook; longjmp back to the
// encoder instead of ending the process.
struct JpegError
{
    // Has to stay the first member: libjpeg hands back a pointer to base, and jpegFail() casts it
    // to the whole JpegError to reach jump.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void jpegFail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

// Replaces the standard hook, which would print warnings to stderr.
void jpegQuiet(j_common_ptr, int) {}

// Takes the place of libpng's file output: the io pointer is the QByteArray given to
// png_set_write_fn().
void pngAppend(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// Nothing to flush in memory, but the function must exist: given null, libpng would install its
// own, which treats the io pointer as a FILE.
void pngFlush(png_structp) {}

} // namespace

namespace PictureFiles {

QImage read(const QString &path, const char *format)
{
    // Only the named format's reader is asked, never a guess from content.
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QByteArray encodeJpeg(const QImage &picture, int quality, bool progressive)
{
    if (picture.isNull())
        return {};
    // 32-bit pictures (what the bitmap reader gives) go to the encoder as
    // they are, saving a conversion pass over every pixel.
    const bool direct =
        picture.format() == QImage::Format_RGB32 && QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    const QImage rgb = direct ? picture : picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    JpegError error;
    // The error hooks are in place before jpeg_create_compress(), since that call can already
    // report an error. jpeg_std_error() fills the whole table, so the two replacements come after
    // it.
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegFail;
    error.base.emit_message = jpegQuiet;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = direct ? 4 : 3;
    info.in_color_space = direct ? JCS_EXT_BGRX : JCS_RGB;
    // The defaults depend on the input colour space and component count set above, and they
    // overwrite quality and scan settings, so those two come afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qBound(1, quality, 100), TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        // The library advances next_scanline itself, which is what ends the loop.
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Copied only after jpeg_finish_compress(), which sets the final buffer address and size. The
    // buffer was allocated by jpeg_mem_dest() and is ours to free.
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

QByteArray encodePng(const QImage &picture, bool interlaced)
{
    if (picture.isNull())
        return {};
    const bool alpha = picture.hasAlphaChannel();
    const QImage rgb = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QByteArray bytes;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &bytes, pngAppend, pngFlush);
    png_set_compression_level(png, pngCompressionLevel);
    // Each row still gets the filter that suits it best, but the averaging
    // filter is left out of the choice: it costs a pass over every row and,
    // chosen, compresses no better than the others on photographs, screen
    // shots and drawings, and worse on smooth gradients with fine noise.
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_PAETH);
    png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Gives 7 passes for an interlaced file and 1 otherwise. Every pass is fed all rows in full;
    // libpng picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < rgb.height(); ++y)
            png_write_row(png, rgb.constScanLine(y));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

QByteArray encodeBmp(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // Rounds a row up to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes (15 + 3) / 4
    // * 4 = 16.
    const qint64 stride = (qint64(rgb.width()) * 3 + 3) / 4 * 4;
    const qint64 bitsSize = stride * rgb.height();
    constexpr int headers = 14 + 40;
    if (headers + bitsSize > std::numeric_limits<qint32>::max())
        return {};
    // Zero filled, so the row padding and the header fields not set below are already right.
    QByteArray bytes(qsizetype(headers + bitsSize), '\0');
    auto *out = reinterpret_cast<uchar *>(bytes.data());
    out[0] = 'B';
    out[1] = 'M';
    qToLittleEndian<quint32>(quint32(headers + bitsSize), out + 2);
    qToLittleEndian<quint32>(headers, out + 10);
    uchar *h = out + 14;
    qToLittleEndian<quint32>(40, h);
    qToLittleEndian<qint32>(rgb.width(), h + 4);
    // A positive height marks the rows as stored bottom-up, which the row order in the loop below
    // must match.
    qToLittleEndian<qint32>(rgb.height(), h + 8);
    qToLittleEndian<quint16>(1, h + 12);
    qToLittleEndian<quint16>(24, h + 14);
    qToLittleEndian<quint32>(quint32(bitsSize), h + 20);
    qToLittleEndian<qint32>(2835, h + 24); // 72 dots per inch
    qToLittleEndian<qint32>(2835, h + 28);
    uchar *bits = out + headers;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *source = rgb.constScanLine(y);
        // The top picture row goes last: with 3 rows, y = 0 lands at row 2 of the file.
        uchar *row = bits + (rgb.height() - 1 - y) * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            // A bitmap stores blue, green, red, while RGB888 holds red first, so the outer two
            // bytes change places.
            row[3 * x] = source[3 * x + 2];
            row[3 * x + 1] = source[3 * x + 1];
            row[3 * x + 2] = source[3 * x];
        }
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit(), so leaving early
    // keeps the old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString jpegLibraryVersion()
{
#ifdef LIBJPEG_TURBO_VERSION_NUMBER
    // The number packs three digits for minor and revision each: 2001005 reads as 2.1.5.
    const int v = LIBJPEG_TURBO_VERSION_NUMBER;
    return QStringLiteral("libjpeg-turbo %1.%2.%3").arg(v / 1000000).arg(v / 1000 % 1000).arg(v % 1000);
#else
    return QStringLiteral("libjpeg %1").arg(JPEG_LIB_VERSION);
#endif
}

QString pngLibraryVersion()
{
    return QStringLiteral("libpng ") + QString::fromLatin1(png_get_libpng_ver(nullptr));
}

} // namespace PictureFiles
