#pragma once

// The plug-in link library's exports. A module handle is the dlopen handle
// of a plug-in that the caller loaded; the library never loads or frees one
// and keeps no state.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SPILINK_API __attribute__((visibility("default")))

// Calls the module's GetPicture(fileName, offset, 0, pHBInfo, pHBm, no
// progress, 0) and answers its answer; 9 when the module has no GetPicture.
SPILINK_API int GetPicture(void *module, const char *fileName, int32_t offset, void **pHBInfo, void **pHBm);
// Opens the file read-only, calls the module's IsSupported(fileName, fd),
// closes the file and answers the plug-in's answer; 0 when the module has
// no IsSupported or the file cannot be opened.
SPILINK_API int IsSupportedEx(void *module, const char *fileName);
// Calls the module's GetPluginInfo(infoNumber, buffer, bufferLength) and
// answers its answer; 0 when the module has none.
SPILINK_API int GetPluginInfo(void *module, int infoNumber, char *buffer, int bufferLength);

// Function types of the exports, for callers that resolve them by name.
typedef int (*SpilinkGetPictureFunc)(void *, const char *, int32_t, void **, void **);
typedef int (*SpilinkIsSupportedExFunc)(void *, const char *);
typedef int (*SpilinkGetPluginInfoFunc)(void *, int, char *, int);

#ifdef __cplusplus
}
#endif
