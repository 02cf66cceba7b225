/*
 * Turns PCX bytes held in memory into an info block and a bottom-up bits block. The constructor
 * parses the header and settles where the pixel data ends. decode() then allocates both blocks
 * and, row by row, has nextScanLine() unpack the planes into a scratch line that convertScanLine()
 * rearranges for the output. The read position and the unfinished run carry over between calls, so
 * scan lines have to be read in order from the top. Until the last progress report has passed,
 * both blocks belong to decode() and are freed on an early return.
 */
#include "PcxDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The end palette: a marker byte and 256 colours of red, green, blue.
constexpr std::size_t EndPaletteBytes = 769;
constexpr uint8_t EndPaletteMarker = 0x0C;

// Larger pictures are refused as "no memory" rather than risking the
// caller's address space on a hostile header.
constexpr uint64_t MaxBitsBytes = uint64_t(512) << 20;

// How many scan lines pass between two progress reports.
constexpr int ProgressStep = 32;

// The blocks are handed to the caller as malloc'd memory, so on failure they must go back through
// free, not delete.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
using Block = std::unique_ptr<uint8_t, FreeDeleter>;

void putLe16(uint8_t *p, uint32_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

void putLe32(uint8_t *p, uint32_t value)
{
    putLe16(p, value & 0xFFFF);
    putLe16(p + 2, value >> 16);
}

// Dots per inch to pixels per metre, rounded.
uint32_t perMetre(int dpi)
{
    // An inch is 0.0254 m, so the exact value is dpi * 10000 / 254; adding 127, half the divisor,
    // rounds it. 96 dpi gives 960127 / 254 = 3780. The largest 16-bit dpi still fits an int here.
    return uint32_t((dpi * 10000 + 127) / 254);
}

} // namespace

PcxDecoder::PcxDecoder(const uint8_t *data, std::size_t size) : m_data(data), m_size(size)
{
    const std::optional<PcxHeader> header = PcxHeader::parse(data, size);
    if (!header)
        return;
    m_header = *header;
    m_valid = true;
    m_pixelEnd = size;
    // The size test comes first so that the marker's index cannot wrap and the palette cannot
    // overlap the header. Without a palette m_pixelEnd stays equal to m_size, which is how
    // palette() tells the two cases apart.
    if (m_header.layout() == PcxHeader::Layout::Indexed8 && size >= PcxHeader::Size + EndPaletteBytes &&
        data[size - EndPaletteBytes] == EndPaletteMarker)
        m_pixelEnd = size - EndPaletteBytes;
}

int PcxDecoder::bitCount() const
{
    switch (m_header.layout()) {
    case PcxHeader::Layout::Mono:
        return 1;
    // The four one-bit planes are merged into one byte per pixel, so these pictures also come out
    // with 8 bits although they have only 16 colours.
    case PcxHeader::Layout::Ega16:
    case PcxHeader::Layout::Indexed8:
        return 8;
    case PcxHeader::Layout::Rgb24:
        return 24;
    }
    return 0;
}

std::vector<PcxDecoder::Rgb> PcxDecoder::palette() const
{
    std::vector<Rgb> colours;
    switch (m_header.layout()) {
    case PcxHeader::Layout::Mono:
        colours = {Rgb{0, 0, 0}, Rgb{255, 255, 255}};
        break;
    case PcxHeader::Layout::Ega16:
        for (int i = 0; i < 16; ++i) {
            const uint8_t *p = m_header.egaPalette().data() + 3 * i;
            colours.push_back(Rgb{p[0], p[1], p[2]});
        }
        break;
    case PcxHeader::Layout::Indexed8:
        if (m_pixelEnd != m_size) {
            // Skips the marker; the 768 bytes after it are exactly the 256 colours up to m_size.
            const uint8_t *p = m_data + m_pixelEnd + 1;
            for (int i = 0; i < 256; ++i, p += 3)
                colours.push_back(Rgb{p[0], p[1], p[2]});
        } else {
            // Without an end palette the values are grey levels.
            for (int i = 0; i < 256; ++i)
                colours.push_back(Rgb{uint8_t(i), uint8_t(i), uint8_t(i)});
        }
        break;
    case PcxHeader::Layout::Rgb24:
        break;
    }
    return colours;
}

// Fills out, which must hold 40 bytes plus 4 per colour. Fields are written byte by byte, so
// neither alignment nor the host's byte order matters.
void PcxDecoder::writeInfo(uint8_t *out, const std::vector<Rgb> &colours, std::size_t imageSize) const
{
    putLe32(out, 40);
    putLe32(out + 4, uint32_t(m_header.width()));
    // A positive height declares the rows bottom-up, which decode() has to match when it places
    // them.
    putLe32(out + 8, uint32_t(m_header.height()));
    putLe16(out + 12, 1);
    putLe16(out + 14, uint32_t(bitCount()));
    putLe32(out + 16, 0);
    putLe32(out + 20, uint32_t(imageSize));
    putLe32(out + 24, perMetre(m_header.horizontalDpi()));
    putLe32(out + 28, perMetre(m_header.verticalDpi()));
    putLe32(out + 32, uint32_t(colours.size()));
    putLe32(out + 36, 0);
    uint8_t *quad = out + 40;
    for (const Rgb &c : colours) {
        quad[0] = c.blue;
        quad[1] = c.green;
        quad[2] = c.red;
        quad[3] = 0;
        quad += 4;
    }
}

// Fills out with count unpacked bytes, or answers false when the data ends first. The bytes C3 07
// give 07 07 07; a literal value with both top bits set has to be stored as a run, such as C1 C5
// for a single C5.
bool PcxDecoder::nextScanLine(uint8_t *out, std::size_t count)
{
    std::size_t filled = 0;
    while (filled < count) {
        // A run may carry over from one scan line into the next.
        if (m_runLeft > 0) {
            const std::size_t n = std::min(m_runLeft, count - filled);
            std::memset(out + filled, m_runValue, n);
            filled += n;
            m_runLeft -= n;
            continue;
        }
        if (m_pos >= m_pixelEnd)
            return false;
        const uint8_t byte = m_data[m_pos++];
        if (m_header.compressed() && (byte & 0xC0) == 0xC0) {
            if (m_pos >= m_pixelEnd)
                return false;
            // A run length of 0 is harmless: its value byte is consumed and the loop goes on with
            // the next byte.
            m_runLeft = byte & 0x3F;
            m_runValue = m_data[m_pos++];
        } else {
            out[filled++] = byte;
        }
    }
    return true;
}

// scan holds the planes one after another, each bytesPerLine() long; bytes beyond the width are
// padding and are left out.
void PcxDecoder::convertScanLine(const uint8_t *scan, uint8_t *out) const
{
    const int width = m_header.width();
    const std::size_t plane = std::size_t(m_header.bytesPerLine());
    switch (m_header.layout()) {
    case PcxHeader::Layout::Mono:
        std::memcpy(out, scan, std::size_t(width + 7) / 8);
        break;
    case PcxHeader::Layout::Ega16:
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1. Plane p
            // supplies bit p of the index, so a pixel set in planes 0 and 2 gets colour 5.
            const int shift = 7 - (x & 7);
            uint8_t index = 0;
            for (int p = 0; p < 4; ++p)
                index |= uint8_t(((scan[p * plane + std::size_t(x >> 3)] >> shift) & 1) << p);
            out[x] = index;
        }
        break;
    case PcxHeader::Layout::Indexed8:
        std::memcpy(out, scan, std::size_t(width));
        break;
    case PcxHeader::Layout::Rgb24:
        for (int x = 0; x < width; ++x) {
            // The planes come as red, green, blue, while the output wants blue first.
            out[3 * x] = scan[2 * plane + std::size_t(x)];
            out[3 * x + 1] = scan[plane + std::size_t(x)];
            out[3 * x + 2] = scan[std::size_t(x)];
        }
        break;
    }
}

int PcxDecoder::decode(void **info, void **bits, SpiProgressCallback progress, intptr_t lData)
{
    if (!m_valid)
        return SPI_UNKNOWN_FORMAT;
    if (!info || !bits)
        return SPI_INTERNAL_ERROR;
    const int width = m_header.width();
    const int height = m_header.height();
    // Rounds the row up to whole 32-bit units: 10 pixels of 24 bits are 240 bits, 271 / 32 = 8
    // units, 32 bytes. The 64-bit arithmetic keeps the largest header sizes from wrapping before
    // they meet the limit.
    const uint64_t stride = (uint64_t(width) * uint64_t(bitCount()) + 31) / 32 * 4;
    const uint64_t imageSize = stride * uint64_t(height);
    if (imageSize > MaxBitsBytes)
        return SPI_NO_MEMORY;

    const std::vector<Rgb> colours = palette();
    Block infoBlock(static_cast<uint8_t *>(std::malloc(40 + 4 * colours.size())));
    // Zeroed memory gives the row padding, which convertScanLine() does not write, a defined
    // value.
    Block bitsBlock(static_cast<uint8_t *>(std::calloc(std::size_t(imageSize), 1)));
    std::vector<uint8_t> scan;
    try {
        scan.resize(std::size_t(m_header.bytesPerLine()) * std::size_t(m_header.planes()));
    } catch (const std::bad_alloc &) {
        return SPI_NO_MEMORY;
    }
    if (!infoBlock || !bitsBlock)
        return SPI_NO_MEMORY;
    writeInfo(infoBlock.get(), colours, std::size_t(imageSize));

    m_pos = PcxHeader::Size;
    m_runLeft = 0;
    for (int y = 0; y < height; ++y) {
        if (progress && y % ProgressStep == 0 && progress(y, height, lData) != 0)
            return SPI_ABORT;
        if (!nextScanLine(scan.data(), scan.size()))
            return SPI_BROKEN_DATA;
        // The file starts with the top row and the block with the bottom one: of 3 rows, y = 0
        // goes to the third.
        convertScanLine(scan.data(), bitsBlock.get() + std::size_t(height - 1 - y) * stride);
    }
    if (progress && progress(height, height, lData) != 0)
        return SPI_ABORT;
    *info = infoBlock.release();
    *bits = bitsBlock.release();
    return SPI_SUCCESS;
}
