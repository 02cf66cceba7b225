/*
 * Reads the header's fields at fixed offsets and yields an object only if the picture has one of
 * the four supported plane layouts. Each check comes before the return, so the decoder can size
 * its buffers from the result without testing again: width and height are at least 1, and a scan
 * line covers the width.
 */
#include "PcxHeader.h"

#include <cstring>

namespace {

int le16(const uint8_t *p)
{
    return p[0] | (p[1] << 8);
}

} // namespace

std::optional<PcxHeader> PcxHeader::parse(const uint8_t *data, std::size_t size)
{
    if (!data || size < Size)
        return std::nullopt;
    const uint8_t manufacturer = data[0];
    const uint8_t version = data[1];
    const uint8_t encoding = data[2];
    const int bits = data[3];
    if (manufacturer != 0x0A || version > 5 || version == 1 || encoding > 1)
        return std::nullopt;
    const int xMin = le16(data + 4);
    const int yMin = le16(data + 6);
    const int xMax = le16(data + 8);
    const int yMax = le16(data + 10);
    if (xMax < xMin || yMax < yMin)
        return std::nullopt;

    PcxHeader header;
    // Both corners belong to the picture, so 0 to 639 is 640 pixels wide and equal corners still
    // give one pixel.
    header.m_width = xMax - xMin + 1;
    header.m_height = yMax - yMin + 1;
    header.m_compressed = encoding == 1;
    header.m_hDpi = le16(data + 12);
    header.m_vDpi = le16(data + 14);
    std::memcpy(header.m_egaPalette.data(), data + 16, header.m_egaPalette.size());
    header.m_planes = data[65];
    header.m_bytesPerLine = le16(data + 66);

    // Bits that one plane needs for the width; 10 pixels take 2 bytes at 1 bit each and 10 bytes
    // at 8 bits.
    int bitsPerPlaneLine = 0;
    if (bits == 1 && header.m_planes == 1) {
        header.m_layout = Layout::Mono;
        bitsPerPlaneLine = header.m_width;
    } else if (bits == 1 && header.m_planes == 4) {
        header.m_layout = Layout::Ega16;
        bitsPerPlaneLine = header.m_width;
    } else if (bits == 8 && header.m_planes == 1) {
        header.m_layout = Layout::Indexed8;
        bitsPerPlaneLine = header.m_width * 8;
    } else if (bits == 8 && header.m_planes == 3) {
        header.m_layout = Layout::Rgb24;
        bitsPerPlaneLine = header.m_width * 8;
    } else {
        return std::nullopt;
    }
    // A scan line too short for the width cannot be decoded without reading
    // past it.
    if (header.m_bytesPerLine < (bitsPerPlaneLine + 7) / 8)
        return std::nullopt;
    return header;
}
