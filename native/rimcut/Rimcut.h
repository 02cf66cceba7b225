#pragma once

// The region library's exports: the rectangle of a picture minus its
// pure-black pixels, as a new region owned by the caller, or 0 on failure.
// Every other graphics object a call makes is gone when it returns.

#include "QvGdi.h"

#ifdef __cplusplus
extern "C" {
#endif

#define RIMCUT_API __attribute__((visibility("default")))

// The region of the bitmap.
RIMCUT_API QvHRGN Rimcut(QvHBITMAP bitmap);
// The region of the bitmap selected into the device context.
RIMCUT_API QvHRGN dc2rgn(QvHDC dc);

typedef QvHRGN (*RimcutFunc)(QvHBITMAP);
typedef QvHRGN (*Dc2rgnFunc)(QvHDC);

#ifdef __cplusplus
}
#endif
