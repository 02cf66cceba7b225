#include "Rimcut.h"

#include "Dib32.h"
#include "MaskRegion.h"

namespace {

// The body of both exports. No error may cross the C boundary, so every
// failure becomes 0; the objects made on the way release themselves.
template <typename Load> QvHRGN convertToRegion(Load load) noexcept
{
    try {
        Dib32 dib;
        load(dib);
        const MaskRegion mask(dib);
        return mask.copy();
    } catch (...) {
        return 0;
    }
}

} // namespace

extern "C" {

QvHRGN Rimcut(QvHBITMAP bitmap)
{
    return convertToRegion([bitmap](Dib32 &dib) { dib.loadFromBitmap(bitmap); });
}

QvHRGN dc2rgn(QvHDC dc)
{
    return convertToRegion([dc](Dib32 &dib) { dib.loadFromDC(dc); });
}

} // extern "C"
