#pragma once

#include <QString>

// Converts one picture file into another: bitmaps to JPEG or PNG and back.
// Keeps no state; every call reads the source whole, encodes it and
// replaces the destination in one step, so a failed call leaves no half
// written file. Safe to use from several threads at once.
class ClassIimgctl
{
public:
    // The versions of the JPEG and PNG libraries in use.
    QString GetVersion() const;

    // The destination comes first and the source second in every call;
    // each answers true when the destination was written. Quality runs
    // from 1 to 100; a non-zero Progression or Interlacing switches it on.
    bool BMPtoJPG(const QString &JpegFile, const QString &BmpFile, qint16 Quality, qint32 Progression) const;
    bool JPGtoBMP(const QString &BmpFile, const QString &JpegFile) const;
    bool BMPtoPNG(const QString &PngFile, const QString &BmpFile, qint32 Interlacing) const;
    bool PNGtoBMP(const QString &BmpFile, const QString &PngFile) const;
};
