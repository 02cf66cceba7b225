#pragma once

#include <QtGlobal>

// Conversions between twips, in which windows and controls are placed and
// stored, and device-independent pixels, and the fitting of a box into its
// container. Plain arithmetic, no screen needed.
class Twips
{
public:
    // Twips per device-independent pixel, on both axes.
    static constexpr qint32 PerPixel = 15;

    // Twips to pixels, the division truncated toward zero (-20 gives -1).
    static qint32 toPixels(qint32 twips) { return twips / PerPixel; }

    // Pixels to twips. A result beyond 32 bits saturates at the nearest
    // 32-bit limit and sets ok to false; otherwise ok is set to true.
    static qint32 fromPixels(qint32 pixels, bool *ok = nullptr);

    // The start of a box of the given extent placed at pos inside a
    // container of the given extent: a negative pos becomes 0, a box that
    // would reach the container's end is moved back so that it ends there,
    // but never to a start below 0.
    static qint32 fitInside(qint32 pos, qint32 extent, qint32 containerExtent);
};
