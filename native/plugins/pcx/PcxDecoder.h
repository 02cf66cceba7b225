#pragma once

#include "PcxHeader.h"
#include "PluginAbi.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Decodes one PCX picture held in memory into the plug-in interface's two
// blocks. The input is untrusted: every read is bounded by the data given.
class PcxDecoder
{
public:
    // data: the picture's bytes from its header to the end of the file.
    PcxDecoder(const uint8_t *data, std::size_t size);

    // Decodes into a malloc'd info block (40-byte header and colour table)
    // and a malloc'd bits block (bottom-up rows padded to 4 bytes), stored
    // into *info and *bits only on success. Answers an SPI_* code.
    int decode(void **info, void **bits, SpiProgressCallback progress, intptr_t lData);

private:
    struct Rgb
    {
        uint8_t red;
        uint8_t green;
        uint8_t blue;
    };

    int bitCount() const;
    std::vector<Rgb> palette() const;
    void writeInfo(uint8_t *out, const std::vector<Rgb> &colours, std::size_t imageSize) const;
    bool nextScanLine(uint8_t *out, std::size_t count);
    void convertScanLine(const uint8_t *scan, uint8_t *out) const;

    const uint8_t *m_data;
    std::size_t m_size;
    PcxHeader m_header;
    bool m_valid = false;
    std::size_t m_pixelEnd = 0; // the pixel data stops here (the end palette follows)
    std::size_t m_pos = PcxHeader::Size;
    uint8_t m_runValue = 0;
    std::size_t m_runLeft = 0;
};
