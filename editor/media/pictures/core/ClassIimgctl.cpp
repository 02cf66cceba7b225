/*
 * Each conversion chains a read, an encode and a write from PictureFiles, and a failure at any of
 * the three comes out as false.
 */
#include "ClassIimgctl.h"

#include "PictureFiles.h"

#include <QImage>

QString ClassIimgctl::GetVersion() const
{
    return PictureFiles::jpegLibraryVersion() + QStringLiteral(", ") + PictureFiles::pngLibraryVersion();
}

bool ClassIimgctl::BMPtoJPG(const QString &JpegFile, const QString &BmpFile, qint16 Quality,
                            qint32 Progression) const
{
    // A failed encode gives empty bytes, which writeFile() refuses, so one result covers both
    // steps. Quality needs no check here because encodeJpeg() brings it into 1 to 100.
    const QImage picture = PictureFiles::read(BmpFile, "bmp");
    return !picture.isNull() &&
           PictureFiles::writeFile(JpegFile, PictureFiles::encodeJpeg(picture, Quality, Progression != 0));
}

bool ClassIimgctl::JPGtoBMP(const QString &BmpFile, const QString &JpegFile) const
{
    const QImage picture = PictureFiles::read(JpegFile, "jpeg");
    return !picture.isNull() && PictureFiles::writeFile(BmpFile, PictureFiles::encodeBmp(picture));
}

bool ClassIimgctl::BMPtoPNG(const QString &PngFile, const QString &BmpFile, qint32 Interlacing) const
{
    const QImage picture = PictureFiles::read(BmpFile, "bmp");
    return !picture.isNull() &&
           PictureFiles::writeFile(PngFile, PictureFiles::encodePng(picture, Interlacing != 0));
}

bool ClassIimgctl::PNGtoBMP(const QString &BmpFile, const QString &PngFile) const
{
    // Transparency in the PNG does not survive, since encodeBmp() writes 24-bit pixels without an
    // alpha channel.
    const QImage picture = PictureFiles::read(PngFile, "png");
    return !picture.isNull() && PictureFiles::writeFile(BmpFile, PictureFiles::encodeBmp(picture));
}
