#pragma once

#include "Dib32.h"
#include "GdiHandle.h"

// The region of a picture's rectangle minus its pure-black pixels.
class MaskRegion
{
public:
    // Builds the region from the bottom-up copy; throws RimcutError and
    // keeps no region on failure.
    explicit MaskRegion(const Dib32 &dib);
    MaskRegion(const MaskRegion &) = delete;
    MaskRegion &operator=(const MaskRegion &) = delete;

    // A new region equal to this one, owned by the caller; throws
    // RimcutError on failure.
    QvHRGN copy() const;

private:
    // region := region minus the rectangle, through the scratch region.
    static void subtractRun(QvHRGN region, QvHRGN scratch, int left, int top, int right, int bottom);

    GdiObject m_region;
};
