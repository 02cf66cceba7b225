#pragma once

// The binary interface of the image plug-ins ("*.spi"): ELF shared objects
// with C linkage. See docs/plugin-abi.md for the full contract.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Progress routine handed to GetPicture: (done, total, user value); a
// non-zero answer asks the plug-in to stop and answer SPI_ABORT.
typedef int (*SpiProgressCallback)(int, int, intptr_t);

typedef int (*SpiGetPluginInfoFunc)(int infono, char *buf, int buflen);
typedef int (*SpiIsSupportedFunc)(const char *filename, uintptr_t dw);
typedef int (*SpiGetPictureFunc)(const char *buf, intptr_t len, unsigned int flag, void **pHBInfo,
                                 void **pHBm, SpiProgressCallback progress, intptr_t lData);

// Answers of GetPicture.
enum
{
    SPI_SUCCESS = 0,
    SPI_ABORT = 1,
    SPI_UNKNOWN_FORMAT = 2,
    SPI_BROKEN_DATA = 3,
    SPI_NO_MEMORY = 4,
    SPI_MEMORY_ERROR = 5,
    SPI_READ_ERROR = 6,
    SPI_INTERNAL_ERROR = 8,
};

// Input kinds in bits 0-2 of GetPicture's flag.
enum
{
    SPI_INPUT_MASK = 7,
    SPI_INPUT_FILE = 0,   // buf: file name; len: offset of the picture in it
    SPI_INPUT_MEMORY = 1, // buf: the file's bytes; len: their count
};

// IsSupported's dw is a file descriptor up to this value, else a pointer
// to the file's first SPI_HEADER_BYTES bytes.
#define SPI_MAX_FD_VALUE 0xFFFFu
#define SPI_HEADER_BYTES 2048

#ifdef __cplusplus
}
#endif
