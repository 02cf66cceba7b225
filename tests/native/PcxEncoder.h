#pragma once

#include <QByteArray>
#include <QImage>

// A small PCX writer that makes the test pictures, including the awkward
// ones: runs that cross scan lines, raw data, a missing end palette.
class PcxEncoder
{
public:
    struct Options
    {
        bool compressed = true;       // run-length encoding, else raw bytes
        bool runsAcrossLines = false; // one run stream for the whole picture
        bool endPalette = true;       // 8-bit pictures: the 256 colours at the end
    };

    // A 256-colour picture from an Indexed8 image.
    static QByteArray indexed8(const QImage &image, const Options &options);
    // A 24-bit picture (red, green and blue planes).
    static QByteArray rgb24(const QImage &image, const Options &options);
    // A black-and-white picture from a Mono image (index 1 = white).
    static QByteArray mono(const QImage &image, const Options &options);
    // A 16-colour picture of 4 bit planes from an Indexed8 image of at most
    // 16 colours; the colours go into the header.
    static QByteArray ega16(const QImage &image, const Options &options);

    // The 128-byte header alone.
    static QByteArray header(int width, int height, int bitsPerPixel, int planes, int bytesPerLine,
                             bool compressed);
    // Scan lines (each all planes of one row) encoded as the options say.
    static QByteArray pixelData(const QList<QByteArray> &lines, const Options &options);
};
