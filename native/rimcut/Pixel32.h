#pragma once

#include <cstdint>

// One pixel of a 32-bit section as it lies in memory.
struct Pixel32
{
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved; // ignored: pictures often leave garbage or alpha here

    // Pure black is what the region leaves out.
    bool isBlack() const { return blue == 0 && green == 0 && red == 0; }
};
static_assert(sizeof(Pixel32) == 4);
