/*
 * Builds PCX files in memory from Qt images. Each picture method turns the image into scan lines
 * of a fixed byte length, one plane after the other, and then joins the header with the encoded
 * lines. The line length in the header and the length of each plane must agree, so both come from
 * the same value.
 */
#include "PcxEncoder.h"

#include <QtEndian>

namespace {

// Rounds bits up to whole bytes and then to an even count: 9 bits take 2 bytes, 17 bits take 3 and
// become 4.
int evenBytes(int bits)
{
    const int bytes = (bits + 7) / 8;
    return bytes + (bytes & 1);
}

// Writes a marker byte with the run length, then the value; a lone byte with a clear top bit pair
// goes out as it is.
void appendRuns(QByteArray &out, const QByteArray &data)
{
    for (qsizetype i = 0; i < data.size();) {
        const char value = data[i];
        qsizetype run = 1;
        // The marker has six bits for the length, so 100 equal bytes become a run of 63 and one of
        // 37.
        while (i + run < data.size() && data[i + run] == value && run < 63)
            ++run;
        // A single byte with both top bits set would read as a run marker.
        if (run > 1 || (uchar(value) & 0xC0) == 0xC0)
            out.append(char(0xC0 | run));
        out.append(value);
        i += run;
    }
}

QByteArray assemble(const QByteArray &head, const QList<QByteArray> &lines,
                    const PcxEncoder::Options &options)
{
    return head + PcxEncoder::pixelData(lines, options);
}

} // namespace

QByteArray PcxEncoder::header(int width, int height, int bitsPerPixel, int planes, int bytesPerLine,
                              bool compressed)
{
    QByteArray h(128, '\0');
    auto put16 = [&h](int at, int value) { qToLittleEndian<quint16>(quint16(value), h.data() + at); };
    h[0] = 0x0A;
    h[1] = 5;
    h[2] = compressed ? 1 : 0;
    h[3] = char(bitsPerPixel);
    put16(4, 0);
    put16(6, 0);
    // The window's last column and row are inclusive: a width of 6 is stored as 5.
    put16(8, width - 1);
    put16(10, height - 1);
    put16(12, 72);
    put16(14, 72);
    h[65] = char(planes);
    put16(66, bytesPerLine);
    put16(68, 1);
    return h;
}

QByteArray PcxEncoder::pixelData(const QList<QByteArray> &lines, const Options &options)
{
    QByteArray out;
    if (!options.compressed) {
        for (const QByteArray &line : lines)
            out += line;
    } else if (options.runsAcrossLines) {
        // Joining first lets a run go on past the end of a scan line, which encoding line by line
        // rules out.
        appendRuns(out, lines.join());
    } else {
        for (const QByteArray &line : lines)
            appendRuns(out, line);
    }
    return out;
}

QByteArray PcxEncoder::indexed8(const QImage &image, const Options &options)
{
    const int bpl = evenBytes(image.width() * 8);
    QList<QByteArray> lines;
    for (int y = 0; y < image.height(); ++y) {
        QByteArray line(bpl, '\0');
        // Copies the pixels alone; for an odd width the extra byte of the line stays zero.
        memcpy(line.data(), image.constScanLine(y), size_t(image.width()));
        lines.append(line);
    }
    QByteArray out =
        assemble(header(image.width(), image.height(), 8, 1, bpl, options.compressed), lines, options);
    if (options.endPalette) {
        out.append(char(0x0C));
        for (int i = 0; i < 256; ++i) {
            // Missing colours are written as black, so the palette has 256 entries of 3 bytes
            // whatever the image's colour table holds.
            const QRgb c = i < image.colorCount() ? image.color(i) : 0;
            out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        }
    }
    return out;
}

QByteArray PcxEncoder::rgb24(const QImage &image, const Options &options)
{
    const int bpl = evenBytes(image.width() * 8);
    QList<QByteArray> lines;
    for (int y = 0; y < image.height(); ++y) {
        // One row holds all red bytes, then all green, then all blue, each part bpl bytes long.
        QByteArray line(3 * bpl, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            line[x] = char(qRed(c));
            line[bpl + x] = char(qGreen(c));
            line[2 * bpl + x] = char(qBlue(c));
        }
        lines.append(line);
    }
    return assemble(header(image.width(), image.height(), 8, 3, bpl, options.compressed), lines, options);
}

QByteArray PcxEncoder::mono(const QImage &image, const Options &options)
{
    const int bpl = evenBytes(image.width());
    QList<QByteArray> lines;
    for (int y = 0; y < image.height(); ++y) {
        QByteArray line(bpl, '\0');
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelIndex(x, y) == 1)
                line[x / 8] = char(uchar(line[x / 8]) | (0x80 >> (x % 8)));
        }
        lines.append(line);
    }
    return assemble(header(image.width(), image.height(), 1, 1, bpl, options.compressed), lines, options);
}

QByteArray PcxEncoder::ega16(const QImage &image, const Options &options)
{
    const int bpl = evenBytes(image.width());
    QList<QByteArray> lines;
    for (int y = 0; y < image.height(); ++y) {
        QByteArray line(4 * bpl, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const int index = image.pixelIndex(x, y);
            for (int p = 0; p < 4; ++p) {
                // Plane p takes bit p of the index: index 5 sets the pixel's bit in planes 0 and
                // 2.
                if (index & (1 << p))
                    line[p * bpl + x / 8] = char(uchar(line[p * bpl + x / 8]) | (0x80 >> (x % 8)));
            }
        }
        lines.append(line);
    }
    QByteArray head = header(image.width(), image.height(), 1, 4, bpl, options.compressed);
    // Sixteen colours fill bytes 16 to 63 and so stay clear of the plane count at 65.
    for (int i = 0; i < 16 && i < image.colorCount(); ++i) {
        const QRgb c = image.color(i);
        head[16 + 3 * i] = char(qRed(c));
        head[17 + 3 * i] = char(qGreen(c));
        head[18 + 3 * i] = char(qBlue(c));
    }
    return assemble(head, lines, options);
}
