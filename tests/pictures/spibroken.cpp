// A plug-in that accepts every file and answers a picture block chosen by
// the test: good ones and ones that do not hold together. Built a second
// time as an export plug-in, which a loader must not keep.

#include "PluginAbi.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#define BROKEN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int mode = 0;

void put32(unsigned char *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void put16(unsigned char *p, uint16_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

} // namespace

// 0 a good 2x2 24-bit picture with a bare 40-byte info block (red, green /
// blue, white from the top); 1 a header size of 12; 2 a bits block shorter
// than the rows; 3 a bit count of 7; 4 more colours than 8 bits hold;
// 5 a width so large that the rows overflow; 6 the answer "broken data".
BROKEN_EXPORT void brokenSetMode(int m)
{
    mode = m;
}

BROKEN_EXPORT int GetPluginInfo(int infono, char *buf, int buflen)
{
#ifdef BROKEN_EXPORT_KIND
    const char *texts[] = {"00XN", "Export plug-in", "*.brk", "Broken"};
#else
    const char *texts[] = {"00IN", "Broken test plug-in", "*.brk;*.bmp", "Broken"};
#endif
    if (infono < 0 || infono > 3 || buflen <= 0)
        return 0;
    std::strncpy(buf, texts[infono], std::size_t(buflen) - 1);
    buf[buflen - 1] = '\0';
    return 1;
}

BROKEN_EXPORT int IsSupported(const char *, uintptr_t)
{
    return 1;
}

BROKEN_EXPORT int GetPicture(const char *, intptr_t, unsigned int, void **pHBInfo, void **pHBm,
                             SpiProgressCallback, intptr_t)
{
    if (mode == 6)
        return SPI_BROKEN_DATA;
    auto *info = static_cast<unsigned char *>(std::calloc(1, 40));
    const int stride = 8; // two 24-bit pixels padded to 4 bytes
    auto *bits = static_cast<unsigned char *>(std::calloc(1, 2 * stride));
    put32(info, mode == 1 ? 12 : 40);
    put32(info + 4, mode == 5 ? 0x7FFFFFFF : 2);
    put32(info + 8, mode == 2 ? 1000 : 2); // the short block holds 2 of 1000 rows
    put16(info + 12, 1);
    put16(info + 14, mode == 3 ? 7 : (mode == 4 ? 8 : 24));
    put32(info + 32, mode == 4 ? 1000 : 0);
    if (mode == 0) {
        // Bottom-up: the first row in the block is the lower one (blue, white).
        const unsigned char lower[] = {255, 0, 0, 255, 255, 255};
        const unsigned char upper[] = {0, 0, 255, 0, 255, 0};
        std::memcpy(bits, lower, sizeof lower);
        std::memcpy(bits + stride, upper, sizeof upper);
    }
    *pHBInfo = info;
    *pHBm = bits;
    return SPI_SUCCESS;
}
